// DrawStateObject.h: the argument of an "onDraw" handler: the pointer, focus and key state in
// which the element is drawn.
#pragma once

#include "model/KeyModeState.h"
#include "model/KeyModifierState.h"
#include "model/PropertyComponent.h"
#include "qvcore/LiveObject.h"

namespace Trelis {

// Made for one draw and handed to the script, which may keep it; counted by the script runtime.
// Every member is read-only.
class DrawStateObject : public PropertyComponent<DrawStateObject, QvCore::LiveObject> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    // What the custom-draw event says about the pointer and the focus.
    struct Flags {
        bool mouseOver = false;
        bool leftButtonPressed = false;
        bool middleButtonPressed = false;
        bool rightButtonPressed = false;
        bool hasFocus = false;
    };

    DrawStateObject(const Flags& flags, const KeyModifierState& modifiers,
                    const KeyModeState& modes);

    using QvCore::LiveObject::get;
    int get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error = nullptr) override;

private:
    Flags mFlags;
    KeyModifierState mModifiers;
    KeyModeState mModes;
};

} // namespace Trelis
