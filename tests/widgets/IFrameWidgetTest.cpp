// IFrameWidgetTest.cpp: the widget base's defaults: host nodes handed in are released, every
// query answers null, and out values are left as they were.
#include "widgets/IFrameWidget.h"

#include "moxui/ui/UI_SubView.h"
#include "support/TestElements.h"
#include "support/ToolkitFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace Trelis {

namespace {

// A platform widget that takes part in nothing.
class PlainWidget : public IFrameWidget {
public:
    explicit PlainWidget(ElementBase& element) : IFrameWidget(element) {}
};

class WidgetBase : public ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        mElement = new BareElement("Button");
        mWidget = new PlainWidget(*mElement);
    }
    void TearDown() override {
        delete mWidget;
        mElement->release();
        ToolkitFixture::TearDown();
    }

    PlainWidget& widget() { return *mWidget; }

private:
    BareElement* mElement = nullptr;
    PlainWidget* mWidget = nullptr;
};

} // namespace

TEST_F(WidgetBase, ANodeHandedToAWidgetThatIsNoContainerIsReleased) {
    const IFrameWidget::NodeP node(new moxui::ui::UI_SubView);
    const IFrameWidget::TreeRowP row(new moxui::controls::UI_MultiColumnTreeRow);
    widget().ChildPushBack(node);
    widget().setRowCellText(row, "cell", 1);
    widget().setRowCellImage(row, nullptr, 1);
    EXPECT_EQ(node->UseCount(), 1);
    EXPECT_EQ(node->UI_GetParentNode(), nullptr);
    EXPECT_EQ(row->UseCount(), 1);
}

TEST_F(WidgetBase, QueriesAnswerNull) {
    struct Case {
        const char* name;
        std::function<bool()> isNull;
    };
    const Case kCases[] = {
        {"getHostTreeRow", [&] { return !widget().getHostTreeRow(); }},
        {"getHostListBoxItem", [&] { return !widget().getHostListBoxItem(); }},
        {"getHostRadioButton", [&] { return !widget().getHostRadioButton(); }},
        {"getHostTextButton", [&] { return !widget().getHostTextButton(); }},
        {"getItemCheckbox", [&] { return !widget().getItemCheckbox(); }},
        {"drawContext", [&] { return !widget().drawContext(); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.isNull());
    }
}

TEST_F(WidgetBase, CellImageLeavesTheOutValuesAsTheyWere) {
    const IFrameWidget::StaticImageP held(new moxui::controls::UI_StaticImage);
    IFrameWidget::StaticImageP image = held;
    int width = 3;
    int height = 4;
    widget().getCellImage(0, image, width, height);
    EXPECT_EQ(image, held);
    EXPECT_EQ(held->UseCount(), 2);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 4);
}

} // namespace Trelis
