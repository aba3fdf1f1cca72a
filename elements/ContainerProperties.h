// ContainerProperties.h: the members of every element that holds children: `add`, `remove`
// and the layout members (layout, orientation, alignChildren, spacing, margins).
#pragma once

#include "model/PropertyComponent.h"
#include "model/UIElementProperties.h"
#include "qvcore/String.h"

namespace Trelis {

// One instance per container, created with it; the class's property manager is shared by the
// instances. Layout members that are not stored read as the platform defaults, computed at each
// read. Nothing of a container's own is pushed to or read from the widget.
class ContainerProperties : public PropertyComponent<ContainerProperties, UIElementProperties> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override;
    int put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override;
    // The margins, as get answers them.
    int getUnboundValue(ElementBase& element, std::uint32_t id, QvCore::Variant& value) override;
    // `add` (type, bounds, ...) and `remove` (index, child or name); anything else 24.
    int call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result, QvCore::Error* error) override;
    // Gives the container its own AutoLayoutManager as `layout`.
    void initialize(ElementBase& element) override;

    virtual void addChild(ElementBase& container, ElementBase* child);
    virtual void removeChild(ElementBase& container, ElementBase* child);
    // The child's `name` as a string, empty when it has none.
    virtual QvCore::String getChildName(ElementBase& child);
    virtual bool canAddChildType(ElementBase& container, const QvCore::String& type);

private:
    void getDefault(ElementBase& element, std::uint32_t id, QvCore::Variant& value);
    // The stored value, else the default.
    void readValue(ElementBase& element, std::uint32_t id, QvCore::Variant& value);
    void convert(ElementBase& element, std::uint32_t id, QvCore::Variant& value);
    void add(ElementBase& container, const QvCore::Array& args, QvCore::Variant& result);
    void remove(ElementBase& container, const QvCore::Array& args);
    ElementBase* findChildToRemove(ElementBase& container, const QvCore::Array& args);
};

} // namespace Trelis
