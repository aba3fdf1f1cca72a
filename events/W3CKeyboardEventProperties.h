// W3CKeyboardEventProperties.h: the members of "KeyboardEvent" objects and their key location
// constants.
#pragma once

#include "model/PropertyComponent.h"
#include "qvcore/LiveComponent.h"

namespace Trelis {

// keyName, keyIdentifier, keyLocation, the modifier booleans, getModifierState and
// initKeyboardEvent. Shared by every keyboard event; read-only members.
class W3CKeyboardEventProperties
    : public PropertyComponent<W3CKeyboardEventProperties, QvCore::LiveComponent> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override;
    int call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result, QvCore::Error* error) override;
};

// DOM_KEY_LOCATION_STANDARD 0 to DOM_KEY_LOCATION_NUMPAD 3.
class W3CKeyboardEventStaticProperties
    : public PropertyComponent<W3CKeyboardEventStaticProperties, QvCore::LiveComponent> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override;
};

} // namespace Trelis
