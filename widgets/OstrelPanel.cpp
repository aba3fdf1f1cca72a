// OstrelPanel.cpp: the panel adapter (creation by kind, title metrics and placement, text and
// mnemonic, sizes, colours, drawing).
#include "widgets/OstrelPanel.h"

#include "core/HostString.h"
#include "core/Ostrel_WidgetGState.h"
#include "elements/PanelElement.h"
#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/KeyState.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/UIColorSource.h"
#include "moxui/skins/SkinManager.h"
#include "moxui/ui/Theme.h"
#include "widgets/HostInputTranslation.h"
#include "widgets/MnemonicCharacter.h"
#include "widgets/OstrelTabView.h"
#include "widgets/OstrelTabbedPanel.h"

#include "inkrig/Inkrig.h"

#include <boost/make_shared.hpp>

namespace Trelis {

namespace {

// The skin that may name the colour of a thin panel's line; without it the host's separator.
const char* const kSkinKey = "class Trelis::OstrelPanel";
constexpr unsigned kSeparatorColorId = 208;
// The title starts this far from the left edge; the frame line leaves this much room around it.
constexpr double kTitleLeft = 12;
constexpr float kTitleGap = 4;
// A panel this thin or thinner is drawn as a line.
constexpr double kLineThickness = 2;

// A missing type, or one that is not a string, gives an empty string instead of an error.
QvCore::String typeOf(ElementBase& element) {
    QvCore::Variant type;
    element.get(kWzProperty_Type, type);
    return type.isString() ? type.getString() : QvCore::String();
}

// Copies the four components as they are, without scaling.
moxui::ui::ColorRGBA hostColor(const UIWidgetGState::Color& color) {
    return {static_cast<float>(color.red), static_cast<float>(color.green),
            static_cast<float>(color.blue), static_cast<float>(color.alpha)};
}

} // namespace

// ---- Creation ----

UIWidget* OstrelPanel::newWidget(ElementBase& element, void* hostView) {
    if (hostView) {
        // The host view must have been passed as a UI_Node pointer, since a void pointer carries
        // no type. The dynamic cast then rejects a node that is not an outline box. The element's
        // type is not looked at on this path.
        auto* box = dynamic_cast<moxui::controls::UI_OutlineBox*>(
            static_cast<moxui::ui::UI_Node*>(hostView));
        if (!box) throw RuntimeError(kErrNoPlatformObject);
        return new OstrelPanel(element, ControlP(box));
    }
    const QvCore::String type = typeOf(element);
    if (type == kTabElement) {
        // A page lives in the tab container of its parent: under a plain panel it has none.
        ElementBase* parent = element.getParent();
        // The parent's widget must already exist, as a tabbed panel. A missing parent, a parent
        // without a widget and a plain panel as parent all end in the same error.
        if (!parent || !dynamic_cast<OstrelTabbedPanel*>(parent->getWidget()))
            throw RuntimeError(kErrNoPlatformObject);
        return new OstrelTabView(element);
    }
    if (type == kTabbedPanelElement) return new OstrelTabbedPanel(element);
    // A plain panel cannot be a page of a tabbed panel.
    if (ElementBase* parent = element.getParent(); parent && typeOf(*parent) == kTabbedPanelElement)
        throw RuntimeError(kErrNoPlatformObject);
    return new OstrelPanel(element);
}

OstrelPanel::OstrelPanel(QvCore::LiveObject& element)
    : OstrelWidgetCommons(element), mSelf(std::make_shared<OstrelPanel*>(this)) {
    // Both constructors must set mControl before buildPanel, which attaches it and adds the child
    // nodes to it.
    mControl = new moxui::controls::UI_OutlineBox();
    buildPanel();
}

OstrelPanel::OstrelPanel(QvCore::LiveObject& element, ControlP hostView)
    : OstrelWidgetCommons(element), mSelf(std::make_shared<OstrelPanel*>(this)) {
    adoptControl(std::move(hostView));
    buildPanel();
}

// A host box the panel was given goes back without the panel's own nodes.
OstrelPanel::~OstrelPanel() {
    *mSelf = nullptr;
    // By now the shared cell is empty, so a title node that something else keeps alive can no
    // longer reach this panel through its keyboard function.
    mControl->ChildRemove(mContentView);
    mControl->ChildRemove(mTitleText);
}

void OstrelPanel::buildPanel() {
    attachControl(true);
    mTitleText = new moxui::controls::UI_StaticText();
    mContentView = new moxui::ui::UI_SubView();
    // These two nodes are the only ones added to the outline box directly. Children of the element
    // go into the content view through ChildPushBack.
    mControl->ChildPushBack(mContentView);
    mControl->ChildPushBack(mTitleText);
    mTitleText->UI_Show(true);
    mContentView->UI_Show(true);
    // Keeps what the children draw within the content area, off the frame and the title.
    mContentView->UI_SetClipToSelfEnabled(true);
    mTitleText->SetWantsKeyboardFocus(true);
    // The keyboard function holds the shared cell and not the panel itself, so it can be called
    // after the panel is gone and then reports the key as not taken.
    const std::shared_ptr<OstrelPanel*> self = mSelf;
    mTitleText->UI_AddCustomPreKeyboardEventFunction(
        boost::make_shared<moxui::ui::KeyboardEventFunction>(
            [self](moxui::ui::UI_Node* node, const moxui::ui::KeyboardEvent& event, bool& handled) {
                return *self && (*self)->handleTitleMnemonic(node, event, handled);
            }),
        0);
}

// ---- Title ----

void OstrelPanel::measureTitle() {
    // Only computes: it fills the title rectangle, the drop and the insets that layoutTitle,
    // getPreferredSize and getFrameSize read. Without a graphics state the title measures as zero
    // and counts as none.
    mContentInsets.left = mContentInsets.right = mContentInsets.bottom = 2.0;
    double width = 0, height = 0;
    if (mGState)
        mGState->measureString(fromHostString(mTitleText->GetLabelText()), width, height, false);
    // A cleared title measures as none: the frame line closes again.
    mHasTitle = static_cast<int>(width) != 0;
    // A title of 50.4 by 13 reaches from 12 to 62.4. Its drop is 14 / 2 = 7, about half its
    // height, and the content starts at 8.
    if (mHasTitle) {
        mTitleRect = {kTitleLeft, 0, width + kTitleLeft, height};
        mTitleDrop = static_cast<int>(height + 1.0) / 2;
        mContentInsets.top = mTitleDrop + 1;
    } else {
        mTitleRect = {};
        mTitleDrop = 2;
        mContentInsets.top = 2;
    }
}

void OstrelPanel::layoutTitle() {
    // Before the bounds are complete there is nothing to lay out against. A text set early is
    // placed later, when setBounds calls this again.
    if (!haveCompleteBounds()) return;
    mTitleText->UI_SetLocalRectF(
        {static_cast<float>(mTitleRect.left), static_cast<float>(mTitleRect.top),
         static_cast<float>(mTitleRect.width()), static_cast<float>(mTitleRect.height())});
    // The clip rectangle is the break in the frame line: for a title 50 wide starting at 12, it
    // runs from 8 to 66. The top inset lowers the frame by the drop, so its line meets the title
    // at mid-height.
    if (mHasTitle) {
        const moxui::ui::RectT<float> box = mControl->UI_GetLocalRectF(true);
        mControl->SetClipRect({box.x + static_cast<float>(mTitleRect.left) - kTitleGap, box.y,
                               static_cast<float>(mTitleRect.width()) + 2 * kTitleGap,
                               static_cast<float>(mTitleRect.height())});
        mControl->SetInset(0, static_cast<float>(mTitleDrop), 0, 0);
    } else {
        // An empty clip and zero insets undo what an earlier title set, which closes the frame and
        // moves it back to the top edge.
        mControl->SetClipRect({});
        mControl->SetInset(0, 0, 0, 0);
    }
    QvCore::Rect bounds;
    getBounds(bounds);
    const QvCore::Rect& insets = mContentInsets;
    // For bounds of 200 by 100 and a title 13 high, the content lies at 2, 8 and measures 196 by
    // 90.
    mContentView->UI_SetLocalRectF(
        {static_cast<float>(insets.left), static_cast<float>(insets.top),
         static_cast<float>(bounds.width() - (insets.right + insets.left)),
         static_cast<float>(bounds.height() - (insets.bottom + insets.top))});
}

QvCore::String OstrelPanel::getText() {
    // Returns the text as shown, after the mnemonic processing in setText, and not the string that
    // was passed in.
    return fromHostString(mTitleText->GetValue());
}

void OstrelPanel::setText(const QvCore::String& text) {
    moxcore::utility::WString shown;
    // The host works out the shown string and the mnemonic's place in one go. The character itself
    // is then looked up in the text as passed; a result of zero registers nothing.
    const bool hasMnemonic = mTitleText->UI_ProcessStringAndSetMnemonic(toHostString(text), shown);
    mTitleText->SetValue(shown);
    if (hasMnemonic) {
        if (const char16_t character =
                mnemonicCharacterAt(text, mTitleText->GetMnemonicLocation())) {
            mTitleText->RegisterMnemonicForDisplay();
            setMnemonicChar(character);
        }
    }
    // Measuring comes first because the layout uses its results, and both come after SetValue
    // because the label's text is what gets measured.
    measureTitle();
    layoutTitle();
}

bool OstrelPanel::handleTitleMnemonic(moxui::ui::UI_Node* node,
                                      const moxui::ui::KeyboardEvent& event, bool& handled) {
    handled = false;
    // The base class sees the event first. If it returns false, the mnemonic is not tried, and
    // handled keeps whatever the base class set.
    if (!OstrelWidgetCommons::filterPreKeyboardEvent(node, event, handled)) return false;
    if (!mMnemonicChar) return false;
    const KeyState key = translateKeyboardEvent(event);
    // The mnemonic works only on key down, while it is displayed, and with the panel enabled and
    // all its parents visible. Key codes are compared instead of characters, so the stored
    // character is mapped to its key first.
    if (!event.IsActionKeyDown() || !mTitleText->GetDisplayMnemonic() ||
        KeyState::mapUnicodeToKeyCode(mMnemonicChar) != key.getCode() ||
        mControl->UI_IsDisabled() || !mControl->UI_AreAllParentsVisible())
        return false;
    handleShortcutKey();
    handled = true;
    return handled;
}

// ---- Sizes and bounds ----

void OstrelPanel::getPreferredSize(unsigned& width, unsigned& height) {
    width = height = 0;
    // Only the title asks for room: without one the answer is 0 by 0. A title of 50 by 13 gives 78
    // by 17.
    if (!mHasTitle) return;
    width = static_cast<unsigned>(mTitleRect.width()) + 28;
    height = static_cast<unsigned>(mTitleRect.height()) + 4;
}

void OstrelPanel::getFrameSize(unsigned width, unsigned height, unsigned& frameWidth,
                               unsigned& frameHeight) {
    // Turns a content size into the size of the whole panel. Without a title the drop is 2, so 100
    // by 50 becomes 104 by 54.
    frameWidth = width + 4;
    frameHeight = height + 2 + static_cast<unsigned>(mTitleDrop);
}

void OstrelPanel::setBounds(const QvCore::Rect& bounds) {
    QvCore::Rect rect = bounds;
    // Widens towards the right and the bottom, so the top left corner stays put. A width of 0
    // becomes 2, which still counts as thin enough for drawLine.
    if (rect.width() <= kLineThickness) rect.right = rect.left + kLineThickness;
    if (rect.height() <= kLineThickness) rect.bottom = rect.top + kLineThickness;
    // The title is measured before the base class takes the bounds, and laid out after, because
    // layoutTitle reads the stored bounds back through getBounds.
    measureTitle();
    OstrelWidgetCommons::setBounds(rect);
    layoutTitle();
}

// ---- Children and colours ----

void OstrelPanel::ChildPushBack(NodeP node) {
    // Going through the content view gives children the insets and the clipping, so their
    // positions count from inside the frame.
    mContentView->ChildPushBack(node);
}

void OstrelPanel::applyForegroundColor(Color, bool enabled) {
    // The colour passed in is not used: the title takes the theme's text colour for its state, or
    // a default-constructed colour when there is no theme.
    const unsigned id = enabled ? moxui::skins::GetDefaultTextColorID()
                                : moxui::skins::GetDefaultTextDisabledColorID();
    mTitleText->SetCustomTextColor(moxui::ui::Theme::Get() ? moxui::ui::Theme::Get()->GetColor(id)
                                                           : moxui::ui::ColorRGBA{},
                                   !enabled);
}

void OstrelPanel::applyBackgroundColor(Color, bool) {
    // A panel with a title has its parent redrawn instead of itself; if it has no parent, nothing
    // is invalidated. Without a title, redrawing the panel's own box is enough.
    moxui::ui::UI_Node* redrawn = mHasTitle ? mControl->UI_GetParentNode() : mControl.get();
    if (redrawn) redrawn->UI_Invalidate();
}

// ---- Drawing ----

bool OstrelPanel::handleCustomDraw(moxui::ui::UI_Node* node, inkrig::Inkrig* context) {
    // This may be called for other nodes, and only the outline box is painted here. False lets the
    // host go on and draw the frame over the fill.
    if (node != mControl.get()) return false;
    if (OstrelWidgetCommons::handleCustomDraw(node, context)) return true;
    if (!context || !context->GetDrawingInterface()) return false;
    if (mGState) {
        const moxui::ui::Theme* theme = moxui::ui::Theme::Get();
        moxui::ui::ColorRGBA color =
            theme ? theme->GetColor(moxui::skins::GetContentBackgroundColorID())
                  : moxui::ui::ColorRGBA{};
        // The element's own background wins over the theme's. A brush that is not a colour source
        // leaves the starting value, black with alpha 1.
        if (QvCore::LiveObject* brush = mGState->getBackgroundColor(mControl->UI_IsEnabled())) {
            UIWidgetGState::Color own{0, 0, 0, 1};
            if (auto* source =
                    static_cast<UIColorSource*>(brush->getAs(UIColorSource::kInterfaceID)))
                source->getColor(own);
            color = hostColor(own);
        }
        const moxui::controls::DrawOutlineBoxParameters& insets =
            mControl->GetDrawOutlineBoxParameters();
        const moxui::ui::RectT<float> box = mControl->UI_GetLocalRectF(false);
        // With zero insets and a box 200 wide, the fill runs from 1.5 to 198.5, leaving 1.5 free
        // at each side for the frame line.
        context->GetDrawingInterface()->FillRect(
            {box.x + insets.GetLeftInset() + 1.5f, box.y + 0.5f,
             box.width - insets.GetLeftInset() - insets.GetRightInset() - 3,
             box.height - insets.GetBottomInset() - 2},
            color);
    }
    // Drawn after the fill, which would otherwise cover the line. It does nothing for a panel of
    // ordinary size.
    drawLine(*context);
    return false;
}

// A panel thin in one direction is drawn as a line of the separator colour.
void OstrelPanel::drawLine(inkrig::Inkrig& context) {
    const moxui::ui::RectT<float> box = mControl->UI_GetLocalRectF(false);
    // setBounds never leaves a side shorter than kLineThickness, so the comparison has to include
    // equality for a panel to count as thin.
    const bool flat = box.height <= kLineThickness;
    const bool narrow = box.width <= kLineThickness;
    if (!flat && !narrow) return;
    const moxui::skins::Skin* skin =
        moxui::skins::SkinManager::GetDefaultSet().GetSkinWithMap(kSkinKey);
    // A skin registered under the key takes precedence; the fixed id is only the fallback.
    const unsigned colorId = skin ? skin->GetFocusRingColorID() : kSeparatorColorId;
    const moxui::ui::Theme* theme = moxui::ui::Theme::Get();
    // Only the theme and the supplier are tested here. The caller has already made sure that there
    // is a drawing interface.
    if (!theme || !context.GetSupplier()) return;
    const inkrig::PenP pen = context.GetSupplier()->NewPen(theme->GetColor(colorId), 1.0f);
    // Starts as a single point and grows along the long side only: 200 by 2 becomes a line of 200
    // by 1. A panel thin in both directions stays at 1 by 1.
    moxui::ui::RectT<float> line{box.x, box.y, 1, 1};
    if (flat && !narrow) line.width = box.width;
    if (narrow && !flat) line.height = box.height;
    context.GetDrawingInterface()->StrokeRect(line, pen);
}

} // namespace Trelis
