// ListElementBase.h: what list boxes, drop-down lists and tree views share: their items from the
// creation arguments and properties, the child types of their class, and the rows' preferred size.
#pragma once

#include "model/ElementBase.h"

#include <cstdint>

namespace Trelis {

// A counted element owned by the script runtime; a kind's prototype is held by the class
// registry. Items are children made by the element's own `add`. The kind's creation properties
// are applied once: a window that applies its children's creation properties again adds no
// items twice and keeps the columns.
class ListElementBase : public ElementBase {
public:
    // The creation flag of list boxes and drop-down lists made with "items".
    static constexpr std::uint32_t kCreatedWithItems = 0x10;

    // Only the types registered under the kind's class name.
    bool canAddChildType(const QvCore::String& type) const override;
    // The base's name, style and theme, then (the first time there are creation properties)
    // the kind's own.
    void applyCreationProperties() override;
    // One row per item (at least one) of the item size, which the list widget is given, within
    // the frame.
    void getPreferredSize(unsigned& width, unsigned& height) override;

    // Adds each value as an item through the element's own `add`, with the kind's type word for
    // it; values that fail to make an item are left out.
    void addItems(const QvCore::Array& values);

protected:
    // The prototype; it registers itself with registerPrototype once its components are on.
    ListElementBase(const char* className, const char* typeKey, std::uint32_t attributes,
                    WidgetCreator creator);
    // An instance; its type word is stored, so that scripts cannot change it.
    ListElementBase(const char* className, const QvCore::String& type, std::uint32_t attributes,
                    ElementBase* parent);

    // The class under its name and the type key under any parent class.
    void registerPrototype(const char* typeKey);
    // The new instance with its creation arguments read: 0 the items, 1 the creation
    // properties, applied before the items are added. A failure releases it and throws on.
    static ElementBase* readListArguments(ListElementBase* element, const QvCore::Array& arguments);
    // The kind's creation properties, from the creation property table.
    virtual void applyListCreationProperties() = 0;
    // The "items" creation property, when it is an array: the flag is set, the items added.
    void addCreationItems(std::uint32_t flag);
    // The type word add() gets for a value of the items.
    virtual const char* getItemTypeFor(const QvCore::Variant& value) const = 0;

    // The `itemSize` read through the element (its default when none is stored).
    void readItemSize(unsigned& width, unsigned& height);
    // The row size handed to the list widget, when there is one.
    void pushItemSize(unsigned width, unsigned height);
    // The size within the widget's frame (the element's without a widget).
    void addFrame(unsigned& width, unsigned& height);

private:
    bool mListPropertiesApplied = false;
};

} // namespace Trelis
