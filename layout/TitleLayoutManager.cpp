// TitleLayoutManager.cpp: the title layout manager's state: widget, title text, frame size,
// measuring, bounds and rectangles, and the drawing of the title.
#include "layout/TitleLayoutManager.h"

#include "graphics/UIFont.h"
#include "layout/AlignmentValues.h"
#include "layout/TitleLayout.h"
#include "model/ElementBase.h"
#include "model/PropertyIds.h"
#include "model/TextProperties.h"
#include "model/UIWidget.h"

namespace Trelis {

// The kind is fixed here for the manager's life, while the widget stays null until attachWidget.
// The helpers below therefore have an answer for the time without a widget.
TitleLayoutManager::TitleLayoutManager(int kind) : mKind(kind) {}

TitleLayoutManager::~TitleLayoutManager() = default;

// ---- Widget and title layout ----

void TitleLayoutManager::attachWidget(UIWidget* widget, int flags) {
    mWidget = widget;
    if (flags != 0)
        mPlacementFlags = flags;
    else if (mKind == kUnplaced)
        mPlacementFlags = kKeepTitleLabel | kKeepContent;
}

TitleLayout* TitleLayoutManager::getTitleLayout() const {
    if (!mWidget) return nullptr;
    QvCore::Variant value;
    // A nonzero result counts as no title layout, just like a value that holds no object;
    // titleLayout then falls back to its default.
    if (mWidget->getElement().get(kWzProperty_TitleLayout, value) != 0) return nullptr;
    QvCore::LiveObject* object = value.getLiveObject();
    // The element keeps the value it answered, so the pointer outlives this variant.
    return object ? static_cast<TitleLayout*>(object->getAs(TitleLayout::kInterfaceID)) : nullptr;
}

// The fallback is built on first need and kept in the mutable variant, so the reference returned
// for it stays valid as long as the manager. Layout code can thus read fields without a null
// check.
const TitleLayout& TitleLayoutManager::titleLayout() const {
    if (const TitleLayout* layout = getTitleLayout()) return *layout;
    if (!mDefaultLayout.isLiveObject())
        mDefaultLayout.adoptLiveObject(new TitleLayout(
            kAlignBefore, kAlignCenter, 0, 0, QvCore::Rect(), TitleLayout::kPlatformSpacing, 0));
    return *static_cast<const TitleLayout*>(
        mDefaultLayout.getLiveObject()->getAs(TitleLayout::kInterfaceID));
}

bool TitleLayoutManager::isLeftToRight() const {
    return !mWidget || mWidget->getLayoutDirection();
}

// Without a widget there is no element to resolve the platform's spacing for, so it counts as 0;
// kPlatformSpacing is INT_MIN and would wreck the totals if it were added as a number.
int TitleLayoutManager::spacingOf(const TitleLayout& layout) const {
    if (mWidget) return layout.getEffectiveSpacing(mWidget->getElement());
    return layout.getSpacing() == TitleLayout::kPlatformSpacing ? 0 : layout.getSpacing();
}

// ---- Text and frame ----

void TitleLayoutManager::setFrameSize(double width, double height) {
    // The old sizes are kept because the test below needs them after the fields are overwritten.
    // With bounds 100 wide, a frame going from 80 to 60 lays out again at once; one going from 80
    // to 90 only marks the measure.
    const double oldWidth = mFrameWidth;
    const double oldHeight = mFrameHeight;
    mContentRect = QvCore::Rect{0, 0, width, height};
    mMeasurePending = true;
    mFrameWidth = width;
    mFrameHeight = height;
    const bool narrower = mBounds.width() >= oldWidth && oldWidth > width;
    const bool lower = mBounds.height() >= oldHeight && oldHeight > height;
    if (narrower || lower) updateTitleRect();
}

void TitleLayoutManager::setContentBaseline(double baseline) {
    if (baseline == mContentBaseline) return;
    // The baseline counts only for a title beside content at least as tall as itself, and aligned
    // neither top nor bottom, so a change just marks the measure.
    mContentBaseline = baseline;
    mMeasurePending = true;
}

void TitleLayoutManager::setTitleText(const QvCore::String& text) {
    mTitleText = text;
    // Cleared first so that a missing font leaves zeros and not the sizes of the previous text.
    mTextWidth = mTextHeight = mTextBaseline = 0;
    if (UIFont* font = getTitleFont()) {
        font->measureString(mWidget, text, mTextWidth, mTextHeight, 0);
        mTextBaseline = font->getBaseline();
    }
    mMeasurePending = true;
    // The total here still dates from before the new text, since the measure has only been marked.
    if (mTotalWidth < mBounds.width()) updateTitleRect();
}

// ---- Sizes and bounds ----

void TitleLayoutManager::measureTitle() {
    if (!mMeasurePending) return;
    double titleWidth = 0, titleHeight = 0;
    if (!mTitleText.isEmpty()) {
        const int characters = titleLayout().getCharacters();
        if (characters == 0) {
            titleWidth = mTextWidth;
            titleHeight = mTextHeight;
        } else {
            // A character count reserves room by number, whatever the length of the text;
            // drawTitle still compares the real text width with that room.
            measureCharacters(characters, mTitleText, titleWidth, titleHeight);
        }
    }
    // Without the bounds nothing is centred, so the totals come out as natural sizes. The call
    // also sets both rectangles, from which setBounds starts sharing.
    computeTitleLayout(titleWidth, titleHeight, mContentRect.width(), mContentRect.height(), false,
                       mTotalWidth, mTotalHeight);
    mMeasurePending = false;
    // The origin stays but the size becomes the natural total, so the next setBounds measures its
    // change from there and not from the rectangle it was last given.
    mBounds.right = mBounds.left + mTotalWidth;
    mBounds.bottom = mBounds.top + mTotalHeight;
}

void TitleLayoutManager::getTotalSize(double& width, double& height) {
    measureTitle();
    width = mTotalWidth;
    height = mTotalHeight;
}

// Steps: 1 measure (a widget with nothing measured takes the new size as its total); 2 the
// change from the current bounds; 3 share it along each axis as the placement does; 4 lay out
// in the new bounds; 5 place content and title label.
void TitleLayoutManager::setBounds(const QvCore::Rect& bounds) {
    // Must come first: it can rewrite the bounds, the totals and both rectangles that the changes
    // below are taken from.
    measureTitle();
    if (mTotalWidth == 0 && mTotalHeight == 0) {
        mTotalWidth = bounds.width();
        mTotalHeight = bounds.height();
    }
    double titleWidth = mTitleRect.width(), titleHeight = mTitleRect.height();
    double contentWidth = mContentRect.width(), contentHeight = mContentRect.height();
    double extraWidth = bounds.width() - mBounds.width();
    double extraHeight = bounds.height() - mBounds.height();
    // Stored after the changes are taken but before they are shared, because the distribute
    // methods and the centring read the new extent from here.
    mBounds = bounds;

    const TitleLayout& layout = titleLayout();
    const TitleLayout::Placement placement = layout.getPlacement();
    if (extraWidth != 0) {
        // Beside, title and content compete for the width. With content 50, spacing 10, title 40
        // and no margins, going from 100 to 140 under kTitleAndContent gives the content all 40,
        // making it 90.
        if (placement == TitleLayout::kBeside)
            distributeWidthBeside(layout, extraWidth, titleWidth, contentWidth);
        else
            distributeWidth(layout, extraWidth, titleWidth, contentWidth);
    }
    if (extraHeight != 0) {
        if (placement == TitleLayout::kAboveOrBelow)
            distributeHeightAboveBelow(layout, extraHeight, titleHeight, contentHeight);
        else
            distributeHeight(layout, extraHeight, titleHeight, contentHeight);
    }

    computeTitleLayout(titleWidth, titleHeight, contentWidth, contentHeight, true, mTotalWidth,
                       mTotalHeight);
    QvCore::Rect rect;
    if (!(mPlacementFlags & kKeepContent)) {
        getContentAreaRect(rect);
        placeContent(rect);
    }
    if (!(mPlacementFlags & kKeepTitleLabel)) {
        getTitleLabelRect(rect);
        placeTitleLabel(rect);
    }
}

void TitleLayoutManager::updateTitleRect() {
    // A copy is needed because setBounds takes a reference and its measure overwrites mBounds;
    // passing the member itself would leave no difference to share.
    const QvCore::Rect bounds = mBounds;
    mMeasurePending = true;
    mBounds =
        QvCore::Rect{bounds.left, bounds.top, bounds.left + mTotalWidth, bounds.top + mTotalHeight};
    setBounds(bounds);
}

// ---- Rectangles ----

void TitleLayoutManager::getTitleLabelRect(QvCore::Rect& rect) const {
    // The stored rectangle counts from the widget's own corner: a title at 5 in bounds starting at
    // 100 is answered at 105.
    rect = mTitleRect;
    if (mKind != kUnplaced) rect.moveBy(mBounds.left, mBounds.top);
}

void TitleLayoutManager::getContentAreaRect(QvCore::Rect& rect) const {
    rect = mContentRect;
    if (mKind != kUnplaced) rect.moveBy(mBounds.left, mBounds.top);
}

void TitleLayoutManager::getWidgetRect(QvCore::Rect& rect) {
    if (!mMeasurePending) {
        rect = mBounds;
        return;
    }
    double width = 0, height = 0;
    // This measures, so it also clears the pending mark and resizes the bounds to the total.
    getTotalSize(width, height);
    rect = QvCore::Rect{mBounds.left, mBounds.top, mBounds.left + width, mBounds.top + height};
}

// ---- Drawing ----

void TitleLayoutManager::drawTitle(double x, double y, int state) {
    if (mTitleText.isEmpty() || !mWidget) return;
    auto* graphics = static_cast<UIWidgetGraphicsInterface*>(
        mWidget->getInterface(UIWidget::kGraphicsInterface));
    if (!graphics) return; // nothing to draw on
    const TitleLayout& layout = titleLayout();
    QvCore::Rect label;
    getTitleLabelRect(label);
    const double room = label.width();
    UIFont* font = getTitleFont();
    QvCore::String text = mTitleText;
    if (mTextWidth > room) {
        const int mode =
            layout.getTruncate() == 0 ? int(TitleLayout::kTruncateNone) : layout.getTruncate();
        // The cast drops the fraction, so a room of 59.7 is passed as 59 and the limit never
        // exceeds the room. A shortened title is not justified and starts at x.
        text = truncateTitle(mTitleText, static_cast<int>(room), font, mode);
    } else if (room > mTextWidth) {
        // With a room of 100 and a text of 60, right moves x by 40 and centre by 20; other values
        // leave it.
        const int justify = layout.getEffectiveJustify(isLeftToRight());
        if (justify == kAlignRight) x += room - mTextWidth;
        if (justify == kAlignCenter) x += (room - mTextWidth) / 2;
    }
    UIWidgetGraphicsInterface::Pen pen; // opaque black, 1 wide, until the state fills it
    getTitleTextColor(state != 0, pen);
    const bool alternate = mWidget->getElement().getAttributes() & TextProperties::kAttrMnemonic;
    // Text, position and pen are settled before the drawing begins, so a throw from those steps
    // leaves none open. The guard is made after this call, so endDraw runs only for a drawing that
    // has begun.
    graphics->beginDraw();
    // The host's drawing may throw; the drawing still ends.
    struct EndDraw {
        UIWidgetGraphicsInterface& graphics;
        ~EndDraw() { graphics.endDraw(); }
    } endDraw{*graphics};
    if (alternate)
        graphics->drawStringAlternate(text, pen, x, y, font);
    else
        graphics->drawString(text, pen, x, y, font);
}

} // namespace Trelis
