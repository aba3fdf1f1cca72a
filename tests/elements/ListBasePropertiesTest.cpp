// ListBasePropertiesTest.cpp: the selection of list boxes and drop-down lists (its targets,
// pushes and read-back forms) and the item size with its default and write-back.
#include "elements/ListBaseProperties.h"

#include "ListFixture.h"
#include "layout/GeometryValue.h"
#include "model/PropertyIds.h"

#include <string>
#include <vector>

namespace Trelis {
namespace {

// Checks how a selection is put, shown and read back, and how the item size finds its default.
// Selections are put as indexes, items or arrays of them and compared as short texts. Without a
// widget the element answers from what it stored; with one, the widget can accept a push or keep
// its own state, and invalidating the property makes the element read the widget. The fixture's
// list has three selectable items and a disabled fourth.
class ListBasePropertiesTest : public ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        list = make("ListBox", {array({"a", "b", "c", "off"})});
        put(itemAt(*list, 3), kWzProperty_Enabled, QvCore::Variant(false));
    }
    static QvCore::Variant valueOf(ElementBase& element) {
        return QvCore::Variant(static_cast<QvCore::LiveObject*>(&element));
    }
    // The selection as item texts: "null", "b", "[a c]".
    std::string selectionText(ElementBase& of) {
        const QvCore::Variant selection = get(of, kWzProperty_Selection);
        if (selection.isNull()) return "null";
        auto textOf = [](const QvCore::Variant& item) {
            QvCore::Variant text;
            item.getLiveObject()->get(kWzProperty_Text, text);
            return text.toString().toUTF8();
        };
        // The brackets keep the two forms apart: a single item reads "a", an array holding one
        // item reads "[a]", and an empty array reads "[]" instead of "null".
        if (!selection.isArray()) return textOf(selection);
        std::string result = "[";
        for (const QvCore::Variant& item : *selection.getArray())
            result += (result.size() > 1 ? " " : "") + textOf(item);
        return result + "]";
    }
    ElementBase* list = nullptr;
};

TEST_F(ListBasePropertiesTest, SelectionPutsKeepTheSelectableItems) {
    ElementBase* other = make("ListBox", {array({"z"})});
    // The rows show three outcomes. Selectable targets replace the selection. An index out of
    // range or a disabled item is passed over with code 0: alone it keeps "b", while in {3, 0, 9}
    // just item 0 is left, giving "[a]". A value that is no index or item of this list fails with
    // 505, and one such value in an array refuses the whole array. 4294967298 must not be cut to
    // 32 bits, as it would become 2 and select "c".
    struct SelectionCase {
        const char* what;
        QvCore::Variant value;
        int code;
        const char* selection;
    };
    // Each case starts from the selection "b".
    // clang-format off: one row per line
    const SelectionCase kCases[] = {
        {"null", QvCore::Variant::null(), 0, "null"},
        {"no items", array({}), 0, "[]"},
        {"an index", QvCore::Variant(2), 0, "c"},
        {"an index as text", QvCore::Variant("0"), 0, "a"},
        {"indexes", array({0, 2}), 0, "[a c]"},
        {"an item", valueOf(itemAt(*list, 0)), 0, "a"},
        {"an index out of range", QvCore::Variant(7), 0, "b"},
        {"a negative index", QvCore::Variant(-1), 0, "b"},
        {"an index past the 32-bit range", QvCore::Variant(4294967296.0 + 2), 0, "b"},
        {"a disabled item", valueOf(itemAt(*list, 3)), 0, "b"},
        {"indexes with a disabled one", array({3, 0, 9}), 0, "[a]"},
        {"an item of another list", valueOf(itemAt(*other, 0)), 505, "b"},
        {"an array with one", array({0, valueOf(itemAt(*other, 0))}), 505, "b"},
        {"a text", QvCore::Variant("first"), 505, "b"},
        {"the list itself", valueOf(*list), 505, "b"},
    };
    // clang-format on
    for (const SelectionCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // Starting from "b" makes a kept selection visible, since no row that changes the
        // selection ends in "b".
        ASSERT_EQ(put(*list, kWzProperty_Selection, QvCore::Variant(1)), 0);
        error.clear();
        EXPECT_EQ(put(*list, kWzProperty_Selection, c.value), c.code);
        EXPECT_EQ(selectionText(*list), c.selection);
    }
    // The put is repeated because the loop ended with another row, and the text checked next
    // should belong to a foreign item.
    ASSERT_EQ(put(*list, kWzProperty_Selection, valueOf(itemAt(*other, 0))), 505);
    EXPECT_EQ(error.getText().toUTF8().find("is not a list index or ListItem") != std::string::npos,
              true)
        << error.getText().toUTF8();
}

TEST_F(ListBasePropertiesTest, APushedSelectionIsShownAndNotified) {
    TestListWidget& widget = showList(*list);
    ASSERT_EQ(put(*list, kWzProperty_Selection, array({0, 1})), 0);
    const std::vector<QvCore::LiveObject*> kFirstTwo{&itemAt(*list, 0), &itemAt(*list, 1)};
    EXPECT_EQ(widget.selected, kFirstTwo);
    // Two items in one put give one notification, not one for each item.
    EXPECT_EQ(widget.notified, std::vector<std::string>{"onChange"});

    // A widget that keeps its selection is read back instead of notifying.
    widget.answerChanged = false;
    // With several items allowed, the read-back would give the array form "[c]" instead of "c".
    widget.multiSelect = false;
    ASSERT_EQ(put(*list, kWzProperty_Selection, QvCore::Variant(2)), 0);
    EXPECT_EQ(widget.notified.size(), 1u);
    EXPECT_EQ(selectionText(*list), "c");

    // The widget now reports the change again, so the put value stays as it was given and the
    // empty array reads "[]".
    widget.answerChanged = true;
    ASSERT_EQ(put(*list, kWzProperty_Selection, array({})), 0);
    EXPECT_TRUE(widget.selected.empty());
    EXPECT_EQ(selectionText(*list), "[]");
    widget.uiElementInvalidateProperty(kWzProperty_Selection);
    EXPECT_EQ(selectionText(*list), "null"); // as the widget reads it back
}

TEST_F(ListBasePropertiesTest, TheSelectionReadFromTheWidgetTakesTheListsForm) {
    // An empty selection reads null in both modes. For one item the mode decides the form: index 1
    // reads "b" in a single selection and "[b]" where several are allowed.
    struct ReadCase {
        const char* what;
        std::vector<int> selected;
        bool multiSelect;
        const char* selection;
    };
    // clang-format off: one row per line
    const ReadCase kCases[] = {
        {"nothing", {}, false, "null"}, {"nothing, several allowed", {}, true, "null"},
        {"one", {1}, false, "b"},       {"one, several allowed", {1}, true, "[b]"},
        {"two", {0, 2}, true, "[a c]"},
    };
    // clang-format on
    TestListWidget& widget = showList(*list);
    for (const ReadCase& c : kCases) {
        SCOPED_TRACE(c.what);
        widget.selected.clear();
        for (int index : c.selected)
            widget.selected.push_back(&itemAt(*list, index));
        widget.multiSelect = c.multiSelect;
        // Writing to the widget's list does not tell the element anything. This call makes the
        // next get ask the widget.
        widget.uiElementInvalidateProperty(kWzProperty_Selection); // the user chose
        EXPECT_EQ(selectionText(*list), c.selection);
    }
}

TEST_F(ListBasePropertiesTest, ItemSizeDefaultsToTheLargestItemOnceShownAndIsWrittenBack) {
    int width = 0, height = 0;
    getGeometryPair(get(*list, kWzProperty_ItemSize), width, height);
    EXPECT_EQ(std::make_pair(width, height), std::make_pair(80, 20)); // the platform's default
    TestListWidget& widget = showList(*list);
    // The widest and the tallest item are different ones on purpose: the default takes the largest
    // width 95 and the largest height 26 separately.
    itemWidgetOf(itemAt(*list, 1)).preferredWidth = 95;
    itemWidgetOf(itemAt(*list, 2)).preferredHeight = 26;
    getGeometryPair(get(*list, kWzProperty_ItemSize), width, height);
    EXPECT_EQ(std::make_pair(width, height), std::make_pair(95, 26));

    // Changing the height of the value read stores and pushes the whole size.
    QvCore::Variant size = get(*list, kWzProperty_ItemSize);
    // The value read was 95,26, and the write-back carries both sides, so the width 95 becomes
    // stored along with the new height 30.
    ASSERT_EQ(size.getLiveObject()->put(QvCore::String("height"), QvCore::Variant(30)), 0);
    getGeometryPair(get(*list, kWzProperty_ItemSize), width, height);
    EXPECT_EQ(std::make_pair(width, height), std::make_pair(95, 30));
    EXPECT_EQ(std::make_pair(widget.itemWidth, widget.itemHeight), std::make_pair(95u, 30u));
    size = get(*list, kWzProperty_ItemSize);
    // A stored size is not raised to fit the items: 40 is taken although one item prefers 95.
    ASSERT_EQ(size.getLiveObject()->put(QvCore::String("width"), QvCore::Variant(40)), 0);
    EXPECT_EQ(widget.itemWidth, 40u);
    EXPECT_NE(put(*list, kWzProperty_ItemSize, QvCore::Variant("wide")), 0); // the value's code
    getGeometryPair(get(*list, kWzProperty_ItemSize), width, height);
    // The refused text leaves the stored size 40,30 as it was.
    EXPECT_EQ(std::make_pair(width, height), std::make_pair(40, 30));
}

TEST_F(ListBasePropertiesTest, ADropDownListSelectsLikeAListBox) {
    ElementBase* dropDown = make("DropDownList", {array({"a", "-", "b"})});
    // The "-" entry takes an index too, so "b" is found at 2 and not at 1.
    ASSERT_EQ(put(*dropDown, kWzProperty_Selection, QvCore::Variant(2)), 0);
    EXPECT_EQ(selectionText(*dropDown), "b");
    // An item must belong to the list it is selected in, here as in a list box.
    EXPECT_EQ(put(*dropDown, kWzProperty_Selection, valueOf(itemAt(*list, 0))), 505);
}

} // namespace
} // namespace Trelis
