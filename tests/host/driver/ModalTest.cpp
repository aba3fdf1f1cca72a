// ModalTest.cpp: dialogs run by the driver's queue: the user's actions inside the loop,
// nesting, a starved queue, and the reset of the whole world.
#include "DriverFixture.h"

#include "driver/AlertAnswers.h"
#include "driver/HostSetup.h"
#include "driver/KeyboardInput.h"
#include "driver/ModalActions.h"
#include "driver/WindowActions.h"

#include "moxcore/config/ClientSettings.h"
#include "moxui/ui/ModalLoop.h"
#include "moxui/ui/Theme.h"
#include "moxui/ui/UI_Dialog.h"
#include "moxui/ui/UI_NodeManager.h"
#include "win32/Monitors.h"

#include "inkrig/Supplier.h"

#include <memory>

namespace {

using namespace moxui::ui;

class Modal : public DriverWorld {
protected:
    boost::intrusive_ptr<UI_Dialog> makeDialog(const char16_t* title) {
        boost::intrusive_ptr<UI_Dialog> dialog(new UI_Dialog(
            *supplier, title, {100, 100}, {300, 200}, false, window->GetPlatformWindow(), true,
            false, true, true, 0x06C80000, UI_Dialog::kKindDialog, {}));
        // Escape ends the dialog, as the toolkit's dialogs do.
        UI_Dialog* raw = dialog.get();
        dialog->GetDialogViewContainer()->SetOnEscapeKeyCallBack(
            UI_DialogViewContainer::KeyCallback(new boost::function<void()>([raw] {
                raw->EndModal();
                raw->PostClose();
            })));
        return dialog;
    }
    std::unique_ptr<inkrig::SupplierInterface> supplier{inkrig::NewOSSupplier()};
};

TEST_F(Modal, KeysQueuedBeforeShowReachTheRunningDialog) {
    auto dialog = makeDialog(u"Confirm");
    OS_Window* activeDuringLoop = nullptr;
    driver::Queue([&] { activeDuringLoop = driver::ActiveWindow(); });
    driver::Queue([] { driver::PressKey(VK_ESCAPE); });
    dialog->RunModal();
    EXPECT_EQ(activeDuringLoop, dialog.get());
    EXPECT_FALSE(dialog->UI_IsShown());
    EXPECT_EQ(driver::ActiveWindow(), window.get()); // the owner is active again
    EXPECT_EQ(driver::PendingActionCount(), 0);
}

TEST_F(Modal, ADialogOpenedInsideADialogTakesTheNextActions) {
    auto outer = makeDialog(u"Outer");
    auto inner = makeDialog(u"Inner");
    std::vector<std::u16string> escaped;
    driver::Queue([&] { inner->RunModal(); });
    driver::Queue([&] {
        escaped.push_back(driver::ActiveWindow()->UI_GetTitle());
        driver::PressKey(VK_ESCAPE);
    });
    driver::Queue([&] {
        outer->UI_Activate();
        escaped.push_back(driver::ActiveWindow()->UI_GetTitle());
        driver::PressKey(VK_ESCAPE);
    });
    outer->RunModal();
    EXPECT_EQ(escaped, (std::vector<std::u16string>{u"Inner", u"Outer"}));
    EXPECT_EQ(ModalLoop::GetDepth(), 0);
}

TEST_F(Modal, AStarvedDialogFailsInsteadOfHanging) {
    auto dialog = makeDialog(u"Forgotten");
    driver::Queue([] { driver::PressKey('A'); }); // does not close it
    EXPECT_THROW(dialog->RunModal(), ModalStarvedError);
    EXPECT_FALSE(dialog->IsRunningModal());
}

TEST_F(Modal, ResetWorldPutsEveryStandInBack) {
    driver::PreinitHost();
    EXPECT_NE(UI_NodeManager::Get(true), nullptr);
    EXPECT_NE(Theme::Get(), nullptr);
    EXPECT_TRUE(OS_Window::IsInitialized());
    moxcore::config::SetClientName(u"Trelis");
    win32sim::SetMonitors({{RECT{0, 0, 800, 600}, RECT{0, 0, 800, 560}, true}});
    driver::Queue([] {});
    driver::QueueAlertAnswer(u"OK");
    window.reset();
    driver::ResetWorld();
    EXPECT_EQ(UI_NodeManager::Get(true), nullptr);
    EXPECT_FALSE(driver::IsHostPreinitialized());
    EXPECT_EQ(Theme::Get(), nullptr);
    EXPECT_FALSE(OS_Window::IsInitialized());
    EXPECT_EQ(moxcore::config::GetClientName(), u"");
    EXPECT_EQ(win32sim::PrimaryMonitor().work.bottom, 1040);
    EXPECT_EQ(driver::PendingActionCount(), 0);
    EXPECT_EQ(driver::PendingAlertAnswerCount(), 0);
}

TEST_F(Modal, AlertAnswersAreTakenInOrderAndQuestionsRecorded) {
    driver::QueueAlertAnswer(u"yes");
    std::u16string answer = u"unset";
    EXPECT_TRUE(driver::TakeAlertAnswer(u"Delete?", answer));
    EXPECT_EQ(answer, u"yes");
    EXPECT_FALSE(driver::TakeAlertAnswer(u"Again?", answer));
    EXPECT_EQ(answer, u"yes");
    EXPECT_EQ(driver::AskedAlerts(), (std::vector<std::u16string>{u"Delete?", u"Again?"}));
}

} // namespace
