// ListBoxElementTest.cpp: list boxes made from their arguments and creation properties: columns,
// creation flags, items, child types and the preferred size.
#include "elements/ListBoxElement.h"

#include "ListFixture.h"
#include "elements/WindowElement.h"
#include "model/PropertyIds.h"
#include "qvcore/LiveArray.h"
#include "support/TestWindowWidget.h"

#include <string>

namespace Trelis {
namespace {

// Makes list boxes from an items argument and creation properties, then checks what the element
// derived from them. The properties set the number of columns, the creation flags and the first
// items, and each item gets its sub items from the column count. The preferred size combines the
// row size, the number of items and the frame of a shown widget. The last test takes the same
// properties through a window's resource specification instead of a direct call.
class ListBoxElementTest : public ListFixture {
protected:
    ListBoxElement& makeListBox(const QvCore::Array& arguments) {
        return *static_cast<ListBoxElement*>(make("ListBox", arguments));
    }
    // The column array of `columns` under the id.
    QvCore::LiveArray& columnArray(ElementBase& listBox, std::uint32_t id) {
        QvCore::Variant columns = get(listBox, kWzProperty_Columns), array;
        columns.getLiveObject()->get(id, array);
        return *static_cast<QvCore::LiveArray*>(
            array.getLiveObject()->getAs(QvCore::LiveArray::kCollectionID));
    }
    // The brackets make empty titles countable: two columns without titles read "[][]".
    std::string titles(ElementBase& listBox) {
        std::string result;
        for (const QvCore::Variant& title :
             columnArray(listBox, kWzProperty_ColumnTitles).getArray())
            result += "[" + title.toString().toUTF8() + "]";
        return result;
    }
};

TEST_F(ListBoxElementTest, NumberOfColumnsAboveOneGivesColumnsAndSubItems) {
    // A count that is below two, not a number or far too large falls back to a single column
    // without an error. A fraction is cut, so 2.5 gives 2. The text "3" is not converted.
    struct ColumnCase {
        const char* what;
        QvCore::Variant numberOfColumns;
        int columns;
        bool flagged;
    };
    // clang-format off: one row per line
    const ColumnCase kCases[] = {
        {"one", QvCore::Variant(1), 1, false},         {"zero", QvCore::Variant(0), 1, false},
        {"negative", QvCore::Variant(-3), 1, false},   {"a text", QvCore::Variant("3"), 1, false},
        {"too many", QvCore::Variant(1e9), 1, false},  {"three", QvCore::Variant(3), 3, true},
        {"a fraction", QvCore::Variant(2.5), 2, true},
    };
    // clang-format on
    for (const ColumnCase& c : kCases) {
        SCOPED_TRACE(c.what);
        ListBoxElement& listBox = makeListBox(
            {QvCore::Variant(),
             properties({{"numberOfColumns", c.numberOfColumns}, {"items", array({"a"})}})});
        EXPECT_EQ(listBox.getColumnCount(), c.columns);
        // The flag follows the resulting count, not the presence of the property: numberOfColumns
        // 1 leaves it unset.
        EXPECT_EQ(bool(listBox.getCreationFlags() & ListBoxElement::kCreatedWithColumns),
                  c.flagged);
        EXPECT_EQ(columnArray(listBox, kWzProperty_ColumnTitles).getLength(), unsigned(c.columns));
        EXPECT_EQ(columnArray(listBox, kWzProperty_Visible).getLength(), unsigned(c.columns));
        // The item itself fills the first column, so three columns leave two sub items. The item
        // comes from the same creation properties, so the column count has to be known when it is
        // made.
        EXPECT_EQ(itemAt(listBox, 0).getSubItems().length(), c.columns - 1);
    }
}

TEST_F(ListBoxElementTest, ColumnTitlesNeedHeadersAndStopAtTheColumnCount) {
    const QvCore::Variant kTitles = array({"Name", "Size", "Kind"});
    ListBoxElement& shown =
        makeListBox({QvCore::Variant(), properties({{"numberOfColumns", QvCore::Variant(2)},
                                                    {"showHeaders", QvCore::Variant(true)},
                                                    {"columnTitles", kTitles}})});
    // Three titles were given for two columns, and the third is dropped without making the list
    // wider.
    EXPECT_EQ(titles(shown), "[Name][Size]");
    ListBoxElement& hidden = makeListBox(
        {QvCore::Variant(),
         properties({{"numberOfColumns", QvCore::Variant(2)}, {"columnTitles", kTitles}})});
    // Without showHeaders the titles stay empty, yet the flag checked below is set. It records
    // that titles were given, not that they were used.
    EXPECT_EQ(titles(hidden), "[][]");
    EXPECT_TRUE(hidden.getCreationFlags() & ListBoxElement::kCreatedWithColumnTitles);
}

TEST_F(ListBoxElementTest, CreationPropertiesSetTheirFlags) {
    // The flag depends on the type and the value as well as the name. Items given as text, a
    // columnVisible that is no array and a false multiselect set nothing.
    struct FlagCase {
        const char* name;
        QvCore::Variant value;
        std::uint32_t flags;
    };
    // clang-format off: one row per line
    const FlagCase kCases[] = {
        {"items", array({"a"}), ListElementBase::kCreatedWithItems},
        {"items", QvCore::Variant("a"), 0},
        {"multiselect", QvCore::Variant(true), ListBoxElement::kCreatedMultiSelect},
        {"multiselect", QvCore::Variant(false), 0},
        {"showHeaders", QvCore::Variant(true), ListBoxElement::kCreatedWithHeaders},
        {"columnWidths", array({100}), ListBoxElement::kCreatedWithColumnWidths},
        {"columnVisible", array({true}), ListBoxElement::kCreatedWithColumnVisible},
        {"columnVisible", QvCore::Variant(true), 0},
    };
    // clang-format on
    const std::uint32_t kListBits = 0x7F0;
    for (const FlagCase& c : kCases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.value.toString().toUTF8());
        ListBoxElement& listBox = makeListBox({QvCore::Variant(), properties({{c.name, c.value}})});
        // The mask 0x7F0 keeps bits 4 to 10, so flags outside this range do not disturb the
        // comparison.
        EXPECT_EQ(listBox.getCreationFlags() & kListBits, c.flags);
    }
}

TEST_F(ListBoxElementTest, ItemsOfTheCreationPropertiesComeBeforeTheArgument) {
    ListBoxElement& listBox =
        makeListBox({array({"c", "d"}), properties({{"items", array({"a", "b"})}})});
    // The order matters: a and b come from the creation properties, and the argument's c and d are
    // added after them.
    EXPECT_EQ(texts(listBox), "a b c d");
    EXPECT_EQ(texts(makeListBox({array({"x", "y"})})), "x y");
}

TEST_F(ListBoxElementTest, CreationPropertiesAppliedAgainAddNothingAndKeepTheColumns) {
    ListBoxElement& listBox = makeListBox(
        {QvCore::Variant(),
         properties({{"items", array({"a", "b"})}, {"numberOfColumns", QvCore::Variant(2)}})});
    // Holding the old object in a variant keeps it alive, so equal pointers below mean the same
    // object and not a new one at a reused address.
    const QvCore::Variant columns = get(listBox, kWzProperty_Columns);
    listBox.applyCreationProperties(); // as a window does for its children
    EXPECT_EQ(texts(listBox), "a b");
    EXPECT_EQ(get(listBox, kWzProperty_Columns).getLiveObject(), columns.getLiveObject());
}

TEST_F(ListBoxElementTest, OnlyItemsAreAcceptedAsChildren) {
    ListBoxElement& listBox = makeListBox({});
    for (const char* type : {"button", "separator", "node", "listbox"}) {
        SCOPED_TRACE(type);
        // The refusal shows in two ways, a null result and code 502, and the list must stay empty
        // for the check at the end.
        EXPECT_EQ(add(listBox, {QvCore::Variant(type)}), nullptr);
        EXPECT_EQ(lastCode, 502);
    }
    EXPECT_NE(add(listBox, {QvCore::Variant("item"), QvCore::Variant("a")}), nullptr);
    // A single text also proves that none of the refused children was left in the list.
    EXPECT_EQ(texts(listBox), "a");
}

TEST_F(ListBoxElementTest, PreferredSizeIsOneRowPerItemWithinTheFrame) {
    // The height is the row height times the number of items, with an empty list counted as one
    // row, plus the frame when shown. Two shown items give 90 + 4 = 94 by 2 * 24 + 2 = 50. With
    // the stored size 50 x 10 the items' wishes no longer count: three items give 50 x 30, and two
    // shown ones 54 x 22.
    struct SizeCase {
        const char* what;
        int items;
        bool shown;
        int storedWidth; // -1: no itemSize stored
        unsigned width, height;
    };
    // Items are 80 x 20 by the platform's default; shown items are 90 x 18 and 70 x 24, so
    // the default row is 90 x 24. The shown list's frame adds 4 x 2.
    // clang-format off: one row per line
    const SizeCase kCases[] = {
        {"empty", 0, false, -1, 80, 20},
        {"three items", 3, false, -1, 80, 60},
        {"empty and shown", 0, true, -1, 84, 22},
        {"two items shown", 2, true, -1, 94, 50},
        {"a stored item size", 3, false, 50, 50, 30},
        {"a stored item size, shown", 2, true, 50, 54, 22},
    };
    // clang-format on
    for (const SizeCase& c : kCases) {
        SCOPED_TRACE(c.what);
        ListBoxElement& listBox = makeListBox({});
        for (int i = 0; i < c.items; ++i)
            add(listBox, {QvCore::Variant("item")});
        // The stored height is 10 in the rows that have a width. The size goes in before the list
        // is shown.
        if (c.storedWidth >= 0) put(listBox, kWzProperty_ItemSize, array({c.storedWidth, 10}));
        TestListWidget* widget = nullptr;
        if (c.shown) {
            widget = &showList(listBox);
            widget->frameWidth = 4;
            widget->frameHeight = 2;
            // There are sizes for two items, so a shown row must not ask for more than that.
            const unsigned kItemSizes[][2] = {{90, 18}, {70, 24}};
            for (int i = 0; i < c.items; ++i) {
                itemWidgetOf(itemAt(listBox, i)).preferredWidth = kItemSizes[i][0];
                itemWidgetOf(itemAt(listBox, i)).preferredHeight = kItemSizes[i][1];
            }
        }
        unsigned width = 0, height = 0;
        listBox.getPreferredSize(width, height);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        if (widget) {
            // The item widths were set after the list was shown, so the width 90 can have reached
            // the widget just through the call of getPreferredSize. Asking for the size also
            // updates the widget's row.
            EXPECT_EQ(widget->itemWidth + 4, c.width); // the row, without the frame
        }
    }
}

TEST_F(ListBoxElementTest, AListBoxInAWindowsResourceSpecificationGetsItsCreationProperties) {
    (new WindowElement(TestWindowWidget::newWidget))->release(); // the registry holds it
    QvCore::LiveObject* window = nullptr;
    // The properties block inside the ListBox entry plays the part of the creation properties in
    // the other tests.
    const char* kSpecification =
        "dialog { files: ListBox { properties: { items: ['a', 'b'], numberOfColumns: 2 } } }";
    ASSERT_EQ(
        QvCore::LiveObject::create("Window", {QvCore::Variant(kSpecification)}, window, &error), 0)
        << error.getText().toUTF8();
    QvCore::Variant member;
    // The name given in the specification becomes a member of the window, which is how the list
    // box is found.
    ASSERT_EQ(window->get(QvCore::String("files"), member), 0);
    auto& listBox =
        *static_cast<ListBoxElement*>(member.getLiveObject()->getAs(ListBoxElement::kKindID));
    EXPECT_EQ(texts(listBox), "a b");
    // Two columns leave one sub item, so the column count took effect on this path too.
    EXPECT_EQ(itemAt(listBox, 0).getSubItems().length(), 1);
    EXPECT_TRUE(listBox.hasWidget());
    // The window is released last, because listBox refers to a child that the window holds.
    window->release();
}

} // namespace
} // namespace Trelis
