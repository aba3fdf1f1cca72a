// OstrelCustomTest.cpp: the custom element adapter: the host control of each type, what the
// script's onDraw records, the image child and the picture of each host state, cell images.
#include "widgets/OstrelCustom.h"

#include "PaletteFixture.h"
#include "model/ElementBase.h"
#include "moxui/controls/UI_TextButton.h"
#include "support/RuntimeErrorCode.h"

#include <gtest/gtest.h>

#include <string>

namespace Trelis {

namespace {

// Each test starts with a 150 by 150 customView as the script global `view`, and with a script
// function png() that makes images told apart by their size.
class Custom : public PaletteFixture {
protected:
    void SetUp() override {
        PaletteFixture::SetUp();
        // PNG data, one character per byte, of a square image of the side.
        run("function png(side) {"
            "  function be32(n) { return String.fromCharCode(0, 0, 0, n); }"
            "  return '\\u0089PNG\\r\\n\\u001a\\n' + be32(13) + 'IHDR' + be32(side) + be32(side) +"
            "         String.fromCharCode(8, 6, 0, 0, 0);"
            "}"
            "var view = palette.add('customView', [0, 0, 150, 150]);");
    }
    OstrelCustom& view() { return *dynamic_cast<OstrelCustom*>(widgetOf("view")); }
    // The image child: the view control's only child.
    moxui::controls::UI_StaticImage* imageChild() {
        auto* control = static_cast<moxui::ui::UI_Container*>(controlOf("view"));
        // Any count but one gives null, so a test that gets a pointer has also shown that no
        // second child was added.
        if (control->ChildCount() != 1) return nullptr;
        return dynamic_cast<moxui::controls::UI_StaticImage*>(control->ChildGet(0));
    }
};

// Joins the drawing steps in painting order with "; ", so that one string comparison checks both
// their number and their order.
std::string describe(const std::vector<inkrig::DrawOp>& ops) {
    std::string text;
    for (const inkrig::DrawOp& op : ops)
        text += (text.empty() ? "" : "; ") + inkrig::Describe(op);
    return text;
}

} // namespace

TEST_F(Custom, EachTypeSitsOnItsHostControlAndRecordsWhatItsScriptDraws) {
    struct Case {
        const char* type;
        OstrelCustom::Mode mode;
        bool button;
    };
    // clang-format off
    const Case kCases[] = {
        {"customView",         OstrelCustom::Mode::View,         false},
        {"customButton",       OstrelCustom::Mode::Button,       true},
        {"customBoundedValue", OstrelCustom::Mode::BoundedValue, false},
    };
    // clang-format on
    run("function draw() {"
        "  var g = this.graphics;"
        "  g.rectPath(1, 2, 30, 10);"
        "  g.fillPath(g.newBrush(g.BrushType.SOLID_COLOR, [1, 0, 0]));"
        "  g.drawString('Go', g.newPen(g.PenType.SOLID_COLOR, [0, 0, 0], 1), 4, 3);"
        "}");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.type);
        // Each round binds `drawn` to a new element, so the lookups by name below find the one
        // just added.
        run(("var drawn = palette.add('" + std::string(c.type) +
             "', [0, 0, 40, 20]); drawn.onDraw = draw;")
                .c_str());
        auto* widget = dynamic_cast<OstrelCustom*>(widgetOf("drawn"));
        ASSERT_TRUE(widget);
        EXPECT_EQ(widget->getMode(), c.mode);
        moxui::ui::UI_Node* control = controlOf("drawn");
        // The cast gives null for any other control type, so this demands a text button for
        // customButton and rejects one for the other two.
        EXPECT_EQ(dynamic_cast<moxui::controls::UI_TextButton*>(control) != nullptr, c.button);
        const std::string ops = describe(paintedOps(control));
        // Only parts of the text are looked for, so the exact segment count and string position
        // are left open.
        EXPECT_NE(ops.find("fillPath segments="), std::string::npos) << ops;
        EXPECT_NE(ops.find("drawString"), std::string::npos) << ops;
        EXPECT_NE(ops.find("\"Go\""), std::string::npos) << ops;
        EXPECT_EQ(ops.find("hostDraw"), std::string::npos) << "the script drew it: " << ops;
    }
    // `view` never got an onDraw, so it shows the opposite case: one host drawing step over its
    // full 150 by 150.
    EXPECT_EQ(describe(paintedOps(controlOf("view"))), "hostDraw 0,0 150x150")
        << "without onDraw the host draws the view";
}

TEST_F(Custom, TheImageChildDrawsThePictureOfTheHostState) {
    // The states' images are 16 (normal), 8 (disabled), 6 (pressed) and 4 (rollover) square.
    run("view.image = Trelis.newImage(png(16), png(8), png(6), png(4));");
    moxui::controls::UI_StaticImage* child = imageChild();
    ASSERT_TRUE(child);
    // 42 is (100 - 16) / 2, the margin that centres a 16-unit picture in the 100-unit child.
    EXPECT_EQ(describe(paintedOps(child)), "hostDraw 10,10 100x100; drawImage 42,42 16x16");
    EXPECT_EQ(paintedOps(child).at(1).imageWidth, 16);
    EXPECT_EQ(child->UI_GetLocalRectF().x, 10);

    // Bit 0x4 picks the disabled image, 0x1 the pressed one and 0x2 the rollover one. Combined
    // bits test the precedence: 0x5 is disabled and pressed and gives width 8, 0x3 is pressed and
    // rolled over and gives width 6.
    struct Case {
        unsigned flags;
        int width;
    };
    // Disabled wins over pressed, pressed over rollover.
    // clang-format off
    const Case kCases[] = {{0x0, 16}, {0x4, 8}, {0x5, 8}, {0x1, 6}, {0x3, 6}, {0x2, 4}};
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.flags);
        const inkrig::ImageP picture = child->SupplyPicture(*child, c.flags);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->GetWidth(), c.width);
    }

    // Here no flags are passed in: the state must reach the painted child from the element itself.
    run("view.enabled = false;");
    EXPECT_EQ(paintedOps(child).at(1).imageWidth, 8) << "a disabled element shows state 1";
}

TEST_F(Custom, ALaterImageReusesTheChildAndAMissingStateFallsBackToTheNormalImage) {
    run("view.image = Trelis.newImage(png(16));");
    moxui::controls::UI_StaticImage* first = imageChild();
    ASSERT_TRUE(first);
    // The child is shrunk to 5 by 5 first, so that a width of 100 afterwards proves that the
    // second image placed it again.
    first->UI_SetLocalRectF({0, 0, 5, 5});
    run("view.image = Trelis.newImage(png(12));");
    EXPECT_EQ(imageChild(), first) << "one child, whatever the number of images";
    EXPECT_EQ(first->UI_GetLocalRectF().width, 100) << "placed again";
    // The second image has no disabled variant. Width 12 shows that the fallback is the current
    // normal image and not the 16-wide one set before it.
    const inkrig::ImageP disabled = first->SupplyPicture(*first, 0x4);
    ASSERT_TRUE(disabled);
    EXPECT_EQ(disabled->GetWidth(), 12);
}

TEST_F(Custom, CellImagesAnswerColumnZeroOnly) {
    // The reference starts out non-null, since otherwise a call that did nothing would look the
    // same as one that cleared it.
    IFrameWidget::StaticImageP node(new moxui::controls::UI_StaticImage);
    int width = -1, height = -1;
    view().getCellImage(0, node, width, height);
    EXPECT_FALSE(node) << "no image: the reference is cleared";

    run("view.image = Trelis.newImage(png(16));");
    const IFrameWidget::StaticImageP before(new moxui::controls::UI_StaticImage);
    node = before;
    view().getCellImage(1, node, width, height);
    EXPECT_EQ(node, before);
    // The sizes are not reset between the calls, so -1 here also shows that the first call, made
    // without an image, left the width alone.
    EXPECT_EQ(width, -1);
    view().getCellImage(0, node, width, height);
    // Column 0 hands out the view's own image child, not a copy of it.
    EXPECT_EQ(node.get(), imageChild());
    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 16);
}

TEST_F(Custom, AWidgetForAHostViewIsRefused) {
    int host = 0;
    EXPECT_EQ(codeOf([&] { delete OstrelCustom::newWidget(*elementOf("view"), &host); }), -33);
}

} // namespace Trelis
