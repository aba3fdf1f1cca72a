// Ostrel_TrelisWindowsTest.cpp: wrapping a host window as a script window, and the redraw of
// every script window after a brightness change.
#include "support/EntryObjectFixture.h"

#include "elements/WindowElement.h"
#include "model/PropertyIds.h"
#include "widgets/OstrelWindow.h"

#include "driver/KeyboardInput.h"
#include "driver/WindowActions.h"
#include "moxui/ui/OS_Window.h"
#include "qvcore/Array.h"
#include "qvcore/Error.h"
#include "win32/Windows.h"

#include <gtest/gtest.h>

namespace Trelis {
namespace {

using Ostrel_TrelisWindowsTest = EntryObjectFixture;

TEST_F(Ostrel_TrelisWindowsTest, AWrappedHostWindowIsAScriptWindowOfTheGivenType) {
    Ostrel_Trelis& entry = startTrelis();
    boost::intrusive_ptr<moxui::ui::OS_Window> host(new moxui::ui::OS_Window);
    host->UI_CreateWindow(u"Host", nullptr, RECT{10, 20, 210, 120}, 0x86000000, 0);
    const int uses = host->UseCount();

    struct Case {
        const char* type;
        bool dialog;
    };
    const Case kCases[] = {{"palette", false}, {"dialog", true}, {"modaldialog", true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.type);
        QvCore::LiveObject* object = entry.newWindowWrapper(c.type, host.get(), "wrapped");
        ASSERT_NE(object, nullptr);
        auto* window =
            static_cast<WindowElementBase*>(object->getAs(WindowElementBase::kWindowKindID));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->isDialog(), c.dialog);
        EXPECT_EQ(window->getType().toUTF8(), c.type);
        auto* widget = dynamic_cast<OstrelWindow*>(window->getWidget());
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->hostWindow(), host.get());
        QvCore::Variant name;
        window->getPropertyValue(kWzProperty_Name, name);
        EXPECT_EQ(name.toString().toUTF8(), "wrapped");
        // The frame comes from the host window: a borderless frame is the client area.
        QvCore::Rect frame;
        widget->getFrameBounds(frame);
        EXPECT_EQ(frame.left, 10);
        EXPECT_EQ(frame.right, 210);
        object->release();
        EXPECT_EQ(host->UseCount(), uses); // the wrapper gave its reference back
    }
    EXPECT_EQ(entry.newWindowWrapper("palette", nullptr, "none"), nullptr);
}

// The host keeps its window after the wrapper is gone: the functions the wrapper installed on
// it find no widget and do nothing.
TEST_F(Ostrel_TrelisWindowsTest, KeysReachingAHostWindowAfterItsWrapperWentDoNothing) {
    Ostrel_Trelis& entry = startTrelis();
    boost::intrusive_ptr<moxui::ui::OS_Window> host(new moxui::ui::OS_Window);
    host->UI_CreateWindow(u"Host", nullptr, RECT{10, 20, 210, 120}, 0x86000000, 0);
    host->UI_Show(true);
    QvCore::LiveObject* object = entry.newWindowWrapper("palette", host.get(), "gone");
    ASSERT_NE(object, nullptr);
    object->release();
    driver::Activate(*host);
    EXPECT_FALSE(driver::PressKey(VK_ESCAPE));
}

TEST_F(Ostrel_TrelisWindowsTest, UpdateUIBrightnessRedrawsEveryScriptWindow) {
    Ostrel_Trelis& entry = startTrelis();
    std::vector<QvCore::LiveObject*> windows;
    for (const char* type : {"palette", "dialog", "window"}) {
        QvCore::LiveObject* object = nullptr;
        ASSERT_EQ(QvCore::LiveObject::create("Window", {QvCore::Variant(QvCore::String(type))},
                                             object, nullptr),
                  0);
        windows.push_back(object);
    }
    std::vector<int> before;
    for (QvCore::LiveObject* window : windows) {
        auto* widget = dynamic_cast<OstrelWindow*>(
            static_cast<ElementBase*>(window->getAs(WindowElementBase::kWindowKindID))
                ->getWidget());
        ASSERT_NE(widget, nullptr);
        before.push_back(widget->rootView()->GetInvalidateCount());
    }
    entry.updateUIBrightness();
    for (std::size_t i = 0; i < windows.size(); ++i) {
        auto* widget = dynamic_cast<OstrelWindow*>(
            static_cast<ElementBase*>(windows[i]->getAs(WindowElementBase::kWindowKindID))
                ->getWidget());
        EXPECT_EQ(widget->rootView()->GetInvalidateCount(), before[i] + 1) << i;
        windows[i]->release();
    }
}

} // namespace
} // namespace Trelis
