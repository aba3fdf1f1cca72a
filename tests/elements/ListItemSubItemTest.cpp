// ListItemSubItemTest.cpp: a sub-item's text and image shown by its item's widget, and its text
// form.
#include "elements/ListItemSubItem.h"

#include "ListFixture.h"
#include "model/PropertyIds.h"

#include <string>
#include <vector>

namespace Trelis {
namespace {

class ListItemSubItemTest : public ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        listBox =
            make("ListBox", {array({"a"}), properties({{"numberOfColumns", QvCore::Variant(2)}})});
        subItem =
            static_cast<ListItemSubItem*>(itemAt(*listBox, 0).getSubItems()[0].getLiveObject());
    }
    QvCore::Variant toString() {
        QvCore::Variant text;
        EXPECT_EQ(call(*subItem, kWzProperty_ToString, {}, &text), 0);
        return text;
    }
    ElementBase* listBox = nullptr;
    ListItemSubItem* subItem = nullptr;
};

TEST_F(ListItemSubItemTest, TextAndImageAreShownByTheItemsWidget) {
    put(*subItem, kWzProperty_Text, QvCore::Variant("before")); // no widget: only kept
    TestListWidget& widget = showList(*listBox);
    TestListItemWidget& itemWidget = itemWidgetOf(itemAt(*listBox, 0));
    ASSERT_EQ(put(*subItem, kWzProperty_Text, QvCore::Variant("12 KB")), 0);
    EXPECT_EQ(itemWidget.subItemTexts, std::vector<std::string>{"12 KB"});
    ASSERT_EQ(put(*subItem, kWzProperty_Icon, QvCore::Variant("SystemFolder")), 0);
    EXPECT_EQ(itemWidget.subItemImages, 1);
    EXPECT_TRUE(widget.invalidated.empty()); // the widget took both itself
}

TEST_F(ListItemSubItemTest, TheTextFormIsTheTextOrElseTheImage) {
    EXPECT_EQ(toString(), QvCore::Variant(""));
    ASSERT_EQ(put(*subItem, kWzProperty_Icon, QvCore::Variant("SystemFolder")), 0);
    QvCore::Variant image = get(*subItem, kWzProperty_Icon);
    EXPECT_EQ(toString(), QvCore::Variant(image.toString()));
    ASSERT_EQ(put(*subItem, kWzProperty_Text, QvCore::Variant("12 KB")), 0);
    EXPECT_EQ(toString(), QvCore::Variant("12 KB"));
}

} // namespace
} // namespace Trelis
