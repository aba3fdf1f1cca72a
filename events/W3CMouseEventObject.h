// W3CMouseEventObject.h: the script class "MouseEvent", a UI event that carries a mouse state
// with the modifier and lock states of its moment.
#pragma once

#include "events/MouseState.h"
#include "events/WzEventObject.h"
#include "model/KeyModeState.h"
#include "model/KeyModifierState.h"

namespace Trelis {

// Counted by the runtime; holds counted references to the mouse state's targets. Made by
// events.createEvent, by clone, and by the mouse notifier for host mouse input.
class W3CMouseEventObject : public WzUIEventObject {
public:
    // The default "MouseEvent": empty type, detail 1, no mouse event, no modifiers or locks.
    W3CMouseEventObject();
    // A toolkit-made event: type from the mouse state's event name.
    W3CMouseEventObject(const MouseState& mouse, const KeyModifierState& modifiers,
                        const KeyModeState& modes, bool captures, bool bubbles, bool cancelable,
                        const QvCore::Variant& view, int detail);
    ~W3CMouseEventObject() override;

    const MouseState& getMouseState() const { return mMouseState; }
    const KeyModifierState& getModifiers() const { return mModifiers; }

    // "<UIEvent text> <mouse state log text>".
    QvCore::String getLogInfo() const override;
    virtual void getModifierState(const QvCore::String& name, QvCore::Variant& result) const;

    int clone(QvCore::LiveObject*& out) override;
    int initEventFromArgs(const QvCore::Array& args, QvCore::Error* error) override;

private:
    // initMouseEvent (type, canBubble, cancelable, view, detail, screenX, screenY, clientX,
    // clientY, ctrlKey, altKey, shiftKey, metaKey, button, relatedTarget).
    int initMouseEvent(const QvCore::Array& args, QvCore::Error* error);

    MouseState mMouseState;
    KeyModifierState mModifiers;
    KeyModeState mModes;
};

} // namespace Trelis
