// Environment.h: `Trelis.environment`, facts about the running environment.
#pragma once

#include "model/PropertyComponent.h"
#include "qvcore/LiveComponent.h"
#include "qvcore/LiveObject.h"

namespace Trelis {

// The `environment` object: a fresh one on every read of the global member; every read of its
// `keyboardState` is a fresh snapshot of the keyboard.
class Environment : public PropertyComponent<Environment, QvCore::LiveObject> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    Environment();

    using QvCore::LiveObject::get;
    int get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error = nullptr) override;
};

// The component of the global object that answers `environment` (0x6000).
class TrelisEnvironmentProperties
    : public PropertyComponent<TrelisEnvironmentProperties, QvCore::LiveComponent> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override;
};

// Gives the global object its `environment` member.
void registerEnvironmentProperties(QvCore::LiveObject& global);

} // namespace Trelis
