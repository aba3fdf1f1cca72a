// UIWidgetTest.cpp: the abstract widget's base answers, cached bounds, delegates and the
// reports to its element.
#include "ElementFixture.h"

#include "events/UIEvent.h"
#include "model/KeyState.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "support/RuntimeErrorCode.h"

#include <gtest/gtest.h>

#include <functional>

namespace Trelis {
namespace {

using UIWidgetBase = ElementFixture;

TEST_F(UIWidgetBase, SizesWithoutDelegateComeFromTheScreen) {
    auto* element = new TestElement("Button", "button");
    BareWidget widget(*element);
    unsigned width = 1, height = 1;
    widget.getMinimumSize(width, height);
    EXPECT_EQ(width, 0u);
    EXPECT_EQ(height, 0u);
    struct Case {
        QvCore::Rect screen;
        unsigned width, height;
    };
    const Case kCases[] = {{{0, 0, 1920, 1080}, 1870, 1030}, {{}, 0, 0}, {{0, 0, 40, 100}, 0, 50}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.width);
        frameworkInfo().screen = c.screen;
        widget.getMaximumSize(width, height);
        EXPECT_EQ(width, c.width) << "an empty screen leaves nothing rather than wrapping around";
        EXPECT_EQ(height, c.height);
    }
    widget.getFrameSize(30, 40, width, height);
    EXPECT_EQ(width, 30u);
    EXPECT_EQ(height, 40u);
    element->release();
}

TEST_F(UIWidgetBase, OperationsNoWidgetProvidesRaiseMinus36AndMissingInterfacesMinus33) {
    auto* element = new TestElement("Button", "button");
    BareWidget widget(*element);
    unsigned width = 0, height = 0;
    QvCore::Rect rect;
    struct Case {
        const char* what;
        std::function<void()> operation;
        int code;
    };
    const Case kCases[] = {
        {"doNotify", [&] { widget.doNotify("onClick"); }, -36},
        {"getPreferredSize", [&] { widget.getPreferredSize(width, height); }, -36},
        {"getOutset", [&] { widget.getOutset(rect); }, -36},
        {"getText", [&] { widget.getText(); }, -36},
        {"attachEventHandlerToBoss", [&] { widget.attachEventHandlerToBoss(); }, -36},
        {"getWindowInterface", [&] { widget.getWindowInterface(); }, -33},
        {"getListItemInterface", [&] { widget.getListItemInterface(); }, -33},
        {"setTitleLayout", [&] { widget.setTitleLayout(*element); }, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(codeOf(c.operation), c.code);
    }
    element->release();
}

TEST_F(UIWidgetBase, LocationThenSizeSetsTheBoundsOnceAfterTheSize) {
    auto* element = new TestElement("Button", "button");
    RecordingWidget widget(*element);
    widget.setSize(30, 40);
    EXPECT_EQ(widget.setBoundsCalls, 0) << "size alone is cached";
    widget.setLocation(10, 20);
    EXPECT_EQ(widget.setBoundsCalls, 1);
    EXPECT_EQ(widget.bounds, (QvCore::Rect{10, 20, 40, 60}));
    widget.setSize(30, 40);
    EXPECT_EQ(widget.setBoundsCalls, 1) << "the same size again calls nothing";
    widget.setLocation(10, 20);
    EXPECT_EQ(widget.setBoundsCalls, 1);
    widget.setSize(50, 40);
    EXPECT_EQ(widget.setBoundsCalls, 2);
    EXPECT_EQ(widget.bounds, (QvCore::Rect{10, 20, 60, 60}));
    int x = 0, y = 0;
    widget.getLocation(x, y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    element->release();
}

TEST_F(UIWidgetBase, CanFocusNeedsTheFocusAttributeAndAnEnabledVisibleWidget) {
    struct Case {
        const char* what;
        std::uint32_t attributes;
        bool enabled, visible, canFocus;
    };
    const Case kCases[] = {
        {"enabled visible button", kButtonAttributes, true, true, true},
        {"disabled button", kButtonAttributes, false, true, false},
        {"hidden button", kButtonAttributes, true, false, false},
        {"enabled visible panel", kGroupAttributes, true, true, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        auto* element = new TestElement("Button", "button", c.attributes);
        RecordingWidget widget(*element);
        widget.enabled = c.enabled;
        widget.visible = c.visible;
        EXPECT_EQ(widget.canFocus(), c.canFocus);
        element->release();
    }
}

TEST_F(UIWidgetBase, BossOwnsItsDelegateAndDirectionsStayTheWidgetsOwn) {
    auto* element = new TestElement("Button", "button");
    auto* boss = new BareWidget(*element);
    auto* delegate = new RecordingWidget(*element);
    delegate->becomeDelegate(*boss);
    EXPECT_TRUE(delegate->isDelegate());
    EXPECT_EQ(boss->getDelegate(), delegate);
    EXPECT_EQ(boss->getFrameworkControl(), &delegate->control) << "forwarded";
    boss->setLayoutDirection(false);
    EXPECT_FALSE(boss->getLayoutDirection());
    EXPECT_TRUE(delegate->getLayoutDirection()) << "never forwarded";
    delete delegate;
    EXPECT_EQ(boss->getDelegate(), nullptr) << "a deleted delegate unlinks itself";
    auto* second = new RecordingWidget(*element);
    second->becomeDelegate(*boss);
    delete boss;
    EXPECT_EQ(RecordingWidget::getInstanceCount(), 0) << "the boss deletes its delegate";
    element->release();
}

TEST_F(UIWidgetBase, UnhandledKeysGoToTheParentsWidget) {
    TestElement* window = newWindow();
    ElementBase* button = addChild(*window, "button");
    ASSERT_EQ(window->createWidgetTree(nullptr), 0);
    UIEvent event;
    const KeyState key('A', 'a', 0, 0, KeyState::kKeyDown, KeyState::kLocationStandard);
    EXPECT_FALSE(widgetOf(*button).handleKeyDownEvent(event, key)) << "nobody takes it";
    widgetOf(*window).handlesKeys = true;
    EXPECT_TRUE(widgetOf(*button).handleKeyDownEvent(event, key));
    EXPECT_EQ(widgetOf(*window).keyDowns, 1);
    window->release();
}

TEST_F(UIWidgetBase, ReportsReachTheElement) {
    TestElement* window = newWindow();
    ElementBase* button = addChild(*window, "button");
    ASSERT_EQ(window->createWidgetTree(nullptr), 0);
    RecordingWidget& widget = widgetOf(*button);
    EXPECT_EQ(widget.uiElementGetParent(), window);
    EXPECT_EQ(widget.uiElementGetWindow(true), window);
    EXPECT_EQ(widgetOf(*window).uiElementGetChildren().length(), 1);
    EXPECT_TRUE(widget.uiElementUpdateProperty(kWzProperty_Value, QvCore::Variant(3)));
    EXPECT_FALSE(widget.uiElementUpdateProperty(kWzProperty_Value, QvCore::Variant(3)));
    EXPECT_EQ(widget.countPushes(kWzProperty_Value), 0) << "stored without a push";
    EXPECT_EQ(widget.uiElementNotifyEvent("onNothing"), 24);
    window->release();
}

} // namespace
} // namespace Trelis
