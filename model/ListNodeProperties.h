// ListNodeProperties.h: the item members of every list and tree node: `add`, `find`, `items`,
// `remove` and `removeAll`.
#pragma once

#include "model/PropertyComponent.h"
#include "model/UIElementProperties.h"

#include <cstdint>

namespace Trelis {

// One instance serves every element of a kind; the class's manager is shared. Items are the
// element's children; a removed item is deselected, emptied, taken out of the list widget and
// dropped.
class ListNodeProperties : public PropertyComponent<ListNodeProperties, UIElementProperties> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    // The attribute bit of the elements that hold list items.
    static constexpr std::uint32_t kAttrHoldsItems = 0x10;

    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override;
    int call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result, QvCore::Error* error) override;

    // Whether the element takes a child of that type word.
    virtual bool canAddItemType(ElementBase& element, const QvCore::String& type);

private:
    void add(ElementBase& list, const QvCore::Array& args, QvCore::Variant& result);
    static void find(ElementBase& list, const QvCore::Array& args, QvCore::Variant& result);
    static void remove(ElementBase& list, const QvCore::Array& args);
    static void removeAll(ElementBase& list);
    // The item that a remove argument names, null when a text names none.
    static ElementBase* findItemToRemove(ElementBase& list, const QvCore::Variant& what);
};

} // namespace Trelis
