// WindowTest.cpp: window geometry with frame insets and its move and size messages,
// activation, and the dialog's modal loop (nesting, starving, exceptions).
#include "WorldFixture.h"

#include "moxui/ui/ModalLoop.h"
#include "moxui/ui/MonitorInfo.h"
#include "moxui/ui/OS_Window.h"
#include "moxui/ui/UI_Dialog.h"

#include "inkrig/Supplier.h"
#include "win32/Monitors.h"
#include "win32/WindowTable.h"

#include <memory>
#include <vector>

namespace {

using namespace moxui::ui;

class MessageLog : public OS_Window {
public:
    void UI_HandleOSEvent(const OS_Event& event) override {
        messages.push_back(event.GetMsg());
        OS_Window::UI_HandleOSEvent(event);
    }
    void UI_ActivationChanged(int activation) override {
        activations.push_back(activation);
        OS_Window::UI_ActivationChanged(activation);
    }
    std::vector<UINT> messages;
    std::vector<int> activations;
};

class Windows : public MoxuiWorld {
protected:
    boost::intrusive_ptr<UI_Dialog> makeDialog(const char16_t* title) {
        return new UI_Dialog(*supplier, title, {-2147483648.0f, -2147483648.0f},
                             {-2147483648.0f, -2147483648.0f}, false, nullptr, true, false, true,
                             true, 0x06C80000, UI_Dialog::kKindDialog, {});
    }
    std::unique_ptr<inkrig::SupplierInterface> supplier{inkrig::NewOSSupplier()};
};

TEST_F(Windows, StructureRectAddsTheFrameAndChangesSendMoveAndSize) {
    boost::intrusive_ptr<MessageLog> window(new MessageLog);
    window->UI_CreateWindow(u"", nullptr, RECT{INT_MIN, INT_MIN, INT_MIN, INT_MIN}, 0x06C80000,
                            0x00050100);
    EXPECT_TRUE(window->messages.empty());
    window->UI_SetGlobalStructureRect({100, 50, 206, 126});
    EXPECT_EQ(window->UI_GetLocalRect(false), (RectT<int>{103, 73, 200, 100}));
    EXPECT_EQ(window->UI_GetGlobalStructureRect(), (RectT<int>{100, 50, 206, 126}));
    EXPECT_EQ(window->messages, (std::vector<UINT>{WM_MOVE, WM_SIZE}));
    window->messages.clear();
    window->UI_SetGlobalStructureRect({10, 50, 206, 126}); // moved only
    EXPECT_EQ(window->messages, (std::vector<UINT>{WM_MOVE}));
    window->messages.clear();
    window->UI_SetLocalRect({13, 73, 300, 100}); // sized only
    EXPECT_EQ(window->messages, (std::vector<UINT>{WM_SIZE}));
    EXPECT_EQ(window->GetMessageCount(WM_MOVE), 2);
}

TEST_F(Windows, ActivationMovesBetweenWindowsAndHidingGivesItUp) {
    boost::intrusive_ptr<MessageLog> first(new MessageLog);
    boost::intrusive_ptr<MessageLog> second(new MessageLog);
    first->UI_CreateWindow(u"1", nullptr, RECT{0, 0, 10, 10}, 0, 0);
    second->UI_CreateWindow(u"2", nullptr, RECT{0, 0, 10, 10}, 0, 0);
    first->UI_Activate();
    second->UI_Activate();
    second->UI_Activate(); // already active: nothing
    EXPECT_EQ(first->activations, (std::vector<int>{UI_Node::kActivated, UI_Node::kDeactivated}));
    EXPECT_EQ(GetActiveWindow(), second->GetPlatformWindow());
    second->UI_Show(true);
    second->UI_Show(false);
    EXPECT_EQ(second->activations, (std::vector<int>{UI_Node::kActivated, UI_Node::kDeactivated}));
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(OS_Window::FromPlatformWindow(first->GetPlatformWindow()), first.get());
}

TEST_F(Windows, ModalLoopRunsQueuedActionsUntilEndModal) {
    auto dialog = makeDialog(u"Ask");
    std::vector<int> order;
    ModalLoop::QueueAction([&] { order.push_back(ModalLoop::GetDepth()); });
    ModalLoop::QueueAction([&] {
        order.push_back(2);
        dialog->EndModal();
    });
    ModalLoop::QueueAction([&] { order.push_back(99); }); // left for a later loop
    EXPECT_EQ(dialog->RunModal(), 0);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(ModalLoop::GetPendingActionCount(), 1);
    EXPECT_EQ(ModalLoop::GetDepth(), 0);
    EXPECT_TRUE(dialog->UI_IsShown()); // shown until PostClose
    dialog->PostClose();
    dialog->PostClose();
    EXPECT_FALSE(dialog->UI_IsShown());
    EXPECT_EQ(dialog->GetPostCloseCount(), 2);
}

TEST_F(Windows, NestedLoopsShareTheQueueAndEndInnermostFirst) {
    auto outer = makeDialog(u"Outer");
    auto inner = makeDialog(u"Inner");
    std::vector<int> depths;
    ModalLoop::QueueAction([&] {
        depths.push_back(ModalLoop::GetDepth());
        inner->RunModal();
        depths.push_back(ModalLoop::GetDepth());
    });
    ModalLoop::QueueAction([&] {
        depths.push_back(ModalLoop::GetDepth());
        outer->EndModal(); // the outer loop ends only after the inner one returns
        inner->EndModal();
    });
    outer->RunModal();
    EXPECT_EQ(depths, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(GetActiveWindow(), inner->GetPlatformWindow());
}

TEST_F(Windows, StarvedLoopFailsWithAClearErrorAndUnwinds) {
    auto dialog = makeDialog(u"Settings");
    try {
        dialog->RunModal();
        FAIL() << "the loop should have starved";
    } catch (const ModalStarvedError& e) {
        EXPECT_NE(std::string(e.what()).find("dialog \"Settings\" is still open"),
                  std::string::npos);
    }
    EXPECT_EQ(ModalLoop::GetDepth(), 0);
    EXPECT_FALSE(dialog->IsRunningModal());
    ModalLoop::QueueAction([] { throw std::logic_error("action failed"); });
    EXPECT_THROW(dialog->RunModal(), std::logic_error);
    EXPECT_EQ(ModalLoop::GetDepth(), 0);
}

TEST_F(Windows, DialogHasItsViewContainerSupplierAndOwner) {
    HWND owner = win32sim::CreateWindowHandle(nullptr, 0, 0);
    boost::intrusive_ptr<UI_Dialog> dialog(new UI_Dialog(*supplier, u"T", {10, 20}, {300, 200},
                                                         true, owner, true, false, true, true,
                                                         0x06C80000, UI_Dialog::kKindDialog, {}));
    ASSERT_NE(dialog->GetDialogViewContainer(), nullptr);
    EXPECT_EQ(dialog->ChildGet(0), dialog->GetDialogViewContainer());
    EXPECT_EQ(dialog->UI_GetDrawSupplier(), supplier.get());
    EXPECT_EQ(GetWindow(dialog->GetPlatformWindow(), GW_OWNER), owner);
    EXPECT_EQ(GetWindowLongW(dialog->GetPlatformWindow(), GWL_EXSTYLE), 0x00010001);
    EXPECT_EQ(dialog->UI_GetLocalRectF(false), (RectT<float>{10, 20, 300, 200}));
    EXPECT_EQ(dialog->UI_GetTitle(), u"T");
}

TEST_F(Windows, MonitorInfoReadsTheSystemList) {
    win32sim::SetMonitors({{RECT{0, 0, 1920, 1080}, RECT{0, 0, 1920, 1040}, true},
                           {RECT{1920, 0, 3200, 1024}, RECT{1920, 0, 3200, 1000}, false}});
    OS_MonitorInfo monitors(false);
    RectT<int> r;
    ASSERT_TRUE(monitors.GetMonitorRect(0, r));
    EXPECT_EQ(r.height, 1080);
    EXPECT_FALSE(monitors.GetMonitorRect(2, r));
    EXPECT_EQ(monitors.GetMonitorRectFromRect({3000, 10, 500, 50}).x, 1920);
    EXPECT_EQ(monitors.GetMonitorRectFromRect({-900, -900, 5, 5}).x, 0); // overlaps none
    EXPECT_EQ(OS_MonitorInfo(true).GetMonitorRectFromRect({0, 0, 1, 1}).height, 1040);
}

} // namespace
