// ListBoxElement.h: the script class "ListBox": a list of items in one or more columns, with
// optional headers and single or multiple selection.
#pragma once

#include "elements/ListElementBase.h"

#include <cstdint>

namespace Trelis {

// A counted element owned by the script runtime; the prototype is held by the class registry.
// Its columns object is the stored value of `columns`, replaced only while the list box is
// made, so that the column count (and with it every plain item's sub-items) stays fixed. The
// shared components are created by the first list box and dropped by the last.
class ListBoxElement : public ListElementBase {
public:
    static constexpr std::uint32_t kKindID = 0x4D20202C;
    static constexpr std::uint32_t kAttributes = 0x8C14;
    // The most columns a list box takes; a larger count leaves one column.
    static constexpr int kMaxColumns = 1024;

    // Creation flags the platform's list widget reads when it is made.
    enum CreationFlag : std::uint32_t {
        kCreatedMultiSelect = 0x20,
        kCreatedWithColumns = 0x40,
        kCreatedWithHeaders = 0x80,
        kCreatedWithColumnTitles = 0x100,
        kCreatedWithColumnWidths = 0x200,
        kCreatedWithColumnVisible = 0x400,
    };

    // The prototype: registers the class "ListBox" and the type "listbox".
    explicit ListBoxElement(WidgetCreator creator);
    ~ListBoxElement() override;
    ListBoxElement(const ListBoxElement&) = delete; // counted: list boxes are made by newElement
    ListBoxElement& operator=(const ListBoxElement&) = delete;

    void* getAs(std::uint32_t id) override;
    const void* getAs(std::uint32_t id) const override;
    // Arguments: 0 the items, 1 the creation properties.
    ElementBase* newElement(ElementBase* parent, const QvCore::String& type,
                            const QvCore::Array& arguments) override;

    int getColumnCount() const { return mColumnCount; }
    // A new columns object for the column count becomes `columns`.
    void setColumnCount();
    // Titles are taken only with headers shown; values past the column count are dropped.
    void setColumnTitles(const QvCore::Array& titles);
    void setColumnWidths(const QvCore::Array& widths);
    void setColumnVisible(const QvCore::Array& visible);

    static int getInstanceCount() { return sInstances; }

protected:
    void applyListCreationProperties() override;
    const char* getItemTypeFor(const QvCore::Variant& value) const override;

private:
    ListBoxElement(ElementBase* parent, const QvCore::String& type);
    void attachSharedComponents();
    // Writes the values into the column array that `columns` holds under the id.
    void writeColumnArray(std::uint32_t id, const QvCore::Array& values);

    static int sInstances;

    int mColumnCount = 1;
};

} // namespace Trelis
