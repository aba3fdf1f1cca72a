// Ostrel_TitleLayoutManager.cpp: the host title label of titled controls, its text, place,
// alignment, state and mnemonic.
#include "widgets/Ostrel_TitleLayoutManager.h"

#include "core/HostString.h"
#include "graphics/UIFont.h"
#include "layout/AlignmentValues.h"
#include "layout/TitleLayout.h"
#include "model/KeyState.h"
#include "model/UIWidgetGState.h"
#include "moxui/controls/UI_TextEdit.h"
#include "moxui/ui/UI_Container.h"
#include "widgets/HostInputTranslation.h"
#include "widgets/IFrameWidget.h"
#include "widgets/MnemonicCharacter.h"
#include "widgets/TextFitting.h"
#include "widgets/TextMeasuring.h"

#include <boost/make_shared.hpp>

namespace Trelis {

namespace {

// The label's text alignments.
constexpr int kLabelLeft = 0;
constexpr int kLabelCenter = 1;
constexpr int kLabelRight = 2;

// Takes the label out of the host view it was handed to, which would otherwise keep it until the
// window goes.
void removeFromParent(moxui::ui::UI_Node& label) {
    // A label without a parent, or under a node that is no container, is left as it is. The
    // manager's own reference keeps the label alive through the removal.
    if (auto* parent = dynamic_cast<moxui::ui::UI_Container*>(label.UI_GetParentNode()))
        parent->ChildRemove(moxui::ui::UI_NodeP(&label));
}

// Starts with the node itself and climbs through its parents, so a part nested inside an edit
// field counts too. Null answers false.
bool isInsideTextEdit(const moxui::ui::UI_Node* node) {
    for (; node; node = node->UI_GetParentNode())
        if (dynamic_cast<const moxui::controls::UI_TextEdit*>(node)) return true;
    return false;
}

} // namespace

// The shared cell holds the manager's address. The key handler copies the cell, not the address,
// so it can tell when the manager is gone.
Ostrel_TitleLayoutManager::Ostrel_TitleLayoutManager(int kind)
    : TitleLayoutManager(kind), mSelf(std::make_shared<Ostrel_TitleLayoutManager*>(this)) {}

Ostrel_TitleLayoutManager::~Ostrel_TitleLayoutManager() {
    *mSelf = nullptr;
    // Comes after the cell is cleared: a key event that still reaches the label's handler finds
    // null and does nothing.
    if (mLabel) removeFromParent(*mLabel);
}

void Ostrel_TitleLayoutManager::attachWidget(UIWidget* widget, int flags) {
    TitleLayoutManager::attachWidget(widget, flags);
    // Null for a widget that is no IFrameWidget. The label then gets no parent, and the mnemonic
    // and the text services do nothing. It must be set before rejoinParentView, which finds the
    // parent through it.
    mTitledWidget = dynamic_cast<IFrameWidget*>(widget);
    // On a repeated attach the former label leaves the host view first, or two titles would stand
    // there.
    if (mLabel) removeFromParent(*mLabel);
    mLabel = new moxui::controls::UI_StaticText();
    rejoinParentView();
    mLabel->UI_Show(true);
    mLabel->SetWantsKeyboardFocus(true);
    const std::shared_ptr<Ostrel_TitleLayoutManager*> self = mSelf;
    mLabel->UI_AddCustomPreKeyboardEventFunction(
        boost::make_shared<moxui::ui::KeyboardEventFunction>(
            [self](moxui::ui::UI_Node* node, const moxui::ui::KeyboardEvent& event, bool& handled) {
                handled = false;
                return *self && (*self)->handleMnemonicKey(node, event, handled);
            }),
        0);
    // Without a title layout the label keeps the host's left alignment.
    if (const TitleLayout* layout = getTitleLayout()) {
        // Without a widget the direction counts as left to right.
        const bool leftToRight = !widget || widget->getLayoutDirection();
        const int justify = layout->getEffectiveJustify(leftToRight);
        // Whatever is neither left nor center is shown right-aligned.
        mLabel->SetAlignment(justify == kAlignLeft     ? kLabelLeft
                             : justify == kAlignCenter ? kLabelCenter
                                                       : kLabelRight);
    }
}

void Ostrel_TitleLayoutManager::setTitleText(const QvCore::String& text) {
    // The base class gets the text without its mnemonic marker, while the label below gets the
    // full text, because the host needs the marker to find the mnemonic.
    TitleLayoutManager::setTitleText(stripMnemonicGroups(text));
    widenMeasuredTitle(4);
    if (!mLabel) return;
    moxcore::utility::WString shown;
    const bool hasMnemonic = mLabel->UI_ProcessStringAndSetMnemonic(toHostString(text), shown);
    mLabel->SetValue(shown);
    if (!hasMnemonic) return;
    // The location is looked up in the original text, not in the shown one. A zero answer keeps
    // the mnemonic held so far.
    if (const char16_t character = mnemonicCharacterAt(text, mLabel->GetMnemonicLocation()))
        mMnemonicChar = character;
}

// Does nothing while the label has a parent, so repeated calls do not add it twice. If the parent
// element has no platform widget yet, the label waits without a parent for a later call.
void Ostrel_TitleLayoutManager::rejoinParentView() {
    if (!mLabel || !mTitledWidget || mLabel->UI_GetParentNode()) return;
    if (IFrameWidget* parent = platformWidgetOf(mTitledWidget->uiElementGetParent()))
        parent->ChildPushBack(IFrameWidget::NodeP(mLabel.get()));
}

void Ostrel_TitleLayoutManager::totalSizeOfFrame(double frameWidth, double frameHeight,
                                                 unsigned& width, unsigned& height) {
    // The frame size must be recorded first, since the total is worked out from it. Fractions are
    // then cut off: 120.9 answers 120.
    setFrameSize(frameWidth, frameHeight);
    double totalWidth = 0, totalHeight = 0;
    getTotalSize(totalWidth, totalHeight);
    width = static_cast<unsigned>(totalWidth);
    height = static_cast<unsigned>(totalHeight);
}

void Ostrel_TitleLayoutManager::placeTitleLabel(const QvCore::Rect& rect) {
    if (!mLabel) return;
    // The edges become position and size and keep their fractions: left 10.5 and right 90.75 give
    // a width of 80.25.
    mLabel->UI_SetLocalRectF(moxui::ui::RectT<float>{
        static_cast<float>(rect.left), static_cast<float>(rect.top),
        static_cast<float>(rect.right - rect.left), static_cast<float>(rect.bottom - rect.top)});
}

void Ostrel_TitleLayoutManager::setTitleEnabled(bool enabled) {
    if (mLabel) mLabel->UI_SetEnabled(enabled);
}

void Ostrel_TitleLayoutManager::showTitle(bool shown) {
    if (mLabel) mLabel->UI_Show(shown);
}

// ---- Text services ----

UIFont* Ostrel_TitleLayoutManager::getTitleFont() {
    if (!mTitledWidget) return nullptr;
    QvCore::LiveObject* font = mTitledWidget->getGState().getFont();
    // The font object is asked for its UIFont interface by ID; the cast only gives the answer its
    // type, and null stays null.
    return font ? static_cast<UIFont*>(font->getAs(UIFont::kInterfaceID)) : nullptr;
}

void Ostrel_TitleLayoutManager::measureCharacters(int count, const QvCore::String& text,
                                                  double& width, double& height) {
    width = height = 0;
    // A negative count must stop here: cast to unsigned, -1 would become a huge number of
    // characters.
    if (!mTitledWidget || count <= 0) return;
    double extra = 0;
    // The extra measure is required by the call but not used for titles.
    measureListItemText(mTitledWidget->getElement(), static_cast<unsigned>(count), text, false,
                        width, height, extra);
}

QvCore::String Ostrel_TitleLayoutManager::truncateTitle(const QvCore::String& text, int width,
                                                        UIFont* font, int mode) {
    QvCore::String result = text;
    // The returned flag can be ignored, because the result is the unchanged text whenever nothing
    // was cut. Without a widget or font the full text is returned.
    if (mTitledWidget && font)
        truncateTextToWidth(text, width, mTitledWidget->getElement(), *font, mode, result);
    return result;
}

void Ostrel_TitleLayoutManager::getTitleTextColor(bool enabled,
                                                  UIWidgetGraphicsInterface::Pen& pen) {
    // Without a titled widget the pen stays as the caller passed it.
    if (mTitledWidget) mTitledWidget->getGState().getTextColor(enabled, pen);
}

// ---- Mnemonic ----

bool Ostrel_TitleLayoutManager::handleMnemonicKey(moxui::ui::UI_Node* node,
                                                  const moxui::ui::KeyboardEvent& event,
                                                  bool& handled) {
    // In an edit field a plain key is typing: with the mnemonic N, an n must go into the text, and
    // only with the modifier does it reach the control.
    if (isInsideTextEdit(node) && !(event.GetModKey() & moxui::ui::KeyboardEvent::kModMnemonic))
        return false;
    if (!mMnemonicChar || !mTitledWidget) return false;
    const KeyState key = translateKeyboardEvent(event);
    // Key codes are compared, not characters, and only on the key down, so the release does not
    // trigger the shortcut again. A disabled label or a hidden parent turns the mnemonic off.
    if (event.IsActionKeyDown() && mLabel->GetDisplayMnemonic() &&
        KeyState::mapUnicodeToKeyCode(mMnemonicChar) == key.getCode() && !mLabel->UI_IsDisabled() &&
        mLabel->UI_AreAllParentsVisible()) {
        mTitledWidget->handleShortcutKey();
        handled = true;
    }
    // The handler above clears this flag before the call, so it is true only when the shortcut
    // ran.
    return handled;
}

} // namespace Trelis
