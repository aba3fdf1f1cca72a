// MouseAndWindowTest.cpp: clicks and wheel with the button state, window moves, resizes and
// closes as messages, paint passes.
#include "DriverFixture.h"

#include "driver/MouseInput.h"
#include "driver/WindowActions.h"

#include "moxui/ui/UI_SubView.h"
#include "win32/Keyboard.h"

#include <string>
#include <vector>

namespace {

using namespace moxui::ui;

class Recorder : public OS_Window {
public:
    void UI_HandleOSEvent(const OS_Event& event) override {
        messages.push_back(event.GetMsg());
        OS_Window::UI_HandleOSEvent(event);
    }
    std::vector<UINT> messages;
};

class MouseAndWindow : public DriverWorld {
protected:
    void SetUp() override {
        DriverWorld::SetUp();
        button = new UI_SubView;
        window->ChildPushBack(button);
        button->UI_AddCustomMouseEventFunction(boost::shared_ptr<MouseEventFunction>(
            new MouseEventFunction([this](UI_Node*, const MouseEvent& e, bool&) {
                log.push_back(std::to_string(e.GetAction()) + "/" + std::to_string(e.GetButton()) +
                              "/" + std::to_string(e.GetClickCount()) +
                              (GetKeyState(VK_LBUTTON) < 0 ? "L" : "") +
                              (GetKeyState(VK_RBUTTON) < 0 ? "R" : ""));
                return false;
            })));
    }
    boost::intrusive_ptr<UI_SubView> button;
    std::vector<std::string> log;
};

TEST_F(MouseAndWindow, ClickMovesThenPressesAndReleasesWithTheButtonHeld) {
    driver::Click(*button, 5, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"3/0/0", "1/1/1L", "2/1/1L"}));
    EXPECT_EQ(GetKeyState(VK_LBUTTON), 0);
    log.clear();
    driver::DoubleClick(*button, 5, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"1/1/1L", "2/1/1L", "1/1/2L", "2/1/2L"}));
}

TEST_F(MouseAndWindow, SwappedButtonsHoldTheOtherPhysicalKey) {
    win32sim::SetSwapButtons(true);
    driver::Click(*button, 1, 1, MouseEvent::kButtonPrimary);
    EXPECT_EQ(log.back(), "2/1/1R");
    driver::Wheel(*button, 1, 1, 120);
    EXPECT_EQ(log.back(), "4/0/0");
}

TEST_F(MouseAndWindow, MovesResizesAndClosesArriveAsMessages) {
    boost::intrusive_ptr<Recorder> w(new Recorder);
    w->UI_CreateWindow(u"Palette", nullptr, RECT{100, 100, 306, 326}, 0x06C80000, 0x00010080);
    driver::MoveWindow(*w, 300, 200);
    EXPECT_EQ(w->messages, (std::vector<UINT>{WM_MOVING, WM_MOVE}));
    EXPECT_EQ(w->UI_GetGlobalStructureRect(), (RectT<int>{300, 200, 206, 226}));
    w->messages.clear();
    driver::ResizeWindow(*w, 406, 426);
    EXPECT_EQ(w->messages, (std::vector<UINT>{WM_SIZING, WM_SIZE}));
    EXPECT_EQ(w->UI_GetLocalRect(false),
              (RectT<int>{303, 219, 400, 404})); // tool-window caption 16
    w->messages.clear();
    driver::CloseWindow(*w);
    EXPECT_EQ(w->messages, (std::vector<UINT>{WM_CLOSE}));
    EXPECT_EQ(driver::FindWindowByTitle(u"Palette"), w.get());
    EXPECT_EQ(driver::FindWindowByTitle(u"None"), nullptr);
}

TEST_F(MouseAndWindow, PaintPassesRecordTheTree) {
    button->UI_Show(true);
    button->UI_SetLocalRectF({4, 4, 30, 10});
    const auto& paint = driver::Paint(*window);
    const auto ops = paint.GetOpsOf(button.get());
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(inkrig::Describe(ops[0]), "hostDraw 4,4 30x10");
    button->UI_Invalidate();
    EXPECT_EQ(driver::PaintDirty(), 1);
}

} // namespace
