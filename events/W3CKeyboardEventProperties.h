// W3CKeyboardEventProperties.h: the members of "KeyboardEvent" objects and their key location
// constants.
#pragma once

#include "model/SharedPropertyManager.h"
#include "qvcore/LiveComponent.h"

namespace Trelis {

// keyName, keyIdentifier, keyLocation, the modifier booleans, getModifierState and
// initKeyboardEvent. Shared by every keyboard event; read-only members.
class W3CKeyboardEventProperties : public SharedManagerUser<QvCore::LiveComponent> {
public:
    W3CKeyboardEventProperties();

    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override;
    int call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result, QvCore::Error* error) override;

    static int getInstanceCount() { return sManager.getInstanceCount(); }

private:
    static const QvCore::LivePropertyInfo kRows[];
    static SharedPropertyManager sManager;
};

// DOM_KEY_LOCATION_STANDARD 0 to DOM_KEY_LOCATION_NUMPAD 3.
class W3CKeyboardEventStaticProperties : public SharedManagerUser<QvCore::LiveComponent> {
public:
    W3CKeyboardEventStaticProperties();

    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override;

    static int getInstanceCount() { return sManager.getInstanceCount(); }

private:
    static const QvCore::LivePropertyInfo kRows[];
    static SharedPropertyManager sManager;
};

} // namespace Trelis
