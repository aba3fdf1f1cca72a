// ListItemElementTest.cpp: list items by list and type word, their sub-items, kind changes
// through `type`, the names an item knows, and the release of item widgets.
#include "elements/ListItemElement.h"

#include "ListFixture.h"
#include "elements/ListItemSubItem.h"
#include "model/ListNodeProperties.h"
#include "model/PropertyIds.h"
#include "qvcore/LivePropertyManager.h"

#include <algorithm>
#include <string>

namespace Trelis {
namespace {

using ListItemElementTest = ListFixture;

TEST_F(ListItemElementTest, TheTypeWordAndTheListGiveTheKinds) {
    struct KindCase {
        const char* list;
        const char* type;
        int code;
        ListItemElement::ItemKind itemKind;
        ListItemElement::ListKind listKind;
    };
    using Item = ListItemElement;
    // clang-format off: one row per line
    const KindCase kCases[] = {
        {"ListBox", "item", 0, Item::kPlainItem, Item::kInListBox},
        {"ListBox", "separator", 502, Item::kPlainItem, Item::kInListBox},
        {"DropDownList", "separator", 0, Item::kSeparator, Item::kInDropDownList},
        {"DropDownList", "node", 502, Item::kPlainItem, Item::kInListBox},
        {"TreeView", "node", 0, Item::kNode, Item::kInTree},
        {"TreeView", "item", 0, Item::kPlainItem, Item::kInTree},
        {"TreeView", "separator", 502, Item::kPlainItem, Item::kInListBox},
    };
    // clang-format on
    for (const KindCase& c : kCases) {
        SCOPED_TRACE(std::string(c.list) + " " + c.type);
        ElementBase* list = make(c.list);
        ListItemElement* item = add(*list, {QvCore::Variant(c.type), QvCore::Variant("-")});
        EXPECT_EQ(lastCode, c.code);
        if (c.code != 0) continue;
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getItemKind(), c.itemKind);
        EXPECT_EQ(item->getListKind(), c.listKind);
        EXPECT_EQ(get(*item, kWzProperty_Text), QvCore::Variant("-"));
        EXPECT_EQ(item->getAttributes(), c.itemKind == Item::kNode ? 0x50u : 0x40u);
    }
}

TEST_F(ListItemElementTest, PlainItemsOfAListBoxHaveOneSubItemPerExtraColumn) {
    ElementBase* threeColumns =
        make("ListBox", {QvCore::Variant(), properties({{"numberOfColumns", QvCore::Variant(3)}})});
    ListItemElement* item = add(*threeColumns, {QvCore::Variant("item")});
    ASSERT_EQ(item->getSubItems().length(), 2);
    for (int i = 0; i < 2; ++i) {
        auto* subItem = static_cast<ListItemSubItem*>(item->getSubItems()[i].getLiveObject());
        EXPECT_EQ(subItem->getIndex(), i);
        EXPECT_EQ(get(*subItem, kWzProperty_Parent).getLiveObject(), item);
    }
    EXPECT_EQ(add(*make("ListBox"), {QvCore::Variant("item")})->getSubItems().length(), 0);
    ListItemElement* node = add(*make("TreeView"), {QvCore::Variant("node")});
    EXPECT_EQ(node->getSubItems().length(), 0);
    EXPECT_EQ(add(*node, {QvCore::Variant("item")})->getSubItems().length(), 0);
}

TEST_F(ListItemElementTest, NodesTakeItemsAndNodesAndPlainItemsHaveNoAdd) {
    ListItemElement* node = add(*make("TreeView"), {QvCore::Variant("node")});
    ListItemElement* inner = add(*node, {QvCore::Variant("node"), QvCore::Variant("inner")});
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getListKind(), ListItemElement::kInTree);
    ListItemElement* leaf = add(*inner, {QvCore::Variant("item"), QvCore::Variant("leaf")});
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(add(*inner, {QvCore::Variant("separator")}), nullptr);
    EXPECT_EQ(lastCode, 502);
    EXPECT_EQ(add(*leaf, {QvCore::Variant("item")}), nullptr);
    EXPECT_EQ(lastCode, 24); // no such method
}

TEST_F(ListItemElementTest, TheInsertIndexIsWhereTheItemWasAskedToGo) {
    ElementBase* list = make("ListBox", {array({"a", "b"})});
    EXPECT_EQ(itemAt(*list, 0).getInsertIndex(), -1);
    ListItemElement* first =
        add(*list, {QvCore::Variant("item"), QvCore::Variant("first"), QvCore::Variant(0)});
    EXPECT_EQ(first->getInsertIndex(), 0);
    ListItemElement* late =
        add(*list, {QvCore::Variant("item"), QvCore::Variant("late"), QvCore::Variant(9)});
    EXPECT_EQ(late->getInsertIndex(), -1); // past the end: at the end
    // A resource specification fills the item; the further arguments are not read.
    ListItemElement* described = add(*list, {QvCore::Variant("item { text: 'r', checked: true }"),
                                             QvCore::Variant("ignored"), QvCore::Variant(0)});
    ASSERT_NE(described, nullptr) << error.getText().toUTF8();
    EXPECT_EQ(described->getInsertIndex(), -1);
    EXPECT_EQ(get(*described, kWzProperty_Checked), QvCore::Variant(true));
    EXPECT_EQ(texts(*list), "first a b late r");
}

TEST_F(ListItemElementTest, RemovingANodeRemovesTheItemsBelowIt) {
    ElementBase* tree = make("TreeView", {array({"a", "b"})});
    ListItemElement* inner = add(itemAt(*tree, 0), {QvCore::Variant("node")});
    ListItemElement* leaf = add(*inner, {QvCore::Variant("item")});
    const QvCore::Variant held(static_cast<QvCore::LiveObject*>(leaf)); // as a script would
    showList(*tree);
    ASSERT_EQ(call(*tree, kWzProperty_Remove, {QvCore::Variant(0)}), 0);
    EXPECT_FALSE(leaf->isValid());
    EXPECT_FALSE(leaf->hasWidget());
    EXPECT_EQ(texts(*tree), "b");
}

TEST_F(ListItemElementTest, WritingTheTypeChangesTheKindAsTheListAllows) {
    ElementBase* tree = make("TreeView");
    ListItemElement* item = add(*tree, {QvCore::Variant("item")});
    ASSERT_EQ(put(*item, kWzProperty_Type, QvCore::Variant("node")), 0);
    EXPECT_EQ(item->getItemKind(), ListItemElement::kNode);
    EXPECT_EQ(item->getAttributes(), 0x50u);
    EXPECT_NE(add(*item, {QvCore::Variant("item")}), nullptr);

    ASSERT_EQ(put(*item, kWzProperty_Type, QvCore::Variant("item")), 0);
    EXPECT_EQ(item->getItemKind(), ListItemElement::kPlainItem);
    EXPECT_EQ(item->getAttributes(), 0x50u); // the node bit stays
    EXPECT_EQ(add(*item, {QvCore::Variant("item")}), nullptr);
    EXPECT_EQ(lastCode, 24);

    EXPECT_EQ(put(*item, kWzProperty_Type, QvCore::Variant("separator")), 502);
    EXPECT_EQ(get(*item, kWzProperty_Type), QvCore::Variant("item"));
    EXPECT_EQ(put(*tree, kWzProperty_Type, QvCore::Variant("listbox")), 1); // lists keep theirs
}

TEST_F(ListItemElementTest, AnItemKnowsOnlyItsOwnNames) {
    struct NameCase {
        const char* name;
        bool known;
    };
    // clang-format off: one row per line
    const NameCase kCases[] = {
        {"text", true},     {"enabled", true},     {"properties", true},
        {"parent", true},   {"type", true},        {"image", true},
        {"icon", true},     {"checked", true},     {"selected", true},
        {"subItems", true}, {"characters", false}, {"justify", false},
        {"helpTip", false}, {"alignment", false},  {"children", false},
        {"indent", false},  {"window", false},     {"layoutDirection", false},
    };
    // clang-format on
    ListItemElement* item = add(*make("ListBox"), {QvCore::Variant("item")});
    for (const NameCase& c : kCases) {
        SCOPED_TRACE(c.name);
        QvCore::Variant value;
        EXPECT_EQ(item->get(QvCore::String(c.name), value) == 0, c.known);
    }
    std::vector<std::uint32_t> ids;
    item->enumerate(ids, QvCore::kFlagSelectionMask | QvCore::kEnumDeclared);
    for (std::uint32_t hidden : {kWzProperty_Characters, kWzProperty_HelpTip, kWzProperty_Window})
        EXPECT_EQ(std::count(ids.begin(), ids.end(), hidden), 0);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), kWzProperty_Text), 1);
}

TEST_F(ListItemElementTest, ReleasingANodesWidgetReleasesItsItemsWidgetsToo) {
    ElementBase* tree = make("TreeView", {array({"a"})});
    ListItemElement& node = itemAt(*tree, 0);
    ListItemElement* leaf = add(node, {QvCore::Variant("item")});
    TestListWidget& widget = showList(*tree);
    ASSERT_TRUE(leaf->hasWidget());
    widget.removeAllItems();
    EXPECT_FALSE(node.hasWidget());
    EXPECT_FALSE(leaf->hasWidget());
}

TEST_F(ListItemElementTest, ASubItemHeldAfterItsItemWentForgetsIt) {
    ElementBase* listBox =
        make("ListBox", {array({"a"}), properties({{"numberOfColumns", QvCore::Variant(2)}})});
    const QvCore::Variant held = itemAt(*listBox, 0).getSubItems()[0];
    auto& subItem =
        *static_cast<ElementBase*>(held.getLiveObject()->getAs(ElementBase::kInterfaceID));
    put(subItem, kWzProperty_Text, QvCore::Variant("kept"));
    ASSERT_EQ(call(*listBox, kWzProperty_RemoveAll, {}), 0);
    EXPECT_TRUE(get(subItem, kWzProperty_Parent).isNull());
    QvCore::Variant text;
    EXPECT_EQ(call(subItem, kWzProperty_ToString, {}, &text), 0);
    EXPECT_EQ(text, QvCore::Variant("kept"));
}

} // namespace
} // namespace Trelis
