// OstrelStaticText.cpp: the static text adapter (creation, size, text, justification, colour,
// mnemonic key).
#include "widgets/OstrelStaticText.h"

#include "core/HostString.h"
#include "elements/StaticTextElement.h"
#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/KeyState.h"
#include "model/LiveObjectRef.h"
#include "model/RuntimeError.h"
#include "qvcore/Variant.h"
#include "widgets/HostInputTranslation.h"
#include "widgets/MnemonicCharacter.h"
#include "widgets/TextMeasuring.h"

namespace Trelis {

namespace {

// The host's truncation modes and alignments.
constexpr int kTruncateNone = 1;
constexpr int kTruncateEnd = 2;
constexpr int kTruncateMiddle = 3;
constexpr int kAlignLeft = 0;
constexpr int kAlignCenter = 1;
constexpr int kAlignRight = 2;

// Only the strings "end" and "middle" choose a truncation; a missing property, another type or any
// other word gives kTruncateNone.
int truncationOf(const QvCore::THashTable<QvCore::Variant>& properties) {
    const QvCore::Variant* truncate = properties.lookup("truncate");
    if (!truncate || !truncate->isString()) return kTruncateNone;
    if (truncate->toString() == QvCore::String("end")) return kTruncateEnd;
    if (truncate->toString() == QvCore::String("middle")) return kTruncateMiddle;
    return kTruncateNone;
}

} // namespace

// ---- Creation ----

UIWidget* OstrelStaticText::newWidget(ElementBase& element, void* hostObject) {
    if (hostObject) throw RuntimeError(kErrNoPlatformObject);
    return new OstrelStaticText(element);
}

OstrelStaticText::OstrelStaticText(QvCore::LiveObject& element) : OstrelWidgetCommons(element) {
    mControl = new moxui::controls::UI_StaticText();
    attachControl(true);
    ElementBase& item = getElement();
    // The multi-line flag is settled here because other methods read it back from the control:
    // getPreferredSize measures by it, and setTextJustify lets it overrule the wish.
    if (item.getAttributes() & StaticTextElement::kAttrMultiline) mControl->SetIsMultiline(true);
    // Truncation is read from the creation properties here and not again later in this class.
    mControl->SetTextTruncation(truncationOf(item.getCreationPropertyTable()));
    mControl->SetWantsKeyboardFocus(false);
}

// ---- UIWidget ----

void OstrelStaticText::getPreferredSize(unsigned& width, unsigned& height) {
    measureTextPreferredSize(getElement(), QvCore::String(), true, mControl->GetIsMultiline(),
                             width, height);
}

QvCore::String OstrelStaticText::getText() {
    return fromHostString(mControl->GetValue());
}

// The host call sets the mnemonic and fills shown, which becomes the control's value, so getText
// answers the processed text and not the one passed in. The character for filterPreKeyboardEvent
// is looked up in the original text at the location the host reports, and a zero character is not
// stored.
void OstrelStaticText::setText(const QvCore::String& text) {
    moxcore::utility::WString shown;
    const bool hasMnemonic = mControl->UI_ProcessStringAndSetMnemonic(toHostString(text), shown);
    mControl->SetValue(shown);
    if (!hasMnemonic) return;
    const char16_t character = mnemonicCharacterAt(text, mControl->GetMnemonicLocation());
    if (character) setMnemonicChar(character);
}

void OstrelStaticText::setTextJustify(const QvCore::String& justify) {
    // Any word but "center" and "right" also means left, so an unknown value resets an earlier
    // alignment.
    int alignment = kAlignLeft;
    if (!mControl->GetIsMultiline()) {
        if (justify == QvCore::String("center")) alignment = kAlignCenter;
        if (justify == QvCore::String("right")) alignment = kAlignRight;
    }
    mControl->SetAlignment(alignment);
}

// ---- Colour and keys ----

void OstrelStaticText::applyForegroundColor(Color color, bool enabled) {
    mControl->SetCustomTextColor({static_cast<float>(color.red), static_cast<float>(color.green),
                                  static_cast<float>(color.blue), static_cast<float>(color.alpha)},
                                 !enabled);
}

bool OstrelStaticText::filterPreKeyboardEvent(moxui::ui::UI_Node* node,
                                              const moxui::ui::KeyboardEvent& event,
                                              bool& handled) {
    handled = false;
    // A false answer from the common filter ends the work here, with handled as that filter left
    // it.
    if (!OstrelWidgetCommons::filterPreKeyboardEvent(node, event, handled)) return false;
    if (!mMnemonicChar) return false;
    const KeyState key = translateKeyboardEvent(event);
    // The key counts only as a key-down whose code matches the one mapped from the mnemonic
    // character, while the control displays its mnemonic, is enabled and has all its parents
    // visible.
    if (!event.IsActionKeyDown() || !mControl->GetDisplayMnemonic() ||
        KeyState::mapUnicodeToKeyCode(mMnemonicChar) != key.getCode() ||
        mControl->UI_IsDisabled() || !mControl->UI_AreAllParentsVisible())
        return false;
    ElementBase& element = getElement();
    LiveObjectRef keep(&element); // the handler may drop the last reference
    uiElementNotifyEvent(QvCore::String("onShortcutKey"));
    handled = true;
    // The element is notified first in either case. Only without a handler does the parent move
    // the focus on, and then the key counts as handled only if moveFocus succeeded; without a
    // parent it stays unhandled.
    if (!element.canInvoke(QvCore::String("onShortcutKey"))) {
        ElementBase* parent = element.getParent();
        handled = parent && parent->moveFocus(&element, true, true);
    }
    return handled;
}

} // namespace Trelis
