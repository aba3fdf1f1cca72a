// InputEventNotifier.cpp: keyboard and mouse notifiers.
#include "events/InputEventNotifier.h"

#include "events/W3CKeyboardEventObject.h"
#include "events/W3CMouseEventObject.h"
#include "model/ElementBase.h"
#include "qvcore/Array.h"
#include "qvcore/Error.h"

namespace Trelis {

void InputEventNotifier::dispatchToElement(QvCore::LiveObject& element, WzEventObject* event) {
    QvCore::Variant result;
    QvCore::Error error; // a listener's error is the script's affair, not the host's
    // FIXME: go through ElementBase::dispatchEvent once the element base has it, for the log.
    element.call("dispatchEvent", {QvCore::Variant(static_cast<QvCore::LiveObject*>(event))},
                 result, &error);
    mDefaultPrevented = event->isDefaultPrevented();
    event->invalidate();
    event->release();
}

KeyboardEventNotifier::KeyboardEventNotifier(const KeyState& key, ElementBase* element) {
    if (!element || !element->isValid()) return;
    if (key.getW3CEventName().isEmpty()) return; // only key-down and key-up reach scripts
    QvCore::LiveObject& target = *element;
    dispatchToElement(target,
                      new W3CKeyboardEventObject(key, QvCore::Variant(&target), true, true, true));
}

MouseEventNotifier::MouseEventNotifier(const MouseState& mouse, const KeyModifierState& modifiers,
                                       const KeyModeState& modes) {
    QvCore::LiveObject* element = mouse.getTarget();
    if (!element || !element->isValid()) return;
    if (mouse.getW3CEventName().isEmpty()) return;
    const bool cancelable = mouse.getEventType() != MouseState::kMouseMove;
    dispatchToElement(*element,
                      new W3CMouseEventObject(mouse, modifiers, modes, true, true, cancelable,
                                              QvCore::Variant(element), mouse.getDetail()));
}

} // namespace Trelis
