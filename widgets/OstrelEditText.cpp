// OstrelEditText.cpp: the edit text adapter (creation, size, text and selection, colours, keys,
// change reports).
#include "widgets/OstrelEditText.h"

#include "core/HostString.h"
#include "elements/EditTextElement.h"
#include "events/InputEventNotifier.h"
#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/Factory.h"
#include "model/FrameworkInfo.h"
#include "model/KeyState.h"
#include "model/LiveObjectRef.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "moxui/controls/OS_EditTextItem_WIN.h"
#include "moxui/skins/SkinManager.h"
#include "qvcore/Variant.h"
#include "widgets/HostInputTranslation.h"
#include "widgets/TextMeasuring.h"
#include "win32/WindowTable.h"

#include <boost/make_shared.hpp>

namespace Trelis {

namespace {

using moxui::controls::UI_TextEdit;

// The skin of edit texts is registered under the adapter's run-time type name.
const char* const kSkinKey = "class Trelis::OstrelEditText";
// Colour ids without a skin: background enabled and disabled, then text.
constexpr unsigned kBackgroundColorId = 0x116;
constexpr unsigned kBackgroundDisabledColorId = 0x117;
constexpr unsigned kTextColorId = 0x118;
constexpr unsigned kTextDisabledColorId = 0x119;
// What a multi-line edit adds to the width for its scroll bar, and every edit for its frame.
constexpr unsigned kScrollBarWidth = 17;
constexpr unsigned kFrameInset = 8;
constexpr int kReturnKey = 0x0D;

bool isKeyMessage(UINT message) {
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN ||
           message == WM_SYSKEYUP;
}

// Whether Return is the one key held now.
bool returnIsTheHeldKey() {
    Factory* factory = Factory::getInstance();
    FrameworkInfo* info = factory ? factory->getFrameworkInfo() : nullptr;
    if (!info) return false;
    KeyState key;
    info->getCurrentKeyState(key);
    return key.getCode() == kReturnKey;
}

} // namespace

// ---- Creation ----

UIWidget* OstrelEditText::newWidget(ElementBase& element, void* hostObject) {
    if (hostObject) throw RuntimeError(kErrNoPlatformObject);
    return new OstrelEditText(element);
}

std::uint32_t OstrelEditText::hostStyle(std::uint32_t options) {
    std::uint32_t style = UI_TextEdit::kStyleSingleLine;
    if (options & EditTextElement::kOptionMultiline) {
        style = UI_TextEdit::kStyleMultiline;
        if (options & EditTextElement::kOptionScrolling) style |= UI_TextEdit::kStyleScrolling;
        if (options & EditTextElement::kOptionWantReturn) style |= UI_TextEdit::kStyleWantReturn;
    }
    if (options & EditTextElement::kOptionReadOnly) style |= UI_TextEdit::kStyleReadOnly;
    if (options & EditTextElement::kOptionNoEcho)
        style = (style & ~std::uint32_t(UI_TextEdit::kStyleMultiline)) | UI_TextEdit::kStyleNoEcho;
    return style;
}

moxui::controls::EditTextAlignment OstrelEditText::hostAlignment(const QvCore::Variant& justify) {
    if (!justify.isString()) return moxui::controls::kEditTextAlignLeft;
    if (justify.toString() == QvCore::String("center"))
        return moxui::controls::kEditTextAlignCenter;
    if (justify.toString() == QvCore::String("right")) return moxui::controls::kEditTextAlignRight;
    return moxui::controls::kEditTextAlignLeft;
}

// The options come from the element's creation flags, so that the element and its widget give
// one answer for each of them.
OstrelEditText::OstrelEditText(QvCore::LiveObject& element)
    : OstrelWidgetCommons(element), mEditSelf(std::make_shared<OstrelEditText*>(this)) {
    ElementBase& item = getElement();
    const std::uint32_t options = item.getCreationFlags();
    mEnterKeySignalsOnChange = options & EditTextElement::kOptionEnterKeySignalsOnChange;
    QvCore::Variant justify;
    item.get(kWzProperty_Justify, justify);
    mControl = new UI_TextEdit(hostStyle(options), hostAlignment(justify));
    attachControl(true);
    mControl->SetDisplayBorder(!(options & EditTextElement::kOptionBorderless));
    mControl->SetWantsKeyboardFocus(true);
    // A read-only edit draws no focus ring.
    mControl->SetSuppressFocusDrawing(options & EditTextElement::kOptionReadOnly);

    const std::shared_ptr<OstrelEditText*> self = mEditSelf;
    mControl->NotifyWhenChanged(
        boost::make_shared<moxui::controls::ChangedFunction>([self](moxui::ui::Message*) {
            if (*self) (*self)->onControlChanged();
        }));
    mControl->NotifyWhenChangedInteractively(
        boost::make_shared<moxui::controls::ChangedFunction>([self](moxui::ui::Message*) {
            if (*self) (*self)->onControlChangedInteractively();
        }));
    mControl->NotifyWhenEditEnds(boost::make_shared<moxui::controls::EditEndsFunction>(
        [self](moxui::controls::TextEditSessionEnd reason, UI_TextEdit* edit) {
            if (*self) (*self)->onEditSessionEnd(reason, edit);
        }));
    mKeyboardFilterNode = moxui::ui::UI_NodeManager::AddAndRemoveKeyboardEventFilterNode(
        moxui::ui::UI_NodeManager::Get(false), mControl.get(), 0);
}

OstrelEditText::~OstrelEditText() {
    *mEditSelf = nullptr;
    mKeyboardFilterNode.reset(); // the host stops filtering through the edit first
}

// ---- UIWidget ----

void OstrelEditText::getPreferredSize(unsigned& width, unsigned& height) {
    const bool multiLine = mControl->IsMultiline();
    measureTextPreferredSize(getElement(), QvCore::String("00"), false, multiLine, width, height);
    if (multiLine) width += kScrollBarWidth;
    width += kFrameInset;
    height += kFrameInset;
}

QvCore::String OstrelEditText::getText() {
    return fromHostString(mControl->GetValue());
}

void OstrelEditText::setText(const QvCore::String& text) {
    mControl->SetValue(toHostString(text), false);
}

void OstrelEditText::getTextSelection(unsigned& start, unsigned& end) {
    const std::pair<unsigned, unsigned> selection = mControl->GetSelection();
    start = selection.first;
    end = selection.second;
}

void OstrelEditText::setTextSelection(unsigned start, unsigned end) {
    mControl->SetSelection({start, end});
}

void OstrelEditText::doNotifyWithDetails(const QvCore::String& eventName,
                                         const QvCore::Array& details) {
    if (eventName == QvCore::String("onChange")) {
        uiElementNotifyEvent(eventName);
        return;
    }
    OstrelWidgetCommons::doNotifyWithDetails(eventName, details);
}

// ---- Colours ----

void OstrelEditText::applyBackgroundColor(Color color, bool enabled) {
    const moxui::skins::Skin* skin =
        moxui::skins::SkinManager::GetDefaultSet().GetSkinWithMap(kSkinKey);
    overrideColor(skin      ? skin->GetBackgroundColorID(enabled)
                  : enabled ? kBackgroundColorId
                            : kBackgroundDisabledColorId,
                  color);
}

void OstrelEditText::applyForegroundColor(Color color, bool enabled) {
    const moxui::skins::Skin* skin =
        moxui::skins::SkinManager::GetDefaultSet().GetSkinWithMap(kSkinKey);
    overrideColor(skin      ? skin->GetTextColorID(enabled)
                  : enabled ? kTextColorId
                            : kTextDisabledColorId,
                  color);
}

void OstrelEditText::overrideColor(unsigned colorId, Color color) {
    mControl->SetColorOverride(colorId, {color.red, color.green, color.blue, color.alpha});
}

// ---- Focus and keys ----

void OstrelEditText::handleFocusChange(moxui::ui::UI_Node* node, int reason) {
    const bool ofItem = node == mControl->GetEditItem();
    OstrelWidgetCommons::handleFocusChange(ofItem ? mControl.get() : node, reason);
}

// One press notifies once: the key up of Return or Enter is not a second "onEnterKey".
bool OstrelEditText::handleKeyboardEvent(moxui::ui::UI_Node*, const moxui::ui::KeyboardEvent& event,
                                         bool& handled) {
    const int code = event.GetCode();
    if (event.IsActionKeyDown() &&
        (code == moxui::ui::KeyboardCode::kReturn || code == moxui::ui::KeyboardCode::kEnter)) {
        LiveObjectRef keep(&getElement()); // the handler may drop the last reference
        uiElementNotifyEvent(QvCore::String("onEnterKey"));
    }
    return handled;
}

bool OstrelEditText::filterPreKeyboardEvent(moxui::ui::UI_Node* node,
                                            const moxui::ui::KeyboardEvent& event, bool& handled) {
    handled = false;
    auto* item = dynamic_cast<moxui::controls::OS_EditTextItem_WIN*>(node);
    const UINT message = event.GetOSEvent().GetMsg();
    if (!item || item->GetParentEditNode() != mControl.get() || !isKeyMessage(message))
        return false;
    LiveObjectRef keep(&getElement());
    moxui::ui::UI_NodeP keepItem(item);
    handled =
        KeyboardEventNotifier(translateKeyboardEvent(event), &getElement()).isDefaultPrevented();
    // The character waiting in the queue belongs to this key only when it went down; after a
    // key up it is the next key's.
    if (handled && (message == WM_KEYDOWN || message == WM_SYSKEYDOWN)) {
        MSG character;
        PeekMessageW(&character, item->GetPlatformWindow(true), WM_CHAR, WM_CHAR, PM_REMOVE);
    }
    return handled;
}

void OstrelEditText::onEditSessionEnd(moxui::controls::TextEditSessionEnd reason,
                                      UI_TextEdit* edit) {
    if (reason != moxui::controls::kTextEditEndedByEnter || edit != mControl.get()) return;
    LiveObjectRef keep(&getElement());
    uiElementNotifyEvent(QvCore::String("onEnterKey"));
}

// ---- Changes ----

void OstrelEditText::onControlChanged() {
    LiveObjectRef keep(&getElement());
    uiElementUpdatePropertyFromWidget(kWzProperty_Text);
    if (!mEnterKeySignalsOnChange || returnIsTheHeldKey())
        uiElementNotifyEvent(QvCore::String("onChange"));
}

void OstrelEditText::onControlChangedInteractively() {
    LiveObjectRef keep(&getElement());
    if (uiElementUpdatePropertyFromWidget(kWzProperty_Text))
        uiElementNotifyEvent(QvCore::String("onChanging"));
}

} // namespace Trelis
