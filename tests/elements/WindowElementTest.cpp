// WindowElementTest.cpp: the window kind: style flags from the creation properties, the widget
// tree made at construction and again after a dialog's run, the default and cancel widgets, the
// clamp to the screen, and activation.
#include "WindowFixture.h"

#include "layout/GeometryValue.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "qvcore/ErrorCodes.h"

#include <gtest/gtest.h>

namespace Trelis {
namespace {

using Widget = TestWindowWidget;

class WindowElementTest : public WindowFixture {};

std::string pair(const QvCore::Variant& value) {
    int first = 0, second = 0;
    if (!getGeometryPair(value, first, second)) return value.toString().toUTF8();
    return std::to_string(first) + "," + std::to_string(second);
}

TEST_F(WindowElementTest, StyleFlagsFromTheCreationProperties) {
    struct Case {
        const char* properties;
        std::uint32_t flags;
    };
    // clang-format off
    const Case kCases[] = {
        {"", 0},
        {"{ borderless: true }", WindowElement::kStyleBorderless},
        {"{ borderless: false }", 0},
        {"{ independent: true, resizeable: true }", WindowElement::kStyleIndependent | WindowElement::kStyleResizeable},
        {"{ resizeable: false }", 0},
        // The button and key properties count by their presence: the platform reads the values.
        {"{ closeButton: false }", WindowElement::kStyleCloseButton},
        {"{ maximizeButton: true, minimizeButton: false }", WindowElement::kStyleMaximizeButton | WindowElement::kStyleMinimizeButton},
        {"{ closeOnKey: 'Ctrl+W' }", WindowElement::kStyleCloseOnKey},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.properties);
        const std::string literal = *c.properties ? c.properties : "{}";
        // In the resource specification, and as the constructor's fourth argument.
        const std::string type = "palette { properties: " + literal + " }";
        WindowElement* fromResource = make(type.c_str());
        ASSERT_NE(fromResource, nullptr) << error.getText().toUTF8();
        EXPECT_EQ(fromResource->getCreationFlags() & 0x7f0u, c.flags);
        const QvCore::Variant properties = run(("(" + literal + ")").c_str(), *fromResource);
        WindowElement* fromArgument =
            make({QvCore::Variant("palette"), QvCore::Variant(), QvCore::Variant(), properties});
        ASSERT_NE(fromArgument, nullptr) << error.getText().toUTF8();
        EXPECT_EQ(fromArgument->getCreationFlags() & 0x7f0u, c.flags);
    }
}

TEST_F(WindowElementTest, WithoutAnAncestorsValueTheDirectionsAreThePlatforms) {
    frameworkInfo().layoutDirection = 1;
    frameworkInfo().textDirection = 0;
    // A window made around a host window gets no initialisation, so it stores no direction.
    auto* wrapper = new WindowElement();
    struct Case {
        std::uint32_t id;
        bool found;
        int direction;
    };
    // clang-format off
    const Case kCases[] = {
        {ElementBase::kLayoutDirectionID, true, 1},
        {ElementBase::kTextDirectionID, true, 0},
        {kWzProperty_Enabled, false, 0},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        QvCore::Variant inherited;
        EXPECT_EQ(wrapper->getInheritedProperty(c.id, QvCore::Variant::null(), inherited), c.found);
        EXPECT_EQ(inherited.isDefined(), c.found);
        if (c.found) {
            EXPECT_EQ(inherited.getInteger(), c.direction);
        }
    }
    wrapper->release();
}

TEST_F(WindowElementTest, WidgetTreeAtConstructionAndAgainAfterADialogsRun) {
    WindowElement* dialog = make("dialog { ok: Button { properties: { name: 'ok' } }, "
                                 "no: Button { properties: { name: 'cancel' } } }");
    ASSERT_NE(dialog, nullptr) << error.getText().toUTF8();
    ElementBase* ok = dialog->getChildren()[0];
    ElementBase* cancel = dialog->getChildren()[1];
    EXPECT_TRUE(dialog->isWidgetCreated());
    ASSERT_NE(widgetOf(*dialog), nullptr);
    EXPECT_TRUE(ok->hasWidget());
    EXPECT_FALSE(get(*dialog, kWzProperty_Visible).getBoolean()); // windows start hidden

    // During the run the widget knows its default and cancel buttons.
    const UIWidget* defaultWidget = nullptr;
    const UIWidget* cancelWidget = nullptr;
    auto look = [&](Widget& widget) {
        defaultWidget = widget.defaultWidget;
        cancelWidget = widget.cancelWidget;
    };
    QvCore::Variant result;
    ASSERT_EQ(show(*dialog, {look, Widget::pressDefault()}, result), 0);
    EXPECT_EQ(defaultWidget, ok->getWidget());
    EXPECT_EQ(cancelWidget, cancel->getWidget());
    EXPECT_FALSE(dialog->hasWidget());
    EXPECT_FALSE(dialog->isWidgetCreated());

    int runsOfTheWidget = 0; // a new widget: its first run
    ASSERT_EQ(show(*dialog,
                   {[&](Widget& widget) { runsOfTheWidget = widget.runs; }, Widget::pressCancel()},
                   result),
              0);
    EXPECT_EQ(runsOfTheWidget, 1);
}

TEST_F(WindowElementTest, SizeIsClampedToTheScreenLessFifty) {
    struct Case {
        const char* bounds;
        const char* size;
    };
    // The test screen is 1920 x 1080.
    // clang-format off
    const Case kCases[] = {
        {"[0, 0, 3000, 500]", "1870,500"},
        {"[0, 0, 400, 2000]", "400,1030"},
        {"[10, 10, 5010, 5010]", "1870,1030"},
        {"[0, 0, 1870, 1030]", "1870,1030"},
        {"[0, 0, 300, 200]", "300,200"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.bounds);
        WindowElement* palette = make("palette");
        ASSERT_NE(palette, nullptr);
        ASSERT_EQ(put(*palette, kWzProperty_Bounds, run(c.bounds, *palette)), 0);
        QvCore::Variant result;
        ASSERT_EQ(show(*palette, {}, result), 0);
        EXPECT_EQ(pair(get(*palette, kWzProperty_Size)), c.size);
        unsigned width = 0, height = 0;
        widgetOf(*palette)->getSize(width, height);
        EXPECT_EQ(std::to_string(width) + "," + std::to_string(height), c.size);
    }
}

TEST_F(WindowElementTest, AFrameLocationSetByTheScriptIsKeptOnTheFirstShow) {
    WindowElement* palette = make("palette");
    ASSERT_NE(palette, nullptr);
    ASSERT_EQ(put(*palette, kWzProperty_FrameLocation, run("[100, 200]", *palette)), 0);
    QvCore::Variant result;
    ASSERT_EQ(show(*palette, {}, result), 0);
    EXPECT_FALSE(palette->isCenterRequested());
    EXPECT_EQ(pair(get(*palette, kWzProperty_FrameLocation)), "100,200");
    int x = 0, y = 0;
    widgetOf(*palette)->getFrameLocation(x, y);
    EXPECT_EQ(std::to_string(x) + "," + std::to_string(y), "100,200");
}

TEST_F(WindowElementTest, AWidgetTreeThatCannotBeMadeFailsTheConstruction) {
    WindowElementBase::getRootWindowElement()->setWidgetCreator(
        "broken", [](ElementBase&, void*) -> UIWidget* { throw RuntimeError(-33); });
    auto* properties = new QvCore::LiveObject("Object");
    properties->put(QvCore::String("theme"), QvCore::Variant("broken"));
    QvCore::Variant creationProperties;
    creationProperties.adoptLiveObject(properties);
    EXPECT_EQ(
        make({QvCore::Variant("dialog"), QvCore::Variant(), QvCore::Variant(), creationProperties}),
        nullptr);
    EXPECT_EQ(error.getCode(), QvCore::kErrGeneral);
    EXPECT_NE(error.getText().toUTF8().find("Unable to create Window"), std::string::npos)
        << error.getText().toUTF8();
}

TEST_F(WindowElementTest, ActivationNotifiesAndGivesTheFocusBack) {
    WindowElement* palette = make("palette { b: Button { } }");
    ASSERT_NE(palette, nullptr);
    ElementBase* button = palette->getChildren()[0];
    palette->setActiveElement(button);
    run("this.onActivate = function () { log.push('activate'); };"
        "this.onDeactivate = function () { log.push('deactivate'); };",
        *palette);
    widgetOf(*palette)->active = true;
    EXPECT_EQ(button->notifyWindowActivation(true), 0); // the host's report reaches the window
    EXPECT_TRUE(get(*palette, kWzProperty_Active).getBoolean()); // read back from the widget
    EXPECT_TRUE(dynamic_cast<ButtonWidget&>(*button->getWidget()).active);
    widgetOf(*palette)->active = false;
    EXPECT_EQ(palette->notifyWindowActivation(false), 0);
    EXPECT_FALSE(get(*palette, kWzProperty_Active).getBoolean());
    EXPECT_EQ(log(), "activate deactivate");
}

TEST_F(WindowElementTest, OnlyDialogsPalettesAndWindowsAreWindowTypes) {
    for (const char* type : {"dialog", "palette", "window"}) {
        SCOPED_TRACE(type);
        WindowElement* window = make(type);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(get(*window, kWzProperty_Type).toString().toUTF8(), type);
        EXPECT_EQ(window->isDialog(), std::string(type) == "dialog");
    }
    EXPECT_EQ(make("button"), nullptr);
    EXPECT_EQ(error.getCode(), QvCore::kErrBadArgument);
}

} // namespace
} // namespace Trelis
