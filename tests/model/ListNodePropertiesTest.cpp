// ListNodePropertiesTest.cpp: add, find, remove and removeAll of a list's items, with their
// errors and indexes, on test elements.
#include "model/ListNodeProperties.h"

#include "model/PropertyIds.h"
#include "qvcore/Error.h"
#include "support/TestListWidgets.h"
#include "support/ToolkitFixture.h"

#include <string>

namespace Trelis {
namespace {

// A list of test elements that also carries the node members, and the item kind "item".
class ListNodePropertiesTest : public ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        auto* prototype =
            new TestElement("ListItem", "item", 0, nullptr, "", TestListItemWidget::newWidget);
        ElementBase::registerClass("ListItem", prototype);
        ElementBase::registerType("item", "ListItem", nullptr, nullptr);
        prototype->release(); // the registries hold it
        list = new TestElement("ListBox", "", ListNodeProperties::kAttrHoldsItems);
        list->addComponent(&node);
    }
    void TearDown() override {
        list->removeComponent(&node);
        list->release();
        ToolkitFixture::TearDown();
    }

    int call(std::uint32_t id, QvCore::Array args, QvCore::Variant* result = nullptr) {
        QvCore::Variant ignored;
        return list->call(id, args, result ? *result : ignored, &error);
    }
    // Items with the texts, in order.
    void addItems(std::initializer_list<const char*> texts) {
        for (const char* text : texts) {
            QvCore::Variant item;
            ASSERT_EQ(call(kWzProperty_Add, {QvCore::Variant("item")}, &item), 0);
            item.getLiveObject()->put(kWzProperty_Text, QvCore::Variant(text));
        }
    }
    std::string texts() const {
        std::string result;
        for (ElementBase* item : list->getChildren()) {
            QvCore::Variant text;
            item->get(kWzProperty_Text, text);
            result += (result.empty() ? "" : " ") + text.toString().toUTF8();
        }
        return result;
    }

    struct StaticNode : ListNodeProperties {
        void release() override {} // lives on the fixture
    };
    StaticNode node;
    TestElement* list = nullptr;
    QvCore::Error error;
};

TEST_F(ListNodePropertiesTest, AddPutsTheItemAtItsIndexOrAtTheEnd) {
    struct AddCase {
        const char* what;
        QvCore::Variant index;
        const char* texts;
    };
    // clang-format off
    const AddCase kCases[] = {
        {"no index", QvCore::Variant(), "a b c new"},
        {"first", QvCore::Variant(0), "new a b c"},
        {"past the end", QvCore::Variant(9), "a b c new"},
    };
    // clang-format on
    for (const AddCase& c : kCases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(call(kWzProperty_RemoveAll, {}), 0);
        addItems({"a", "b", "c"});
        QvCore::Variant item;
        ASSERT_EQ(
            call(kWzProperty_Add, {QvCore::Variant("item"), QvCore::Variant(), c.index}, &item), 0);
        item.getLiveObject()->put(kWzProperty_Text, QvCore::Variant("new"));
        EXPECT_EQ(texts(), c.texts);
    }
}

TEST_F(ListNodePropertiesTest, AddRefusesWhatNoListTakes) {
    struct AddErrorCase {
        const char* what;
        QvCore::Array args;
        int code;
    };
    // clang-format off
    const AddErrorCase kCases[] = {
        {"no type", {}, 504},
        {"unknown type", {QvCore::Variant("button")}, 502},
        {"negative index", {QvCore::Variant("item"), QvCore::Variant(), QvCore::Variant(-1)}, 41},
    };
    // clang-format on
    for (const AddErrorCase& c : kCases) {
        SCOPED_TRACE(c.what);
        QvCore::Variant item;
        EXPECT_EQ(call(kWzProperty_Add, c.args, &item), c.code);
        EXPECT_TRUE(item.isUndefined());
    }
    EXPECT_FALSE(list->hasChildren());
    TestElement plain("Panel");
    plain.addComponent(&node);
    QvCore::Variant ignored;
    EXPECT_EQ(plain.call(kWzProperty_Add, {QvCore::Variant("item")}, ignored), 1);
    plain.removeComponent(&node);
}

TEST_F(ListNodePropertiesTest, FindMatchesTheExactTextOfADirectItem) {
    addItems({"Apple", "pear"});
    struct FindCase {
        const char* text;
        int found; // index, -1 for null
    };
    const FindCase kCases[] = {{"pear", 1}, {"apple", -1}, {"Apple", 0}, {"", -1}};
    for (const FindCase& c : kCases) {
        SCOPED_TRACE(c.text);
        QvCore::Variant result;
        ASSERT_EQ(call(kWzProperty_Find, {QvCore::Variant(c.text)}, &result), 0);
        if (c.found < 0)
            EXPECT_TRUE(result.isNull());
        else
            EXPECT_EQ(result.getLiveObject(), list->getChildren()[c.found]);
    }
    EXPECT_EQ(call(kWzProperty_Find, {}), 20);
}

TEST_F(ListNodePropertiesTest, RemoveTakesAnIndexAnItemOrAText) {
    struct RemoveCase {
        const char* what;
        int code;
        const char* left;
    };
    // clang-format off
    const RemoveCase kCases[] = {
        {"index", 0, "b c"},          {"item", 0, "a c"},         {"text", 0, "a b"},
        {"unknown text", 0, "a b c"}, {"bad index", 41, "a b c"}, {"stranger", 19, "a b c"},
    };
    // clang-format on
    TestElement stranger("ListItem");
    for (const RemoveCase& c : kCases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(call(kWzProperty_RemoveAll, {}), 0);
        addItems({"a", "b", "c"});
        const std::string what = c.what;
        QvCore::Variant target;
        if (what == "index") target = QvCore::Variant(0);
        if (what == "item") target = QvCore::Variant(list->getChildren()[1]);
        if (what == "text") target = QvCore::Variant("c");
        if (what == "unknown text") target = QvCore::Variant("z");
        if (what == "bad index") target = QvCore::Variant(3);
        if (what == "stranger") target = QvCore::Variant(&stranger);
        EXPECT_EQ(call(kWzProperty_Remove, {target}), c.code);
        EXPECT_EQ(texts(), c.left);
    }
    EXPECT_EQ(call(kWzProperty_Remove, {}), 20);
}

TEST_F(ListNodePropertiesTest, RemovingAnItemTakesItsWidgetOutOfTheListWidget) {
    auto* listWidget = new TestListWidget(*list);
    list->attachWidget(listWidget);
    addItems({"a", "b"});
    ASSERT_EQ(listWidget->length(), 2);
    ASSERT_EQ(call(kWzProperty_Remove, {QvCore::Variant(0)}), 0);
    EXPECT_EQ(listWidget->length(), 1);
    EXPECT_EQ(listWidget->removedFlags, std::vector<bool>{true});
    ASSERT_EQ(call(kWzProperty_RemoveAll, {}), 0);
    EXPECT_EQ(listWidget->length(), 0);
    EXPECT_EQ(call(kWzProperty_RemoveAll, {}), 0); // an empty list
}

TEST_F(ListNodePropertiesTest, ItemsAreTheChildren) {
    addItems({"a"});
    QvCore::Variant items;
    ASSERT_EQ(list->get(kWzProperty_Items, items), 0);
    QvCore::Variant first;
    ASSERT_TRUE(items.isLiveObject());
    items.getLiveObject()->get(QvCore::String("length"), first);
    EXPECT_EQ(first.toNumber(), 1);
}

} // namespace
} // namespace Trelis
