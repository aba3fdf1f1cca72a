// InputEventNotifier.cpp: keyboard and mouse notifiers.
#include "events/InputEventNotifier.h"

#include "events/W3CKeyboardEventObject.h"
#include "events/W3CMouseEventObject.h"
#include "events/WzEventTarget.h"
#include "model/ElementBase.h"
#include "qvcore/Error.h"

namespace Trelis {

void InputEventNotifier::dispatchToElement(ElementBase& element, WzEventObject* event) {
    QvCore::Error error; // a listener's error is the script's affair, not the host's
    dispatchElementEvent(element, event, mDefaultPrevented, &error);
}

KeyboardEventNotifier::KeyboardEventNotifier(const KeyState& key, ElementBase* element) {
    if (!element || !element->isValid()) return;
    if (key.getW3CEventName().isEmpty()) return; // only key-down and key-up reach scripts
    const QvCore::Variant view(static_cast<QvCore::LiveObject*>(element));
    dispatchToElement(*element, new W3CKeyboardEventObject(key, view, true, true, true));
}

MouseEventNotifier::MouseEventNotifier(const MouseState& mouse, const KeyModifierState& modifiers,
                                       const KeyModeState& modes) {
    QvCore::LiveObject* target = mouse.getTarget();
    auto* element =
        target ? static_cast<ElementBase*>(target->getAs(ElementBase::kInterfaceID)) : nullptr;
    if (!element || !element->isValid()) return;
    if (mouse.getW3CEventName().isEmpty()) return;
    const bool cancelable = mouse.getEventType() != MouseState::kMouseMove;
    dispatchToElement(*element,
                      new W3CMouseEventObject(mouse, modifiers, modes, true, true, cancelable,
                                              QvCore::Variant(target), mouse.getDetail()));
}

} // namespace Trelis
