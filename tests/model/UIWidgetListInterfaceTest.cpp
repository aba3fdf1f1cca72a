// UIWidgetListInterfaceTest.cpp: the register of item widgets with their indexes, the enabled
// state, and the operations that only a platform list provides.
#include "model/UIWidgetListInterface.h"

#include "model/PropertyIds.h"
#include "model/UIWidgetListItemInterface.h"
#include "support/RuntimeErrorCode.h"
#include "support/TestListWidgets.h"
#include "support/ToolkitFixture.h"

#include <functional>

namespace Trelis {
namespace {

// A list element with a list widget, and items whose widgets register with it.
class ListInterfaceTest : public ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        newList();
    }
    void TearDown() override {
        list->release();
        ToolkitFixture::TearDown();
    }
    void newList() {
        if (list) list->release();
        list = new TestElement("ListBox");
        listWidget = new TestListWidget(*list);
        list->attachWidget(listWidget);
    }
    // An item added to the list whose widget joins the list at index.
    TestListItemWidget& addItem(int index) {
        TestElement* item = list->addTestChild("ListItem");
        auto* widget = new TestListItemWidget(*item);
        item->attachWidget(widget);
        if (index != widget->getIndex()) {
            listWidget->removeItem(*widget, false);
            widget->setIndex(index);
            listWidget->addItem(*widget, index);
        }
        return *widget;
    }
    std::vector<int> indexes() const {
        std::vector<int> result;
        for (int i = 0; i < listWidget->length(); ++i)
            result.push_back(static_cast<TestListItemWidget*>(listWidget->getChild(i))->getIndex());
        return result;
    }

    TestElement* list = nullptr;
    TestListWidget* listWidget = nullptr;
};

TEST_F(ListInterfaceTest, AddingInTheMiddleMovesTheLaterItemsUp) {
    addItem(0);
    addItem(1);
    addItem(2);
    TestListItemWidget& inserted = addItem(1);
    EXPECT_EQ(indexes(), (std::vector<int>{0, 2, 3, 1}));
    EXPECT_EQ(listWidget->getChild(3), &inserted);
    EXPECT_EQ(listWidget->getChild(4), nullptr);
}

TEST_F(ListInterfaceTest, RemovingMovesOnlyTheLaterItemsDown) {
    struct RemoveCase {
        const char* what;
        int removed; // position in the register; -1 for a widget that is not registered
        bool unknownIndex;
        std::vector<int> left;
    };
    // clang-format off
    const RemoveCase kCases[] = {
        {"the last", 2, false, {0, 1}},
        {"the first", 0, false, {0, 1}},
        {"the middle", 1, false, {0, 1}},
        {"one with no index yet", 0, true, {1, 2}},
        {"one not in the list", -1, false, {0, 1, 2}},
    };
    // clang-format on
    for (const RemoveCase& c : kCases) {
        SCOPED_TRACE(c.what);
        newList();
        std::vector<TestListItemWidget*> items = {&addItem(0), &addItem(1), &addItem(2)};
        TestElement* stranger = list->addTestChild("ListItem");
        TestListItemWidget outside(*stranger);
        listWidget->removeItem(outside, false); // it joined on construction; now it is outside
        const std::size_t removals = listWidget->removedFlags.size();
        if (c.unknownIndex) items[0]->setIndex(-1);
        listWidget->removeItem(c.removed < 0 ? outside : *items[c.removed], true);
        EXPECT_EQ(indexes(), c.left);
        EXPECT_EQ(listWidget->removedFlags.size(), removals + (c.removed < 0 ? 0 : 1));
    }
}

TEST_F(ListInterfaceTest, RemoveAllLetsEveryItemReleaseItsWidget) {
    addItem(0);
    addItem(1);
    listWidget->removeAllItems();
    for (ElementBase* item : list->getChildren())
        EXPECT_FALSE(item->hasWidget());
}

TEST_F(ListInterfaceTest, AnItemIsEnabledUntilItsEnabledStateIsSet) {
    TestElement* item = list->addTestChild("ListItem");
    EXPECT_TRUE(listWidget->itemGetEnabled(*item));
    item->put(kWzProperty_Enabled, QvCore::Variant(false));
    EXPECT_FALSE(listWidget->itemGetEnabled(*item));
}

TEST_F(ListInterfaceTest, OnlyAPlatformListProvidesSizesSelectionColumnsAndItemState) {
    UIWidgetListInterface bare;
    TestElement* item = list->addTestChild("ListItem");
    unsigned w = 0, h = 0;
    QvCore::TISimpleArray<QvCore::LiveObject> items;
    const std::function<void()> kOperations[] = {
        [&] { bare.getItemSize(w, h); },         [&] { bare.setItemSize(1, 1); },
        [&] { bare.getSelectedItems(items); },   [&] { bare.setSelectedItems(items); },
        [&] { bare.setColumnTitle(0, "A"); },    [&] { bare.setColumnWidth(0, 1); },
        [&] { bare.setColumnVisible(0, true); }, [&] { bare.newItemGState(*listWidget); },
        [&] { bare.revealItem(*listWidget); },   [&] { bare.itemGetPreferredSize(*item, w, h); },
        [&] { bare.itemGetChecked(*item); },     [&] { bare.itemSetExpanded(*item, true); },
        [&] { bare.itemGetText(*item); },        [&] { bare.itemSetEnabled(*item, true); },
        [&] { bare.itemInvalidate(*item); },
    };
    for (std::size_t i = 0; i < std::size(kOperations); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(codeOf(kOperations[i]), -36);
    }
}

// ---- The list-item interface ----

TEST_F(ListInterfaceTest, AnItemWithoutDelegateGoesToItsList) {
    TestListItemWidget& item = addItem(0);
    item.setChecked(true);
    EXPECT_TRUE(item.getChecked());
    EXPECT_TRUE(listWidget->checked[&item.getElement()]);
    // The base redraws the item and ignores the text.
    item.UIWidgetListItemInterface::subItemSetText(item.getElement(), "ignored");
    EXPECT_EQ(listWidget->invalidated, std::vector<ElementBase*>{&item.getElement()});
}

TEST_F(ListInterfaceTest, AnItemWithDelegateAnswersFromTheDelegate) {
    TestListItemWidget& item = addItem(0);
    TestListItemWidget& other = addItem(1);
    item.initListItemInterfaceDelegation(other);
    EXPECT_EQ(item.getDelegateListItemInterface(), &other);
    EXPECT_EQ(item.getIndex(), 1);
    item.setIndex(7);
    EXPECT_EQ(other.getIndex(), 7);
    item.initListItemInterfaceDelegation(*listWidget); // no list-item interface: none again
    EXPECT_EQ(item.getDelegateListItemInterface(), nullptr);
}

TEST_F(ListInterfaceTest, AnItemOfAListWithoutListInterfaceFailsAsNotProvided) {
    TestElement* plain = new TestElement("Panel");
    plain->attachWidget(new RecordingWidget(*plain));
    TestElement* item = plain->addTestChild("ListItem");
    UIWidgetListItemInterface orphan(*item);
    EXPECT_EQ(codeOf([&] { orphan.getSelected(); }), -36);
    EXPECT_EQ(codeOf([&] { orphan.setExpanded(true); }), -36);
    EXPECT_EQ(orphan.getIndex(), -1);
    plain->release();
}

} // namespace
} // namespace Trelis
