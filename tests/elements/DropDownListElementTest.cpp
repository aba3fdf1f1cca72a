// DropDownListElementTest.cpp: drop-down lists with separators from "-", their title, and the
// preferred size of their one row.
#include "elements/DropDownListElement.h"

#include "ListFixture.h"
#include "layout/AlignmentValues.h"
#include "layout/TitleLayout.h"
#include "model/PropertyIds.h"

namespace Trelis {
namespace {

using DropDownListElementTest = ListFixture;

// Items from the creation properties come before those of the array argument: the single "-" is
// child 0 and "One", "-", "Two", 5 follow as children 1 to 4. The number 5 becomes an item with
// the text "5".
TEST_F(DropDownListElementTest, ADashMakesASeparatorAndOtherValuesItems) {
    ElementBase* list = make(
        "DropDownList", {array({"One", "-", "Two", 5}), properties({{"items", array({"-"})}})});
    ASSERT_EQ(list->getChildren().length(), 5);
    const ListItemElement::ItemKind kKinds[] = {
        ListItemElement::kSeparator, ListItemElement::kPlainItem, ListItemElement::kSeparator,
        ListItemElement::kPlainItem, ListItemElement::kPlainItem};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(itemAt(*list, i).getItemKind(), kKinds[i]);
        EXPECT_EQ(itemAt(*list, i).getListKind(), ListItemElement::kInDropDownList);
    }
    EXPECT_EQ(texts(*list), "- One - Two 5");
    EXPECT_TRUE(list->getCreationFlags() & ListElementBase::kCreatedWithItems);
}

TEST_F(DropDownListElementTest, TheTitleGoesBeforeTheListCentred) {
    ElementBase* list = make("DropDownList");
    // Writing the text of a drop-down list sets its title, so the next line reads the same value
    // back under the other name.
    ASSERT_EQ(put(*list, kWzProperty_Text, QvCore::Variant("Size:")), 0);
    EXPECT_EQ(get(*list, kWzProperty_Title), QvCore::Variant("Size:"));
    QvCore::Variant layout = get(*list, kWzProperty_TitleLayout);
    // Checked with ASSERT because the next statement dereferences the live object, which a value
    // of another kind would not supply.
    ASSERT_TRUE(layout.isLiveObject());
    const auto* title =
        static_cast<const TitleLayout*>(layout.getLiveObject()->getAs(TitleLayout::kInterfaceID));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getHAlign(), kAlignBefore);
    EXPECT_EQ(title->getVAlign(), kAlignCenter);
    EXPECT_EQ(title->getSpacing(), TitleLayout::kPlatformSpacing);
}

// The number of items does not multiply the height: five items still give 20, not 100. Once shown,
// the frame is added, 80 + 6 by 20 + 4 making 86 x 24. An empty shown list starts from the
// widget's size, 120 + 6 by 22 + 4, unless an item size is stored: 50 + 6 by 10 + 4 gives 56 x 14.
TEST_F(DropDownListElementTest, PreferredSizeIsOneRowWithinTheFrame) {
    struct SizeCase {
        const char* what;
        int items;
        bool shown;
        bool storedSize;
        unsigned width, height;
    };
    // Rows are 80 x 20 by the platform's default; the widget's own preferred size is 120 x 22
    // and its frame adds 6 x 4.
    // clang-format off: one row per line
    const SizeCase kCases[] = {
        {"five items", 5, false, false, 80, 20},
        {"five items, shown", 5, true, false, 86, 24},
        {"empty, shown", 0, true, false, 126, 26},
        {"empty, shown, with an item size", 0, true, true, 56, 14},
        {"empty", 0, false, false, 80, 20},
    };
    // clang-format on
    for (const SizeCase& c : kCases) {
        SCOPED_TRACE(c.what);
        ElementBase* list = make("DropDownList");
        for (int i = 0; i < c.items; ++i)
            add(*list, {QvCore::Variant("item")});
        if (c.storedSize) put(*list, kWzProperty_ItemSize, array({50, 10}));
        // A list that is not shown has no frame to add, which is why the empty, hidden row stays
        // at the plain 80 x 20.
        if (c.shown) {
            TestListWidget& widget = showList(*list);
            widget.frameWidth = 6;
            widget.frameHeight = 4;
        }
        unsigned width = 0, height = 0;
        list->getPreferredSize(width, height);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
}

} // namespace
} // namespace Trelis
