// ListBoxPropertiesTest.cpp: revealItem of list boxes, by index, item or text.
#include "elements/ListBoxProperties.h"

#include "ListFixture.h"
#include "model/PropertyIds.h"

#include <vector>

namespace Trelis {
namespace {

using ListBoxPropertiesTest = ListFixture;

TEST_F(ListBoxPropertiesTest, RevealItemScrollsTheNamedItemIntoView) {
    ElementBase* list = make("ListBox", {array({"a", "b", "c"})});
    ElementBase* other = make("ListBox", {array({"z"})});
    const auto valueOf = [](ElementBase& element) {
        return QvCore::Variant(static_cast<QvCore::LiveObject*>(&element));
    };
    struct RevealCase {
        const char* what;
        QvCore::Array args;
        int code;
        int revealed; // index, -1 for none
    };
    // clang-format off: one row per line
    const RevealCase kCases[] = {
        {"an index", {QvCore::Variant(1)}, 0, 1},
        {"an item", {valueOf(itemAt(*list, 2))}, 0, 2},
        {"a text", {QvCore::Variant("a")}, 0, 0},
        {"an index out of range", {QvCore::Variant(3)}, 41, -1},
        {"an unknown text", {QvCore::Variant("A")}, 19, -1},
        {"an item of another list", {valueOf(itemAt(*other, 0))}, 19, -1},
        {"nothing", {}, 20, -1},
    };
    // clang-format on
    EXPECT_EQ(call(*list, kWzProperty_RevealItem, {QvCore::Variant(0)}), -33); // no widget yet
    TestListWidget& widget = showList(*list);
    for (const RevealCase& c : kCases) {
        SCOPED_TRACE(c.what);
        widget.revealed.clear();
        EXPECT_EQ(call(*list, kWzProperty_RevealItem, c.args), c.code);
        const std::vector<const UIWidget*> expected =
            c.revealed < 0 ? std::vector<const UIWidget*>{}
                           : std::vector<const UIWidget*>{itemAt(*list, c.revealed).getWidget()};
        EXPECT_EQ(widget.revealed, expected);
    }
}

} // namespace
} // namespace Trelis
