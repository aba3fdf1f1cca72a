// PictureControlTest.cpp: the picture controls ask for the picture of their state on each paint
// and record it centred, scaled by the button's scale, whatever their custom draw answered.
#include "WorldFixture.h"

#include "moxui/controls/UI_PictureTextButton.h"
#include "moxui/controls/UI_StaticImage.h"
#include "moxui/ui/InputRouter.h"
#include "moxui/ui/Painter.h"

#include "inkrig/Inkrig.h"

#include <boost/make_shared.hpp>

#include <vector>

namespace {

using namespace moxui::controls;
using moxui::ui::RectT;
using Message = UI_PictureSupplyMessage;

using PictureControl = MoxuiWorld;

// The flags each supply was asked with; each gets a 10 x 6 picture.
PictureSupplyFunctionP recordingSupply(std::vector<unsigned>& flags) {
    // The vector is captured by reference, so it has to outlive the control's use of the function.
    // It grows by one entry per request, which lets the tests count the requests as well as read
    // the flags.
    return boost::make_shared<PictureSupplyFunction>([&flags](Message* message) {
        flags.push_back(message->GetStateFlags());
        message->SetImage(new inkrig::ImageInterface(10, 6));
    });
}

// Paints the node anew on each call and keeps only its picture operations, so whatever a custom
// draw or the host draw records does not disturb the counts.
std::vector<inkrig::DrawOp> imagesOf(moxui::ui::UI_Node& node) {
    std::vector<inkrig::DrawOp> images;
    for (const inkrig::DrawOp& op : moxui::ui::Painter::PaintTree(node).GetOpsOf(&node))
        if (op.kind == inkrig::DrawOp::kDrawImage) images.push_back(op);
    return images;
}

// One button goes through all rows, so each row has to set every state again, also back to off. A
// flag left over from the row before would show up in the comparison.
TEST_F(PictureControl, TheButtonAsksForThePictureOfItsStateAndDrawsItScaled) {
    // Only the value 1 counts as pressed; 2 gives no flag, just like 0. The states do not exclude
    // each other: the last row expects all three flags combined.
    struct Case {
        int value;
        bool hovered, disabled;
        unsigned flags;
    };
    // clang-format off
    const Case kCases[] = {
        {0, false, false, 0},
        {1, false, false, Message::kStatePressed},
        {2, false, false, 0},
        {0, true,  false, Message::kStateRollover},
        {0, false, true,  Message::kStateDisabled},
        {1, true,  true,  Message::kStatePressed | Message::kStateRollover | Message::kStateDisabled},
    };
    // clang-format on
    boost::intrusive_ptr<UI_PictureTextButton> button(new UI_PictureTextButton);
    button->UI_Show(true);
    button->UI_SetLocalRectF({5, 5, 40, 20});
    button->SetScale(2, 0.5f);
    std::vector<unsigned> flags;
    button->SetImageSupplyFunction(recordingSupply(flags));
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.flags);
        flags.clear();
        button->SetValue(c.value);
        button->UI_SetDisabled(c.disabled);
        // Moving the pointer to no node takes the hover away again. In the last row the button is
        // disabled and still counts as hovered.
        moxui::ui::InputRouter::MovePointer(c.hovered ? button.get() : nullptr, {1, 1});
        const std::vector<inkrig::DrawOp> images = imagesOf(*button);
        // Comparing with a vector of one element also checks that a single paint asks for the
        // picture exactly once.
        ASSERT_EQ(flags, std::vector<unsigned>{c.flags});
        ASSERT_EQ(images.size(), 1u);
        // The 10 x 6 picture is scaled by 2 and 0.5 to 20 x 3 and centred in 40 x 20: (40 - 20) /
        // 2 = 10 and (20 - 3) / 2 = 8.5. The button's own origin 5,5 does not enter.
        EXPECT_EQ(images[0].rect, (RectT<float>{10, 8.5f, 20, 3}));
        EXPECT_EQ(images[0].flag, 1);
    }
}

// Each step supplies one missing condition: first the image is hidden, then shown without a supply
// function, and only with both is there a picture.
TEST_F(PictureControl, TheImageDrawsItsPictureAlsoAfterACustomDrawAndNothingWithoutOne) {
    boost::intrusive_ptr<UI_StaticImage> image(new UI_StaticImage);
    image->UI_SetLocalRectF({0, 0, 30, 30});
    // Answering true makes an ordinary node skip its host draw; the picture must be recorded all
    // the same.
    image->UI_SetCustomDrawFunction(boost::make_shared<moxui::ui::CustomDrawFunction>(
        [](moxui::ui::UI_Node*, inkrig::Inkrig*) { return true; }));
    std::vector<unsigned> flags;
    EXPECT_TRUE(imagesOf(*image).empty()); // hidden
    image->UI_Show(true);
    EXPECT_TRUE(imagesOf(*image).empty()); // no supply function
    image->SetImageSupplyFunction(recordingSupply(flags));
    image->UI_SetDisabled(true);
    const std::vector<inkrig::DrawOp> images = imagesOf(*image);
    ASSERT_EQ(images.size(), 1u);
    // Without a scale the picture keeps its 10 x 6: (30 - 10) / 2 = 10 and (30 - 6) / 2 = 12.
    EXPECT_EQ(images[0].rect, (RectT<float>{10, 12, 10, 6}));
    // A single entry, since both earlier paints came before this function was installed.
    EXPECT_EQ(flags, std::vector<unsigned>{Message::kStateDisabled});
    // A supply that hands nothing back draws nothing.
    image->SetImageSupplyFunction(boost::make_shared<PictureSupplyFunction>([](Message*) {}));
    // The supply is asked but never calls SetImage, so no picture operation is recorded.
    EXPECT_TRUE(imagesOf(*image).empty());
}

} // namespace
