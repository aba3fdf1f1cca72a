// WindowPropertiesTest.cpp: the window members (default and cancel elements, maximized,
// minimized, opacity), findElement, update, center and the frame geometry.
#include "WindowFixture.h"

#include "elements/WindowProperties.h"
#include "layout/Bounds.h"
#include "layout/Dimension.h"
#include "layout/GeometryValue.h"
#include "model/PropertyIds.h"
#include "qvcore/ErrorCodes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Trelis {
namespace {

using Widget = TestWindowWidget;

class WindowMembers : public WindowFixture {
protected:
    std::string text(const QvCore::Variant& value) {
        double quad[4] = {};
        if (value.isLiveObject() && value.getLiveObject()->getAs(Bounds::kInterfaceID) &&
            getGeometryQuad(value, quad))
            return std::to_string(int(quad[0])) + "," + std::to_string(int(quad[1])) + "," +
                   std::to_string(int(quad[2])) + "," + std::to_string(int(quad[3]));
        int first = 0, second = 0;
        if (getGeometryPair(value, first, second))
            return std::to_string(first) + "," + std::to_string(second);
        return value.toString().toUTF8();
    }
    // A shown palette with its content bounds, laid out as given.
    WindowElement* shownPalette(const char* bounds) {
        WindowElement* palette = make("palette");
        EXPECT_EQ(put(*palette, kWzProperty_Bounds, run(bounds, *palette)), 0);
        QvCore::Variant result;
        EXPECT_EQ(show(*palette, {}, result), 0);
        return palette;
    }
};

TEST_F(WindowMembers, PutsAreCheckedAndReachTheWidget) {
    WindowElement* dialog = make("dialog { b: Button { }, g: Button { } }");
    ASSERT_NE(dialog, nullptr);
    ElementBase* button = dialog->getChildren()[0];
    QvCore::Variant dimension;
    dimension.adoptLiveObject(new Dimension(1, 2));
    struct Case {
        const char* what;
        std::uint32_t id;
        QvCore::Variant value;
        int code;
        const char* reads; // after the put, when it succeeded
    };
    // clang-format off
    const Case kCases[] = {
        {"opacity inside", kWzProperty_Opacity, QvCore::Variant(0.5), 0, "0.5"},
        {"opacity 1", kWzProperty_Opacity, QvCore::Variant(1), 0, "1"},
        {"opacity 0", kWzProperty_Opacity, QvCore::Variant(0), 0, "0"},
        {"opacity above", kWzProperty_Opacity, QvCore::Variant(1.5), QvCore::kErrOutOfRange, nullptr},
        {"opacity below", kWzProperty_Opacity, QvCore::Variant(-0.1), QvCore::kErrOutOfRange, nullptr},
        {"opacity NaN", kWzProperty_Opacity, QvCore::Variant(std::nan("")), QvCore::kErrOutOfRange, nullptr},
        {"opacity text", kWzProperty_Opacity, QvCore::Variant("0.5"), QvCore::kErrWrongType, nullptr},
        {"maximized 1", kWzProperty_Maximized, QvCore::Variant(1), 0, "true"},
        {"minimized empty text", kWzProperty_Minimized, QvCore::Variant(""), 0, "false"},
        {"default button", kWzProperty_DefaultElement, QvCore::Variant(static_cast<QvCore::LiveObject*>(button)), 0, "[object Button]"},
        {"default cleared", kWzProperty_DefaultElement, QvCore::Variant::null(), 0, "null"},
        {"cancel: the window is a container", kWzProperty_CancelElement, QvCore::Variant(static_cast<QvCore::LiveObject*>(dialog)), QvCore::kErrBadArgument, nullptr},
        {"cancel: no element", kWzProperty_CancelElement, dimension, QvCore::kErrBadArgument, nullptr},
        {"cancel: a number", kWzProperty_CancelElement, QvCore::Variant(3), QvCore::kErrWrongType, nullptr},
        {"a method", kWzProperty_Center, QvCore::Variant(1), QvCore::kErrNotHandled, nullptr},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const QvCore::Variant before = get(*dialog, c.id);
        EXPECT_EQ(put(*dialog, c.id, c.value), c.code);
        if (c.code != 0) {
            EXPECT_EQ(error.getCode(), c.code);
            EXPECT_EQ(get(*dialog, c.id), before);
            continue;
        }
        EXPECT_EQ(get(*dialog, c.id).toString().toUTF8(), c.reads);
    }
    Widget& widget = *widgetOf(*dialog);
    EXPECT_EQ(widget.opacity, 0);
    EXPECT_TRUE(widget.maximized);
    EXPECT_FALSE(widget.minimized);
    EXPECT_EQ(widget.defaultWidget, nullptr);
    EXPECT_EQ(dialog->getDefaultElement(), nullptr);
    ASSERT_EQ(put(*dialog, kWzProperty_CancelElement,
                  QvCore::Variant(static_cast<QvCore::LiveObject*>(button))),
              0);
    EXPECT_EQ(widget.cancelWidget, button->getWidget());
    EXPECT_EQ(dialog->getCancelElement(), button);
}

TEST_F(WindowMembers, FindElementByName) {
    auto* properties = new QvCore::LiveObject("Object");
    properties->put(QvCore::String("name"), QvCore::Variant("main"));
    QvCore::Variant creationProperties;
    creationProperties.adoptLiveObject(properties);
    WindowElement* dialog =
        make({QvCore::Variant("dialog { g: Button { properties: { name: 'inner' } } }"),
              QvCore::Variant(), QvCore::Variant(), creationProperties});
    ASSERT_NE(dialog, nullptr);
    struct Case {
        const char* name;
        const char* found;
    };
    // clang-format off
    const Case kCases[] = {
        {"main", "[object Window]"},
        {"inner", "[object Button]"},
        {"nobody", "null"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        QvCore::Variant result;
        ASSERT_EQ(call(*dialog, kWzProperty_FindElement, {QvCore::Variant(c.name)}, result), 0);
        EXPECT_EQ(result.toString().toUTF8(), c.found);
    }
    QvCore::Variant result;
    EXPECT_EQ(call(*dialog, kWzProperty_FindElement, QvCore::Array(), result),
              QvCore::kErrMissingArgument);
}

TEST_F(WindowMembers, UpdateNeedsAWidgetThatProvidesIt) {
    WindowElement* dialog = make("dialog");
    ASSERT_NE(dialog, nullptr);
    QvCore::Variant result;
    ASSERT_EQ(call(*dialog, kWzProperty_Update, QvCore::Array(), result), 0);
    EXPECT_EQ(widgetOf(*dialog)->updates, 1);
    widgetOf(*dialog)->providesUpdate = false;
    EXPECT_EQ(call(*dialog, kWzProperty_Update, QvCore::Array(), result), -36);
    ASSERT_EQ(show(*dialog, {Widget::pressDefault()}, result), 0);
    EXPECT_EQ(call(*dialog, kWzProperty_Update, QvCore::Array(), result), -36); // no widget
}

TEST_F(WindowMembers, CenterOnTheScreenOrOnAnotherWindowKeptOnTheScreen) {
    // The frame adds 4 on each side and a 20 high title bar: a 200 x 100 window has a
    // 208 x 128 frame. The test screen is 1920 x 1080 until a case makes it smaller.
    WindowElement* framed = shownPalette("[0, 0, 200, 100]");
    QvCore::Variant ignored;
    ASSERT_EQ(call(*framed, kWzProperty_Center, QvCore::Array(), ignored), 0); // reads its frame
    ASSERT_EQ(put(*framed, kWzProperty_FrameLocation, run("[1600, 800]", *framed)), 0);
    EXPECT_EQ(text(get(*framed, kWzProperty_FrameBounds)), "1600,800,1808,928");
    WindowElement* unframed = make("palette"); // never shown: no frame yet
    struct Case {
        const char* what;
        const char* bounds;
        ElementBase* reference;
        int screenWidth, screenHeight;
        const char* frameLocation;
    };
    // clang-format off
    const Case kCases[] = {
        {"on the screen", "[0, 0, 200, 100]", nullptr, 1920, 1080, "856,476"},
        {"on a window's frame", "[0, 0, 100, 50]", framed, 1920, 1080, "1650,825"},
        {"on a window's frame, kept inside", "[0, 0, 600, 500]", framed, 1920, 1080, "1312,552"},
        {"on a window without frame: the screen", "[0, 0, 200, 100]", unframed, 1920, 1080, "856,476"},
        {"wider than the screen: left edge", "[0, 0, 2000, 100]", nullptr, 1000, 800, "0,336"},
        {"higher than the screen: top edge", "[0, 0, 100, 1200]", nullptr, 1000, 800, "446,0"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        frameworkInfo().screen = {0, 0, 1920, 1080};
        WindowElement* palette = shownPalette(c.bounds);
        frameworkInfo().screen = {0, 0, double(c.screenWidth), double(c.screenHeight)};
        QvCore::Array args;
        if (c.reference)
            args.append(QvCore::Variant(static_cast<QvCore::LiveObject*>(c.reference)));
        QvCore::Variant result;
        ASSERT_EQ(call(*palette, kWzProperty_Center, args, result), 0) << error.getText().toUTF8();
        EXPECT_TRUE(result.isUndefined());
        EXPECT_EQ(text(get(*palette, kWzProperty_FrameLocation)), c.frameLocation);
        int x = 0, y = 0;
        widgetOf(*palette)->getFrameLocation(x, y);
        EXPECT_EQ(std::to_string(x) + "," + std::to_string(y), c.frameLocation);
    }
}

TEST_F(WindowMembers, CenterBeforeTheFirstShowCentresWhenShown) {
    WindowElement* palette = make("palette");
    ASSERT_NE(palette, nullptr);
    QvCore::Variant result;
    ASSERT_EQ(call(*palette, kWzProperty_Center, QvCore::Array(), result), 0);
    EXPECT_TRUE(palette->isCenterRequested());
    ASSERT_EQ(put(*palette, kWzProperty_PreferredSize, run("[200, 100]", *palette)), 0);
    ASSERT_EQ(show(*palette, {}, result), 0);
    EXPECT_FALSE(palette->isCenterRequested());
    EXPECT_EQ(text(get(*palette, kWzProperty_FrameLocation)), "856,476");
}

TEST_F(WindowMembers, FrameMembersReadTheWindowWidget) {
    WindowElement* palette = shownPalette("[10, 40, 210, 140]");
    EXPECT_TRUE(get(*palette, kWzProperty_FrameBounds).isUndefined()); // nothing stored yet
    palette->refreshPropertyFromView(kWzProperty_FrameLocation);
    palette->refreshPropertyFromView(kWzProperty_FrameSize);
    EXPECT_EQ(text(get(*palette, kWzProperty_FrameLocation)), "6,16");
    EXPECT_EQ(text(get(*palette, kWzProperty_FrameSize)), "208,128");
    EXPECT_EQ(text(get(*palette, kWzProperty_FrameBounds)), "6,16,214,144");
    // A script that changes a field of the frame location moves the window.
    run("var where = this.frameLocation; where.x = 30;", *palette);
    int x = 0, y = 0;
    widgetOf(*palette)->getFrameLocation(x, y);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 16);
}

TEST_F(WindowMembers, EveryWindowMemberNameReachesItsId) {
    WindowElement* window = make("window");
    ASSERT_NE(window, nullptr);
    struct Row {
        const char* name;
        std::uint32_t id;
    };
    const Row kRows[] = {
        {"cancelElement", kWzProperty_CancelElement},
        {"center", kWzProperty_Center},
        {"close", kWzProperty_Close},
        {"defaultElement", kWzProperty_DefaultElement},
        {"findElement", kWzProperty_FindElement},
        {"maximized", kWzProperty_Maximized},
        {"minimized", kWzProperty_Minimized},
        {"opacity", kWzProperty_Opacity},
        {"update", kWzProperty_Update},
        {"bounds", kWzProperty_Bounds},
        {"frameBounds", kWzProperty_FrameBounds},
        {"frameLocation", kWzProperty_FrameLocation},
        {"frameSize", kWzProperty_FrameSize},
        {"location", kWzProperty_Location},
        {"maximumSize", kWzProperty_MaximumSize},
        {"minimumSize", kWzProperty_MinimumSize},
        {"placement", kWzProperty_Bounds},
        {"preferredSize", kWzProperty_PreferredSize},
        {"size", kWzProperty_Size},
        {"windowBounds", kWzProperty_WindowBounds},
        {"characters", kWzProperty_Characters},
        {"justify", kWzProperty_Justify},
        {"text", kWzProperty_Text},
        {"visible", kWzProperty_Visible},
        {"show", kWzProperty_Show},
        {"hide", kWzProperty_Hide},
        {"layout", kWzProperty_Layout},
        {"active", kWzProperty_Active},
        {"enabled", kWzProperty_Enabled},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        std::uint32_t id = 0;
        ASSERT_EQ(window->getIDForName(row.name, id, QvCore::kLookupOnly), 0);
        EXPECT_EQ(id, row.id);
    }
}

} // namespace
} // namespace Trelis
