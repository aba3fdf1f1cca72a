// TreeViewElementTest.cpp: tree views made as nodes from their items, their selection of items
// at any depth, and their preferred size by top-level rows.
#include "elements/TreeViewElement.h"

#include "ListFixture.h"
#include "model/PropertyIds.h"

#include <string>

namespace Trelis {
namespace {

class TreeViewElementTest : public ListFixture {
protected:
    static QvCore::Variant valueOf(ElementBase& element) {
        return QvCore::Variant(static_cast<QvCore::LiveObject*>(&element));
    }
};

TEST_F(TreeViewElementTest, ItemsBecomeNodesThePropertiesOnesFirst) {
    ElementBase* tree =
        make("TreeView", {array({"c"}), properties({{"items", array({"a", "b"})}})});
    EXPECT_EQ(texts(*tree), "a b c");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(itemAt(*tree, i).getItemKind(), ListItemElement::kNode);
        EXPECT_NE(add(itemAt(*tree, i), {QvCore::Variant("item")}), nullptr);
    }
    EXPECT_EQ(tree->getCreationFlags() & 0x10, 0u);
}

TEST_F(TreeViewElementTest, SelectionNamesItemsOfTheTreeAtAnyDepth) {
    ElementBase* tree = make("TreeView", {array({"a", "b"})});
    ListItemElement* leaf = add(itemAt(*tree, 0), {QvCore::Variant("item"), QvCore::Variant("x")});
    ElementBase* other = make("TreeView", {array({"z"})});
    struct TreeCase {
        const char* what;
        QvCore::Variant value;
        int code;
        QvCore::Variant selection;
    };
    // Each case starts from the selection "b".
    const QvCore::Variant b = valueOf(itemAt(*tree, 1));
    // clang-format off: one row per line
    const TreeCase kCases[] = {
        {"an item below a node", valueOf(*leaf), 0, valueOf(*leaf)},
        {"a number", QvCore::Variant(0), 0, b},
        {"a text", QvCore::Variant("a"), 0, b},
        {"null", QvCore::Variant::null(), 0, QvCore::Variant::null()},
        {"an item of another tree", valueOf(itemAt(*other, 0)), 505, b},
    };
    // clang-format on
    for (const TreeCase& c : kCases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(put(*tree, kWzProperty_Selection, b), 0);
        EXPECT_EQ(put(*tree, kWzProperty_Selection, c.value), c.code);
        EXPECT_EQ(get(*tree, kWzProperty_Selection), c.selection);
    }
}

TEST_F(TreeViewElementTest, TheSelectionReadFromTheWidgetIsAnArrayOnlyForSeveral) {
    ElementBase* tree = make("TreeView", {array({"a", "b"})});
    ListItemElement* leaf = add(itemAt(*tree, 0), {QvCore::Variant("item"), QvCore::Variant("x")});
    TestListWidget& widget = showList(*tree);
    widget.multiSelect = true; // a tree reads one item as that item all the same
    widget.selected = {&itemAt(*tree, 1)};
    widget.uiElementInvalidateProperty(kWzProperty_Selection);
    EXPECT_EQ(get(*tree, kWzProperty_Selection), valueOf(itemAt(*tree, 1)));

    // Depth first: the leaf below the first node comes before the second node.
    widget.selected = {&itemAt(*tree, 1), leaf};
    widget.uiElementInvalidateProperty(kWzProperty_Selection);
    const QvCore::Variant selection = get(*tree, kWzProperty_Selection);
    ASSERT_TRUE(selection.isArray());
    ASSERT_EQ(selection.getArray()->length(), 2);
    EXPECT_EQ((*selection.getArray())[0], valueOf(*leaf));
    EXPECT_EQ((*selection.getArray())[1], valueOf(itemAt(*tree, 1)));

    widget.selected.clear();
    widget.uiElementInvalidateProperty(kWzProperty_Selection);
    EXPECT_TRUE(get(*tree, kWzProperty_Selection).isNull());
}

TEST_F(TreeViewElementTest, PreferredHeightCountsTheTopLevelRowsOnly) {
    ElementBase* tree = make("TreeView", {array({"a", "b", "c", "d", "e"})});
    for (int i = 0; i < 5; ++i)
        add(itemAt(*tree, i), {QvCore::Variant("item")});
    unsigned width = 0, height = 0;
    tree->getPreferredSize(width, height);
    EXPECT_EQ(width, 80u);
    EXPECT_EQ(height, 100u); // five rows of the default 20
}

} // namespace
} // namespace Trelis
