// Environment.h: `Trelis.environment`, facts about the running environment.
#pragma once

#include "model/SharedPropertyManager.h"
#include "qvcore/LiveComponent.h"
#include "qvcore/LiveObject.h"

namespace Trelis {

// The `environment` object: a fresh one on every read of the global member; every read of its
// `keyboardState` is a fresh snapshot of the keyboard.
class Environment : public SharedManagerUser<QvCore::LiveObject> {
public:
    Environment();

    using QvCore::LiveObject::get;
    int get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error = nullptr) override;

    static int getInstanceCount() { return sManager.getInstanceCount(); }

private:
    static const QvCore::LivePropertyInfo kRows[];
    static SharedPropertyManager sManager;
};

// The component of the global object that answers `environment` (0x6000).
class TrelisEnvironmentProperties : public SharedManagerUser<QvCore::LiveComponent> {
public:
    TrelisEnvironmentProperties();

    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override;

    static int getInstanceCount() { return sManager.getInstanceCount(); }

private:
    static const QvCore::LivePropertyInfo kRows[];
    static SharedPropertyManager sManager;
};

// Gives the global object its `environment` member.
void registerEnvironmentProperties(QvCore::LiveObject& global);

} // namespace Trelis
