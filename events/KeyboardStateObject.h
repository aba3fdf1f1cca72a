// KeyboardStateObject.h: `environment.keyboardState`, a script snapshot of the keyboard.
#pragma once

#include "model/KeyState.h"
#include "model/PropertyComponent.h"
#include "qvcore/LiveObject.h"

namespace Trelis {

// Script class "KeyboardState": keyName, ctrlKey, shiftKey, altKey, metaKey of the key state it
// was made with; it does not follow later key changes. Counted by the runtime; the environment
// makes a new one for every read.
class KeyboardStateObject : public PropertyComponent<KeyboardStateObject, QvCore::LiveObject> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    explicit KeyboardStateObject(const KeyState& state);

    using QvCore::LiveObject::get;
    int get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error = nullptr) override;

    const KeyState& getKeyState() const { return mKeyState; }

private:
    KeyState mKeyState;
};

} // namespace Trelis
