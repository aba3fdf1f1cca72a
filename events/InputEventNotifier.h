// InputEventNotifier.h: the notifiers that hand one host key or mouse event to an element as a
// script "KeyboardEvent" or "MouseEvent" and tell the adapter whether a listener prevented the
// default handling.
#pragma once

#include "events/MouseState.h"
#include "model/KeyModeState.h"
#include "model/KeyModifierState.h"
#include "model/KeyState.h"

namespace Trelis {

class ElementBase;
class WzEventObject;

// A plain value living for one host event; the event it dispatches is invalidated and released
// before the constructor returns, so listeners must not keep it.
class InputEventNotifier {
public:
    InputEventNotifier() = default;
    InputEventNotifier(const InputEventNotifier&) = default;
    InputEventNotifier& operator=(const InputEventNotifier&) = default;
    virtual ~InputEventNotifier() = default;

    // A listener prevented the default: the host should count its event as handled.
    bool isDefaultPrevented() const { return mDefaultPrevented; }

protected:
    // Dispatches the event (taking over the creator's reference) through the element, keeps its
    // default-prevented flag, then invalidates and releases it.
    void dispatchToElement(ElementBase& element, WzEventObject* event);

private:
    bool mDefaultPrevented = false;
};

// Dispatches "keydown" or "keyup" to a valid element; other key events are not dispatched.
class KeyboardEventNotifier : public InputEventNotifier {
public:
    KeyboardEventNotifier(const KeyState& key, ElementBase* element);
};

// Dispatches the mouse event to the state's target while that is a valid element; "mousemove"
// cannot be prevented.
class MouseEventNotifier : public InputEventNotifier {
public:
    MouseEventNotifier(const MouseState& mouse, const KeyModifierState& modifiers,
                       const KeyModeState& modes);
};

} // namespace Trelis
