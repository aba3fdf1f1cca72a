// OstrelIconButtonTest.cpp: the icon button adapter: the picture drawn per host state at the
// normal picture's size, the title on the button and its label, sizes and bounds with the title,
// and what follows the button's state.
#include "widgets/OstrelIconButton.h"

#include "PictureFixture.h"
#include "model/ElementBase.h"
#include "support/RuntimeErrorCode.h"

#include "moxui/ui/InputRouter.h"

#include <gtest/gtest.h>

namespace Trelis {

namespace {

class IconButton : public PictureFixture {
protected:
    void TearDown() override {
        run("button = undefined;");
        PictureFixture::TearDown();
    }
    OstrelIconButton& make(const std::string& arguments) {
        run("var button = dialog.add('iconbutton', undefined, " + arguments + ");");
        ElementBase* element = elementOf("button");
        widget = element ? dynamic_cast<OstrelIconButton*>(element->getWidget()) : nullptr;
        EXPECT_TRUE(widget);
        return *widget;
    }
    moxui::controls::UI_PictureTextButton& control() {
        return static_cast<moxui::controls::UI_PictureTextButton&>(controlOf(*widget));
    }

    OstrelIconButton* widget = nullptr; // owned by the button
};

} // namespace

TEST_F(IconButton, EveryPictureStateIsDrawnAtTheNormalPicturesSize) {
    enum State { kDisabled = 1, kPressed = 2, kRollover = 4 };
    struct Case {
        const char* name;
        int states;
        int width; // of the picture supplied
        float scale;
    };
    // Normal 16 x 16, disabled 8 x 8, pressed 32 x 32, rollover 20 x 20; disabled comes first,
    // then pressed, then rollover.
    // clang-format off
    const Case kCases[] = {
        {"normal",            0,                               16, 1.0f},
        {"disabled",          kDisabled,                        8, 2.0f},
        {"pressed",           kPressed,                        32, 0.5f},
        {"rollover",          kRollover,                       20, 0.8f},
        {"pressed rollover",  kPressed | kRollover,            32, 0.5f},
        {"disabled, all",     kDisabled | kPressed | kRollover, 8, 2.0f},
    };
    // clang-format on
    make("Trelis.newImage(png(16, 16), png(8, 8), png(32, 32), png(20, 20)), {toggle: true}");
    widget->setBounds(QvCore::Rect{0, 0, 40, 30});
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        run(std::string("button.enabled = ") + (c.states & kDisabled ? "false" : "true") + ";" +
            "button.value = " + (c.states & kPressed ? "true" : "false") + ";");
        moxui::ui::InputRouter::MovePointer(c.states & kRollover ? &control() : nullptr, {1, 1});
        const std::vector<inkrig::DrawOp> images = paintImages(*widget);
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0].imageWidth, c.width);
        EXPECT_EQ(control().GetScaleX(), c.scale);
        EXPECT_EQ(control().GetScaleY(), c.scale);
        // Centred in the button at 16 x 16.
        EXPECT_EQ(images[0].rect, (moxui::ui::RectT<float>{12, 7, 16, 16}));
    }
}

TEST_F(IconButton, WithoutANormalHostImageToScaleToPicturesKeepTheirSize) {
    struct Case {
        const char* image;
        bool disabled; // the state shown
        int width;     // of the picture supplied
    };
    // clang-format off
    const Case kCases[] = {
        {"cut, png(8, 8)",         true,  8},  // the host cannot size the normal picture
        {"png(0, 0), png(8, 8)",   true,  8},  // nor a normal picture of no size
        {"png(16, 16)",            true,  16}, // no disabled picture: the normal one
        {"png(16, 16), png(8, 8)", false, 16},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.image);
        make(std::string("Trelis.newImage(") + c.image + ")");
        run(std::string("button.enabled = ") + (c.disabled ? "false" : "true") + ";");
        const std::vector<inkrig::DrawOp> images = paintImages(*widget);
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0].imageWidth, c.width);
        EXPECT_EQ(control().GetScaleX(), 1.0f);
        EXPECT_EQ(control().GetScaleY(), 1.0f);
    }
}

TEST_F(IconButton, WithoutImageNothingIsSuppliedOrDrawn) {
    make("undefined");
    EXPECT_TRUE(paintImages(*widget).empty());
    EXPECT_EQ(control().GetSupplyCount(), 1);
}

TEST_F(IconButton, TheTitleGoesOntoTheButtonAndItsLabelWithoutTheMarker) {
    make("undefined");
    run("button.title = 'Sa&ve';");
    EXPECT_EQ(control().GetText(), u"Save");
    ASSERT_TRUE(widget->titleLabel());
    EXPECT_EQ(widget->titleLabel()->GetValue(), u"Save");
    EXPECT_EQ(widget->titleMnemonic(), u'V');
    // A marker at the end sets no new mnemonic.
    run("button.title = 'Open&';");
    EXPECT_EQ(control().GetText(), u"Open");
    EXPECT_EQ(widget->titleMnemonic(), u'V');
}

TEST_F(IconButton, ATitledButtonWithoutImagePrefersItsTitleAloneOnceLaidOut) {
    make("undefined");
    run("button.title = 'Save';");
    unsigned width = 0, height = 0;
    widget->getPreferredSize(width, height);
    // Room for a button (25 x 25) beside the title (22 + 4) after 10, within margins of 6.
    EXPECT_EQ(width, 73u);
    EXPECT_EQ(height, 37u);
    widget->setBounds(QvCore::Rect{10, 20, 83, 57});
    widget->getPreferredSize(width, height);
    EXPECT_EQ(width, 38u);  // 26 + 12
    EXPECT_EQ(height, 24u); // 12 + 12
}

TEST_F(IconButton, TheHostButtonCoversTheWholeRectangleAndTheLabelFollowsItsState) {
    make("Trelis.newImage(png(16, 16))");
    run("button.title = 'Save';");
    widget->setBounds(QvCore::Rect{10, 20, 60, 50});
    EXPECT_EQ(control().UI_GetLocalRectF(false), (moxui::ui::RectT<float>{10, 20, 50, 30}));
    QvCore::Rect bounds;
    widget->getBounds(bounds);
    EXPECT_EQ(bounds, (QvCore::Rect{10, 20, 60, 50}));
    run("button.enabled = false; button.visible = false;");
    EXPECT_TRUE(control().UI_IsDisabled());
    EXPECT_TRUE(widget->titleLabel()->UI_IsDisabled());
    EXPECT_FALSE(control().UI_IsShown());
    EXPECT_FALSE(widget->titleLabel()->UI_IsShown());
}

TEST_F(IconButton, ToolButtonsAndTheHostButtonsLook) {
    struct Case {
        const char* properties;
        bool toolButton, border;
    };
    // clang-format off
    const Case kCases[] = {
        {"{style: 'toolbutton'}", true,  false},
        {"{style: 'ToolButton'}", false, true},
        {"{style: 'button'}",     false, true},
        {"{}",                    false, true},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.properties);
        make(std::string("undefined, ") + c.properties);
        EXPECT_EQ(widget->isToolButton(), c.toolButton);
        EXPECT_EQ(control().GetDisplayBorderAlways(), c.border);
        EXPECT_EQ(control().GetStyle(), 2u);
        EXPECT_TRUE(control().GetNotificationOnMouseDown());
    }
}

TEST_F(IconButton, AWidgetForAHostButtonIsRefused) {
    make("undefined");
    int host = 0;
    EXPECT_EQ(codeOf([&] { delete OstrelIconButton::newWidget(widget->getElement(), &host); }),
              -33);
}

} // namespace Trelis
