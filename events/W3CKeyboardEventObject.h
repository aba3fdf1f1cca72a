// W3CKeyboardEventObject.h: the script class "KeyboardEvent", a UI event that carries a key.
#pragma once

#include "events/WzEventObject.h"
#include "model/KeyState.h"

namespace Trelis {

// Counted by the runtime. Made by events.createEvent, by script construction of a clone, and by
// the keyboard notifier for host key input.
class W3CKeyboardEventObject : public WzUIEventObject {
public:
    // The default "KeyboardEvent": type "keyboard", detail 1, no key.
    W3CKeyboardEventObject();
    // A toolkit-made event: type "keydown" or "keyup" from the key's event kind, detail 1.
    W3CKeyboardEventObject(const KeyState& key, const QvCore::Variant& view, bool captures,
                           bool bubbles, bool cancelable);
    ~W3CKeyboardEventObject() override;

    const KeyState& getKeyState() const { return mKeyState; }

    // "<UIEvent text> <key log text>".
    QvCore::String getLogInfo() const override;
    // getModifierState: the modifier or lock of that name, undefined for an unknown name.
    virtual void getModifierState(const QvCore::String& name, QvCore::Variant& result) const;
    // The W3C key identifier: a key name for the named keys, else "U+" and the character in
    // hex (at least four digits); undefined without character.
    virtual void getKeyIdentifier(QvCore::Variant& result) const;

    int clone(QvCore::LiveObject*& out) override;
    int initEventFromArgs(const QvCore::Array& args, QvCore::Error* error) override;

private:
    // initKeyboardEvent (type, canBubble, cancelable, view, keyIdentifier, modifiersList,
    // keyLocation): 20 unless all seven are given (the first four are set before).
    int initKeyboardEvent(const QvCore::Array& args, QvCore::Error* error);

    KeyState mKeyState;
};

} // namespace Trelis
