// TreeViewElement.h: the script class "TreeView": items and nodes that open and close, nodes
// holding further items and nodes.
#pragma once

#include "elements/ListElementBase.h"

#include <cstdint>

namespace Trelis {

// A counted element owned by the script runtime; the prototype is held by the class registry.
// The shared components are created by the first tree view and dropped by the last.
class TreeViewElement : public ListElementBase {
public:
    static constexpr std::uint32_t kKindID = 0x4D202034;
    static constexpr std::uint32_t kAttributes = 0x8414;

    // The prototype: registers the class "TreeView" and the type "treeview".
    explicit TreeViewElement(WidgetCreator creator);
    ~TreeViewElement() override;
    TreeViewElement(const TreeViewElement&) = delete; // counted: made by newElement
    TreeViewElement& operator=(const TreeViewElement&) = delete;

    void* getAs(std::uint32_t id) override;
    const void* getAs(std::uint32_t id) const override;
    // Arguments: 0 the items (each becomes a node), 1 the creation properties.
    ElementBase* newElement(ElementBase* parent, const QvCore::String& type,
                            const QvCore::Array& arguments) override;

    static int getInstanceCount() { return sInstances; }

protected:
    void applyListCreationProperties() override;
    const char* getItemTypeFor(const QvCore::Variant& value) const override;

private:
    TreeViewElement(ElementBase* parent, const QvCore::String& type);
    void attachSharedComponents();

    static int sInstances;
};

} // namespace Trelis
