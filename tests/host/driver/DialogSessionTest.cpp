// DialogSessionTest.cpp: a dialog session as the adapters will build it: a dialog that drops
// Return and Escape characters and closes on its close box, a control with a mnemonic, a
// focused text sink; the user's actions are queued before the dialog runs.
#include "DriverFixture.h"

#include "driver/HostSetup.h"
#include "driver/KeyboardInput.h"
#include "driver/ModalActions.h"
#include "driver/WindowActions.h"

#include "moxui/controls/UI_ControlView.h"
#include "moxui/ui/UI_Dialog.h"
#include "moxui/ui/UI_SubView.h"

#include "inkrig/Supplier.h"

#include <memory>

namespace {

using namespace moxui::ui;
using moxui::controls::UI_ControlView;

class SessionDialog : public UI_Dialog {
public:
    using UI_Dialog::UI_Dialog;
    void UI_HandleOSEvent(const OS_Event& event) override {
        if (event.GetMsg() == WM_CHAR && (event.GetWParam() == 13 || event.GetWParam() == 27))
            return;
        if (event.GetMsg() == WM_CLOSE) {
            EndModal();
            PostClose();
        }
        UI_Dialog::UI_HandleOSEvent(event);
    }
};

class TextSink : public UI_SubView {
public:
    bool UI_HandleCharacter(char16_t c) override {
        text.push_back(c);
        return true;
    }
    std::u16string text;
};

TEST(DialogSession, MnemonicTypingReturnAndCloseBoxInOneModalRun) {
    driver::ResetWorld();
    driver::PreinitHost();
    {
        std::unique_ptr<inkrig::SupplierInterface> supplier(inkrig::NewOSSupplier());
        boost::intrusive_ptr<SessionDialog> dialog(
            new SessionDialog(*supplier, u"Save as", {100, 100}, {300, 120}, false, nullptr, true,
                              false, true, true, 0x06C80000, UI_Dialog::kKindDialog, {}));
        boost::intrusive_ptr<UI_SubView> content(new UI_SubView);
        boost::intrusive_ptr<UI_ControlView> button(new UI_ControlView);
        boost::intrusive_ptr<TextSink> field(new TextSink);
        dialog->GetDialogViewContainer()->ChildPushBack(content);
        content->ChildPushBack(button);
        content->ChildPushBack(field);
        for (UI_Node* n : {static_cast<UI_Node*>(content.get()),
                           static_cast<UI_Node*>(button.get()), static_cast<UI_Node*>(field.get())})
            n->UI_Show(true);

        moxcore::utility::WString label;
        ASSERT_TRUE(button->UI_ProcessStringAndSetMnemonic(u"&Save", label));
        int clicks = 0;
        button->NotifyWhenChanged(moxui::controls::ChangedFunctionP(
            new moxui::controls::ChangedFunction([&clicks](Message*) { ++clicks; })));
        UI_ControlView* raw = button.get();
        button->UI_AddCustomPreKeyboardEventFunction(boost::shared_ptr<KeyboardEventFunction>(
            new KeyboardEventFunction([raw](UI_Node*, const KeyboardEvent& e, bool& handled) {
                if (!e.IsActionKeyDown() || !raw->GetDisplayMnemonic() ||
                    !(e.GetModKey() & KeyboardEvent::kModMnemonic) ||
                    e.GetOSCode() != raw->GetMnemonicChar() || raw->UI_IsDisabled() ||
                    !raw->UI_AreAllParentsVisible())
                    return false;
                raw->FireChanged();
                handled = true;
                return true;
            })));
        int returns = 0;
        dialog->GetDialogViewContainer()->SetOnReturnKeyCallBack(
            UI_DialogViewContainer::KeyCallback(
                new boost::function<void()>([&returns] { ++returns; })));

        driver::Queue([&] { driver::Focus(*field); });
        driver::Queue([] { driver::TypeText(u"ab"); });
        driver::Queue([] { driver::PressKey('S', KeyboardEvent::kModMnemonic); });
        driver::Queue([] { driver::PressKey('S'); }); // no mnemonic without Alt: a plain "s"
        driver::Queue([] { driver::PressKey(VK_RETURN); });
        driver::Queue([&] { driver::CloseWindow(*dialog); });
        dialog->RunModal();

        EXPECT_EQ(field->text, u"abs"); // the Return character was dropped by the dialog
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(returns, 1);
        EXPECT_FALSE(dialog->UI_IsShown());
        EXPECT_EQ(driver::PendingActionCount(), 0);
        EXPECT_EQ(button->UseCount(), 2); // the test's and the content view's
    }
    driver::ResetWorld();
}

} // namespace
