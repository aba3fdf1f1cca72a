// UIWidgetGraphicsInterfaceTest.cpp: colour records, their defaults, equality and lightening.
#include "model/UIWidgetGraphicsInterface.h"

#include <gtest/gtest.h>

namespace Trelis {
namespace {

using Color = UIWidgetGraphicsInterface::Color;

TEST(ColorRecords, DefaultsAreOpaqueBlackWithoutThemeID) {
    const UIWidgetGraphicsInterface::Brush brush;
    const UIWidgetGraphicsInterface::Pen pen;
    EXPECT_TRUE(brush.hasColor);
    EXPECT_EQ(brush.color, (Color{0, 0, 0, 1}));
    EXPECT_EQ(brush.themeID, -1);
    EXPECT_TRUE(pen.hasColor);
    EXPECT_EQ(pen.themeID, -1);
    EXPECT_EQ(pen.lineWidth, 1.0);
    EXPECT_NE((Color{0, 0, 0, 1}), (Color{0, 0, 0, 0.999f}));
}

TEST(ColorRecords, Lighten) {
    struct Case {
        const char* name;
        Color source;
        float factor;
        Color expected;
    };
    // clang-format off
    const Case kCases[] = {
        {"factor 0 keeps alpha", {0.2f, 0.4f, 0.8f, 0.5f}, 0, {0.2f, 0.4f, 0.8f, 0.5f}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}, 0.5f, {0.75f, 0.75f, 0.75f, 1}},
        {"grey stops at 1", {0.8f, 0.8f, 0.8f, 1}, 0.5f, {1, 1, 1, 1}},
        {"white stays white", {1, 1, 1, 1}, 0.5f, {1, 1, 1, 1}},
        {"distinct at once", {0.1f, 0.2f, 0.3f, 1}, 0.5f, {0.15f, 0.3f, 0.45f, 1}},
        {"distinct after two reductions", {0.2f, 0.4f, 0.8f, 1}, 0.5f, {0.25f, 0.5f, 1, 1}},
        {"pure red", {1, 0, 0, 1}, 0.3f, {1, 0.3f, 0.3f, 1}},
        {"pair at 1", {1, 1, 0.4f, 1}, 0.5f, {1, 1, 0.6f, 1}},
        {"other pair", {0.4f, 0.2f, 0.4f, 1}, 0.5f, {0.6f, 0.2f, 0.6f, 1}},
        {"alpha kept", {0.5f, 0.5f, 0.5f, 0.25f}, 0.5f, {0.75f, 0.75f, 0.75f, 0.25f}},
        // Darkening never leaves 0..1.
        {"grey darkened past black", {0.5f, 0.5f, 0.5f, 1}, -2, {0, 0, 0, 1}},
        {"zero pair darkened past black", {0, 0, 0.5f, 1}, -2, {0, 0, 0, 1}},
        {"pair at 1 darkened", {1, 1, 0.5f, 1}, -0.5f, {0.5f, 0.5f, 0.5f, 1}},
        {"distinct darkened past black", {0.1f, 0.2f, 0.3f, 1}, -1, {0.1f, 0.2f, 0.3f, 1}},
        {"out of range source darkened", {2, 0.5f, 0.1f, 1}, -0.1f, {1, 0.5f, 0.1f, 1}},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Color result = c.source.lighten(c.factor);
        EXPECT_FLOAT_EQ(result.red, c.expected.red);
        EXPECT_FLOAT_EQ(result.green, c.expected.green);
        EXPECT_FLOAT_EQ(result.blue, c.expected.blue);
        EXPECT_FLOAT_EQ(result.alpha, c.expected.alpha);
    }
}

} // namespace
} // namespace Trelis
