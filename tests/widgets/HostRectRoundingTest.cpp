// HostRectRoundingTest.cpp: host float rectangles rounded to whole numbers edge by edge.
#include "widgets/HostRectRounding.h"

#include <gtest/gtest.h>

namespace Trelis {

TEST(HostRectRounding, EachEdgeIsRoundedOnItsOwnByTheMode) {
    struct Case {
        moxui::ui::RectT<float> rect;
        RectRounding mode;
        moxui::ui::RectT<int> rounded;
    };
    // clang-format off
    const Case kCases[] = {
        {{-0.5f, 0.5f, 1.0f, 1.0f}, RectRounding::kNearest, {0, 1, 1, 1}},   // halves go up
        {{-1.5f, -0.7f, 1.0f, 0.2f}, RectRounding::kNearest, {-1, -1, 1, 1}},
        {{0.2f, 0.2f, 1.6f, 1.6f}, RectRounding::kInward, {1, 1, 0, 0}},
        {{0.2f, 0.2f, 1.6f, 1.6f}, RectRounding::kOutward, {0, 0, 2, 2}},
        {{-2.5f, -2.5f, 1.0f, 1.0f}, RectRounding::kOutward, {-3, -3, 2, 2}},
        {{10, 20, 30, 40}, RectRounding::kInward, {10, 20, 30, 40}},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message()
                     << c.rect.x << "," << c.rect.y << " mode " << static_cast<int>(c.mode));
        EXPECT_EQ(toIntRect(c.rect, c.mode), c.rounded);
    }
}

} // namespace Trelis
