// GroupElement.h: the script class "Group", the frameless container: its prototype and shared
// components.
#pragma once

#include "model/ElementBase.h"

#include <cstdint>

namespace Trelis {

class ChildnameProperties;

// A counted element owned by the script runtime; the prototype is held by the class registry.
// Every group holds one reference to its own child-name component; the shared components are
// created by the first group and dropped by the last.
class GroupElement : public ElementBase {
public:
    static constexpr std::uint32_t kKindID = 0x4D202023;
    static constexpr std::uint32_t kAttributes = 0xC02;

    // The prototype: registers "Group" with the type group under any parent.
    explicit GroupElement(WidgetCreator creator);
    // An instance: argument 0 is the creation properties (a group has no text).
    GroupElement(ElementBase* parent, const QvCore::String& type, const QvCore::Array& arguments);
    ~GroupElement() override;
    GroupElement(const GroupElement&) = delete; // counted: made through newElement
    GroupElement& operator=(const GroupElement&) = delete;

    void* getAs(std::uint32_t id) override;
    const void* getAs(std::uint32_t id) const override;
    ElementBase* newElement(ElementBase* parent, const QvCore::String& type,
                            const QvCore::Array& arguments) override;

    static int getInstanceCount() { return sInstances; }

private:
    void attachSharedComponents();
    void detachSharedComponents();

    static int sInstances;
    ChildnameProperties* mChildNames = nullptr; // one reference
};

} // namespace Trelis
