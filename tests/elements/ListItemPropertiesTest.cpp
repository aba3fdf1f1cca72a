// ListItemPropertiesTest.cpp: an item's index, text forms, sub-items, check mark and open state
// with the widget, and its `selected`, which rewrites its list's selection.
#include "elements/ListItemProperties.h"

#include "ListFixture.h"
#include "model/PropertyIds.h"

#include <vector>

namespace Trelis {
namespace {

class ListItemPropertiesTest : public ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        list = make("ListBox", {array({"a", "b", "c"})});
    }
    ElementBase& item(int index) { return itemAt(*list, index); }
    QvCore::Variant selection() { return get(*list, kWzProperty_Selection); }
    static QvCore::Variant valueOf(ElementBase& element) {
        return QvCore::Variant(static_cast<QvCore::LiveObject*>(&element));
    }
    ElementBase* list = nullptr;
};

TEST_F(ListItemPropertiesTest, IndexAndTextFormsFollowThePlaceInTheList) {
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(get(item(i), kWzProperty_Index), QvCore::Variant(i));
        QvCore::Variant text, number;
        EXPECT_EQ(call(item(i), kWzProperty_ToString, {}, &text), 0);
        EXPECT_EQ(call(item(i), kWzProperty_ValueOf, {}, &number), 0);
        EXPECT_EQ(text, QvCore::Variant(std::string(1, char('a' + i)).c_str()));
        EXPECT_EQ(number, QvCore::Variant(i));
    }
    ElementBase& first = item(0);
    const QvCore::Variant held = valueOf(first); // a script still holds the removed item
    ASSERT_EQ(call(*list, kWzProperty_Remove, {QvCore::Variant(0)}), 0);
    EXPECT_TRUE(get(first, kWzProperty_Index).isUndefined());
    EXPECT_EQ(get(item(0), kWzProperty_Index), QvCore::Variant(0));
}

TEST_F(ListItemPropertiesTest, SubItemsAreANewArrayOfTheItemsSubItems) {
    ElementBase* columns =
        make("ListBox", {array({"a"}), properties({{"numberOfColumns", QvCore::Variant(3)}})});
    const QvCore::Variant subItems = get(itemAt(*columns, 0), kWzProperty_SubItems);
    ASSERT_TRUE(subItems.isArray());
    ASSERT_EQ(subItems.getArray()->length(), 2);
    EXPECT_EQ((*subItems.getArray())[1], itemAt(*columns, 0).getSubItems()[1]);
    EXPECT_EQ(get(item(0), kWzProperty_SubItems).getArray()->length(), 0);
}

TEST_F(ListItemPropertiesTest, CheckMarkAndOpenStateGoToTheWidgetAndComeBackFromIt) {
    put(item(0), kWzProperty_Checked, QvCore::Variant(true)); // kept until the widget exists
    EXPECT_EQ(get(item(1), kWzProperty_Expanded), QvCore::Variant(false));
    TestListWidget& widget = showList(*list);
    EXPECT_TRUE(widget.checked[&item(0)]);
    put(item(1), kWzProperty_Expanded, QvCore::Variant(true));
    EXPECT_TRUE(widget.expanded[&item(1)]);
    // The user unchecks the item: its widget marks the stored value stale.
    widget.checked[&item(0)] = false;
    item(0).getWidget()->uiElementInvalidateProperty(kWzProperty_Checked);
    EXPECT_EQ(get(item(0), kWzProperty_Checked), QvCore::Variant(false));
}

TEST_F(ListItemPropertiesTest, TextAndImageAreShownByTheItemsWidget) {
    showList(*list);
    ASSERT_EQ(put(item(0), kWzProperty_Text, QvCore::Variant("renamed")), 0);
    EXPECT_EQ(itemWidgetOf(item(0)).text, QvCore::String("renamed"));
    ASSERT_EQ(put(item(0), kWzProperty_Icon, QvCore::Variant("SystemFolder")), 0);
    EXPECT_EQ(itemWidgetOf(item(0)).images, 1);
    EXPECT_EQ(texts(*list), "renamed b c");
}

TEST_F(ListItemPropertiesTest, SelectingAnItemMakesItTheWholeSelection) {
    ElementBase* multi = make(
        "ListBox", {array({"a", "b", "c"}), properties({{"multiselect", QvCore::Variant(true)}})});
    ASSERT_EQ(put(*multi, kWzProperty_Selection, array({0, 1})), 0);
    EXPECT_EQ(get(itemAt(*multi, 1), kWzProperty_Selected), QvCore::Variant(true));
    ASSERT_EQ(put(itemAt(*multi, 2), kWzProperty_Selected, QvCore::Variant(true)), 0);
    EXPECT_EQ(get(*multi, kWzProperty_Selection), valueOf(itemAt(*multi, 2)));
    EXPECT_EQ(get(itemAt(*multi, 0), kWzProperty_Selected), QvCore::Variant(false));
}

TEST_F(ListItemPropertiesTest, DeselectingTakesOnlyThatItemOut) {
    TestListWidget& widget = showList(*list);
    ASSERT_EQ(put(*list, kWzProperty_Selection, array({0, 2})), 0);
    widget.selectionCalls.clear();
    ASSERT_EQ(put(item(1), kWzProperty_Selected, QvCore::Variant(false)), 0);
    EXPECT_TRUE(widget.selectionCalls.empty()) << "an unselected item leaves the widget alone";

    ASSERT_EQ(put(item(0), kWzProperty_Selected, QvCore::Variant(false)), 0);
    const QvCore::Variant rest = selection();
    ASSERT_TRUE(rest.isArray());
    ASSERT_EQ(rest.getArray()->length(), 1);
    EXPECT_EQ((*rest.getArray())[0], valueOf(item(2)));
    const std::vector<QvCore::LiveObject*> kNone, kLast{&item(2)};
    EXPECT_EQ(widget.selectionCalls, (std::vector<std::vector<QvCore::LiveObject*>>{kNone, kLast}));

    ASSERT_EQ(put(*list, kWzProperty_Selection, QvCore::Variant(1)), 0);
    ASSERT_EQ(put(item(1), kWzProperty_Selected, QvCore::Variant(false)), 0);
    EXPECT_TRUE(selection().isNull());
}

TEST_F(ListItemPropertiesTest, AnItemSelectedAgainAfterTheSelectionMovedIsSelected) {
    ASSERT_EQ(put(item(0), kWzProperty_Selected, QvCore::Variant(true)), 0);
    ASSERT_EQ(put(*list, kWzProperty_Selection, QvCore::Variant(1)), 0);
    EXPECT_EQ(get(item(0), kWzProperty_Selected), QvCore::Variant(false));
    ASSERT_EQ(put(item(0), kWzProperty_Selected, QvCore::Variant(true)), 0);
    EXPECT_EQ(selection(), valueOf(item(0)));
}

TEST_F(ListItemPropertiesTest, ASeparatorIsSelectedOnlyThroughItsList) {
    ElementBase* dropDown = make("DropDownList", {array({"a", "-", "b"})});
    ElementBase& separator = itemAt(*dropDown, 1);
    ASSERT_EQ(put(separator, kWzProperty_Selected, QvCore::Variant(true)), 0);
    EXPECT_TRUE(get(*dropDown, kWzProperty_Selection).isNull());
    EXPECT_EQ(get(separator, kWzProperty_Selected), QvCore::Variant(false));
    ASSERT_EQ(put(*dropDown, kWzProperty_Selection, valueOf(separator)), 0);
    EXPECT_EQ(get(*dropDown, kWzProperty_Selection), valueOf(separator));
    EXPECT_EQ(get(separator, kWzProperty_Selected), QvCore::Variant(true));
}

TEST_F(ListItemPropertiesTest, ADisabledItemStaysUnselected) {
    ASSERT_EQ(put(*list, kWzProperty_Selection, QvCore::Variant(0)), 0);
    put(item(2), kWzProperty_Enabled, QvCore::Variant(false));
    ASSERT_EQ(put(item(2), kWzProperty_Selected, QvCore::Variant(true)), 0);
    EXPECT_EQ(get(item(2), kWzProperty_Selected), QvCore::Variant(false));
    EXPECT_EQ(selection(), valueOf(item(0)));
}

TEST_F(ListItemPropertiesTest, AnItemBelowANodeSelectsInItsTree) {
    ElementBase* tree = make("TreeView", {array({"node"})});
    ListItemElement* leaf = add(itemAt(*tree, 0), {QvCore::Variant("item"), QvCore::Variant("x")});
    ASSERT_EQ(put(*leaf, kWzProperty_Selected, QvCore::Variant(true)), 0);
    EXPECT_EQ(get(*tree, kWzProperty_Selection), valueOf(*leaf));
    ASSERT_EQ(put(*leaf, kWzProperty_Selected, QvCore::Variant(false)), 0);
    EXPECT_TRUE(get(*tree, kWzProperty_Selection).isNull());
}

} // namespace
} // namespace Trelis
