// OstrelGroupTest.cpp: the group adapter in a dialog on the window double: its sizes, where its
// children's controls go, and the drawing of its background.
#include "widgets/OstrelGroup.h"

#include "ContainerFixture.h"
#include "graphics/UIBrush.h"
#include "support/RuntimeErrorCode.h"

#include <gtest/gtest.h>

namespace Trelis {

namespace {

class Group : public ContainerFixture {
protected:
    OstrelGroup& make() {
        run("var group = dialog.add('group'); var inner = group.add('button', undefined, 'In');");
        return widgetOf<OstrelGroup>("group");
    }
    static moxui::ui::UI_SubView& view(OstrelGroup& widget) {
        return *static_cast<moxui::ui::UI_SubView*>(widget.getFrameworkControl());
    }
};

} // namespace

TEST_F(Group, PreferredSizeIsTheViewsSizeWithTwoMoreInHeightAndTheFrameAddsFourByTwo) {
    struct Case {
        float width, height;
        unsigned preferredWidth, preferredHeight;
        unsigned frameWidth, frameHeight; // for a content of the view's size, truncated
    };
    // clang-format off
    const Case kCases[] = {
        {0,     0,     0,   2,   4,   2},
        {120.6f, 40.2f, 120, 42, 124, 42},
        {100,   50,    100, 52,  104, 52},
        {9.9f,  0.99f, 9,   2,   13,  2},
    };
    // clang-format on
    OstrelGroup& widget = make();
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        view(widget).UI_SetLocalRectF({3, 4, c.width, c.height});
        unsigned width = 0, height = 0;
        widget.getPreferredSize(width, height);
        EXPECT_EQ(width, c.preferredWidth);
        EXPECT_EQ(height, c.preferredHeight);
        widget.getFrameSize(static_cast<unsigned>(c.width), static_cast<unsigned>(c.height), width,
                            height);
        EXPECT_EQ(width, c.frameWidth);
        EXPECT_EQ(height, c.frameHeight);
    }
}

TEST_F(Group, ChildrenGoIntoTheGroupsViewAndNotIntoTheWindow) {
    OstrelGroup& widget = make();
    auto* inner =
        static_cast<moxui::ui::UI_Node*>(elementOf("inner")->getWidget()->getFrameworkControl());
    EXPECT_EQ(inner->UI_GetParentNode(), &view(widget));
    EXPECT_TRUE(view(widget).UI_IsShown());
}

TEST_F(Group, TheBackgroundIsFilledOnlyWithoutAScriptDrawAndWithABrush) {
    OstrelGroup& widget = make();
    view(widget).UI_SetLocalRectF({5, 6, 30, 20});
    // Nothing to paint: the host draws the view.
    EXPECT_FALSE(customDraw(view(widget)));
    EXPECT_TRUE(drawn().empty());

    const int invalidated = view(widget).GetInvalidateCount();
    UIBrush* red = factory().newBrush(QvCore::Array{0, QvCore::Array{1.0, 0.0, 0.0, 1.0}});
    widget.getGState().setBackgroundColor(red, true);
    red->release();
    EXPECT_EQ(view(widget).GetInvalidateCount(), invalidated + 1); // redrawn at once
    EXPECT_FALSE(customDraw(view(widget)));
    ASSERT_EQ(drawn().size(), 1u);
    EXPECT_EQ(drawing.GetOps()[0].kind, inkrig::DrawOp::kFillRect);
    EXPECT_EQ(drawn()[0], "fillRect 5,6 30x20 rgba(1,0,0,1)");

    // A brush without a colour of its own fills with opaque black.
    UIBrush* themed = factory().newBrush(267);
    widget.getGState().setBackgroundColor(themed, true);
    themed->release();
    EXPECT_FALSE(customDraw(view(widget)));
    ASSERT_EQ(drawn().size(), 1u);
    EXPECT_EQ(drawn()[0], "fillRect 5,6 30x20 rgba(0,0,0,1)");

    // The script's onDraw draws instead.
    run("group.onDraw = function () {};");
    EXPECT_TRUE(customDraw(view(widget)));
    EXPECT_TRUE(drawn().empty());
    // A child's node is not the group's to draw.
    auto* inner =
        static_cast<moxui::ui::UI_Node*>(elementOf("inner")->getWidget()->getFrameworkControl());
    EXPECT_FALSE(widget.handleCustomDraw(inner, nullptr));
}

TEST_F(Group, OnlyAHostSubViewCanBeWrapped) {
    make();
    ElementBase& element = *elementOf("group");
    boost::intrusive_ptr<moxui::ui::UI_SubView> subView(new moxui::ui::UI_SubView);
    UIWidget* wrapped = OstrelGroup::newWidget(element, subView.get());
    EXPECT_EQ(wrapped->getFrameworkControl(), subView.get());
    delete wrapped;
    boost::intrusive_ptr<moxui::ui::UI_Node> node(new moxui::ui::UI_Node);
    EXPECT_EQ(codeOf([&] { delete OstrelGroup::newWidget(element, node.get()); }), -33);
}

} // namespace Trelis
