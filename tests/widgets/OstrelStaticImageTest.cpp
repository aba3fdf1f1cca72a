// OstrelStaticImageTest.cpp: the image adapter: the normal image drawn centred unless the script
// draws, the host's picture per state, texts ignored, and the host control on the content
// beside the title.
#include "widgets/OstrelStaticImage.h"

#include "PictureFixture.h"
#include "model/ElementBase.h"
#include "support/RuntimeErrorCode.h"

#include "moxui/ui/InputRouter.h"

#include <gtest/gtest.h>

namespace Trelis {

namespace {

// The image's own draw of the normal image, and the host's draw of the picture it supplied.
constexpr int kAdapterDraw = 0;
constexpr int kHostPicture = 1;

class StaticImage : public PictureFixture {
protected:
    void TearDown() override {
        run("image = undefined;");
        PictureFixture::TearDown();
    }
    OstrelStaticImage& make(const std::string& arguments) {
        run("var image = dialog.add('image', undefined, " + arguments + ");");
        ElementBase* element = elementOf("image");
        widget = element ? dynamic_cast<OstrelStaticImage*>(element->getWidget()) : nullptr;
        EXPECT_TRUE(widget);
        return *widget;
    }
    moxui::ui::UI_Node& control() { return controlOf(*widget); }
    // The draw-image operations of the paint with that flag.
    std::vector<inkrig::DrawOp> drawsWithFlag(int flag) {
        std::vector<inkrig::DrawOp> draws;
        for (const inkrig::DrawOp& op : paintImages(*widget))
            if (op.flag == flag) draws.push_back(op);
        return draws;
    }

    OstrelStaticImage* widget = nullptr; // owned by the image
};

} // namespace

TEST_F(StaticImage, TheNormalImageIsDrawnCentredUnlessTheScriptDraws) {
    make("Trelis.newImage(png(32, 24), png(8, 8))");
    run("image.enabled = false;");
    widget->setBounds(QvCore::Rect{0, 0, 100, 50});
    std::vector<inkrig::DrawOp> own = drawsWithFlag(kAdapterDraw);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].rect, (moxui::ui::RectT<float>{34, 13, 32, 24}));
    EXPECT_EQ(own[0].imageWidth, 32); // the normal image, whatever the state
    EXPECT_EQ(own[0].opacity, 1.0f);

    run("var drawn = 0; image.onDraw = function () { ++drawn; };");
    EXPECT_TRUE(drawsWithFlag(kAdapterDraw).empty());
    EXPECT_EQ(run("drawn").getInteger(), 1);
    // The host still shows the picture of the state, centred at its own size.
    std::vector<inkrig::DrawOp> host = drawsWithFlag(kHostPicture);
    ASSERT_EQ(host.size(), 1u);
    EXPECT_EQ(host[0].rect, (moxui::ui::RectT<float>{46, 21, 8, 8}));
}

TEST_F(StaticImage, TheHostShowsThePictureOfItsStateOrTheNormalOne) {
    struct Case {
        const char* image;
        bool disabled, rollover;
        int width; // of the picture shown
    };
    // clang-format off
    const Case kCases[] = {
        {"png(16, 16), png(8, 8), png(32, 32), png(20, 20)", false, false, 16},
        {"png(16, 16), png(8, 8), png(32, 32), png(20, 20)", true,  false, 8},
        {"png(16, 16), png(8, 8), png(32, 32), png(20, 20)", false, true,  20},
        {"png(16, 16), png(8, 8), png(32, 32), png(20, 20)", true,  true,  8},
        {"png(16, 16), undefined, png(32, 32), png(20, 20)", true,  false, 16}, // no state 1
        {"png(16, 16)",                                      false, true,  16},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.image);
        make(std::string("Trelis.newImage(") + c.image + ")");
        run(std::string("image.enabled = ") + (c.disabled ? "false" : "true") + ";");
        moxui::ui::InputRouter::MovePointer(c.rollover ? &control() : nullptr, {1, 1});
        std::vector<inkrig::DrawOp> host = drawsWithFlag(kHostPicture);
        ASSERT_EQ(host.size(), 1u);
        EXPECT_EQ(host[0].imageWidth, c.width);
        EXPECT_EQ(host[0].rect.width, c.width); // no scale
    }
}

TEST_F(StaticImage, WithoutImageNothingIsDrawnAndOnlyTheTitleIsPreferred) {
    make("undefined");
    EXPECT_TRUE(paintImages(*widget).empty());
    run("image.title = 'Title';");
    unsigned width = 0, height = 0;
    widget->getPreferredSize(width, height);
    EXPECT_EQ(width, 32u); // 28 + 4
    EXPECT_EQ(height, 12u);
}

TEST_F(StaticImage, TextsAreIgnored) {
    make("Trelis.newImage(png(16, 16))");
    run("image.text = 'Picture';");
    EXPECT_EQ(widget->getText(), QvCore::String());
}

TEST_F(StaticImage, BesideItsTitleTheHostControlCoversTheContentOnly) {
    make("Trelis.newImage(png(16, 16))");
    run("image.title = 'Title';");
    unsigned width = 0, height = 0;
    widget->getPreferredSize(width, height);
    ASSERT_EQ(width, 58u); // title 32, spacing 10, image 16
    widget->setBounds(QvCore::Rect{10, 20, 68, 36});
    QvCore::Rect bounds;
    widget->getBounds(bounds);
    EXPECT_EQ(bounds, (QvCore::Rect{10, 20, 68, 36}));
    EXPECT_EQ(control().UI_GetLocalRectF(false), (moxui::ui::RectT<float>{52, 20, 16, 16}));
    EXPECT_EQ(widget->titleLabel()->UI_GetLocalRectF(false).x, 10);
    run("image.visible = false;");
    EXPECT_FALSE(control().UI_IsShown());
    EXPECT_FALSE(widget->titleLabel()->UI_IsShown());
}

TEST_F(StaticImage, AWidgetForAHostImageIsRefused) {
    make("undefined");
    int host = 0;
    EXPECT_EQ(codeOf([&] { delete OstrelStaticImage::newWidget(widget->getElement(), &host); }),
              -33);
}

} // namespace Trelis
