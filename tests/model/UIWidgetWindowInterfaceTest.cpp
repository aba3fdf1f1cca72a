// UIWidgetWindowInterfaceTest.cpp: the base window widget interface: every operation is not
// provided (-36) without a delegate, and delegation forwards to another widget's interface.
#include "model/UIWidgetWindowInterface.h"
#include "elements/WindowElementBase.h"
#include "model/RuntimeError.h"
#include "support/RuntimeErrorCode.h"
#include "support/TestElements.h"
#include "support/ToolkitFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace Trelis {
namespace {

class BareWindow : public WindowElementBase {
public:
    BareWindow() : WindowElementBase("dialog", "", 0x3, nullptr, nullptr, nullptr) {}
    void setDefaultElement(ElementBase* element) override { mDefaultElement = element; }
    void setCancelElement(ElementBase* element) override { mCancelElement = element; }
};

// Overrides only the opacity, as a platform window that provides little.
class OpacityOnly : public UIWidgetWindowInterface {
public:
    using UIWidgetWindowInterface::UIWidgetWindowInterface;
    double getOpacity() const override { return opacity; }
    void setOpacity(double value) override { opacity = value; }
    double opacity = 1;
};

// A widget whose window interface is the given one (or none).
class InterfaceWidget : public BareWidget {
public:
    InterfaceWidget(ElementBase& element, UIWidgetWindowInterface* window)
        : BareWidget(element), mWindow(window) {}
    void* getInterface(int id) override {
        return id == kWindowInterface ? mWindow : BareWidget::getInterface(id);
    }

private:
    UIWidgetWindowInterface* mWindow;
};

class WindowInterface : public ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        root = new BareWindow(); // the first window is the root
        window = new BareWindow();
    }
    void TearDown() override {
        window->release();
        root->release();
        ToolkitFixture::TearDown();
    }
    BareWindow* root = nullptr;
    BareWindow* window = nullptr;
};

TEST_F(WindowInterface, EveryOperationIsNotProvidedWithoutDelegate) {
    UIWidgetWindowInterface base(*window);
    EXPECT_EQ(&base.getWindowElement(), window);
    EXPECT_EQ(base.getDelegateWindowInterface(), nullptr);
    QvCore::Rect rect;
    int x = 0, y = 0;
    const std::function<void()> kOperations[] = {
        [&] { base.getCancelWidget(); },
        [&] { base.setCancelWidget(nullptr); },
        [&] { base.getDefaultWidget(); },
        [&] { base.setDefaultWidget(nullptr); },
        [&] { base.getFrameBounds(rect); },
        [&] { base.setFrameBounds(rect); },
        [&] { base.getFrameLocation(x, y); },
        [&] { base.setFrameLocation(x, y); },
        [&] { base.getMaximized(); },
        [&] { base.setMaximized(true); },
        [&] { base.getMinimized(); },
        [&] { base.setMinimized(true); },
        [&] { base.getOpacity(); },
        [&] { base.setOpacity(0.5); },
        [&] { base.close(); },
        [&] { base.runModal(); },
        [&] { base.exitModal(1); },
        [&] { base.update(); },
        [&] { base.setKeyboardFocusVisible(true); },
        [&] { base.isKeyboardFocusVisible(); },
        [&] { base.setKeyboardShortcutsVisible(true); },
        [&] { base.areShortcutKeysVisible(); },
    };
    int index = 0;
    for (const auto& operation : kOperations) {
        SCOPED_TRACE(index++);
        EXPECT_EQ(codeOf(operation), -36);
    }
}

TEST_F(WindowInterface, DelegationForwardsToAnotherWidgetsInterface) {
    UIWidgetWindowInterface boss(*window);
    InterfaceWidget plain(*window, nullptr);
    boss.initWindowInterfaceDelegation(plain);
    EXPECT_EQ(boss.getDelegateWindowInterface(), nullptr); // that widget has none

    OpacityOnly delegate(*window);
    InterfaceWidget provider(*window, &delegate);
    boss.initWindowInterfaceDelegation(provider);
    ASSERT_EQ(boss.getDelegateWindowInterface(), &delegate);
    boss.setOpacity(0.25);
    EXPECT_EQ(delegate.opacity, 0.25);
    EXPECT_EQ(boss.getOpacity(), 0.25);
    // What the delegate does not provide stays not provided.
    EXPECT_EQ(codeOf([&] { boss.update(); }), -36);
}

} // namespace
} // namespace Trelis
