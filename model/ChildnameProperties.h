// ChildnameProperties.h: publishes each named child of a container as a member of the container.
#pragma once

#include "model/UIElementProperties.h"

#include <memory>

namespace Trelis {

// One instance per container, created with it and attached to it alone. It owns its property
// manager, which grows by one row per published name, and the plain object whose members hold
// the named children (one reference each, dropped when the name is withdrawn).
class ChildnameProperties : public UIElementProperties {
public:
    ChildnameProperties();
    ~ChildnameProperties() override;
    ChildnameProperties(const ChildnameProperties&) = delete; // counted: never copied
    ChildnameProperties& operator=(const ChildnameProperties&) = delete;

    // The child published under the member id; 2 on a non-element.
    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override;
    // 'adnm' (name, child) publishes, 'rmnm' (name) withdraws; anything else 24.
    int call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result, QvCore::Error* error) override;

    static int getInstanceCount() { return sInstances; }

private:
    int publish(const QvCore::Array& args);
    int withdraw(const QvCore::Array& args);

    static const QvCore::LivePropertyInfo kRows[];
    static int sInstances;

    std::unique_ptr<QvCore::LivePropertyManager> mManager;
    QvCore::LiveObject* mNamedChildren; // one reference
};

} // namespace Trelis
