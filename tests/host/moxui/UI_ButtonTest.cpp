// UI_ButtonTest.cpp: host button clicks: which press or release clicks, what a click does to a
// check box's and a radio button's value, and the change message it sends.
#include "moxui/controls/UI_Checkbox.h"
#include "moxui/controls/UI_RadioButton.h"
#include "moxui/controls/UI_TextButton.h"
#include "moxui/ui/InputRouter.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <string>

namespace {

using moxui::controls::UI_Button;
using moxui::controls::UI_ButtonChangedMessage;
using moxui::ui::MouseEvent;

int clicksOf(UI_Button& button, int action, int mouseButton = MouseEvent::kButtonPrimary) {
    int fired = 0;
    button.NotifyWhenChanged(
        boost::make_shared<moxui::controls::ChangedFunction>([&](moxui::ui::Message* message) {
            EXPECT_TRUE(dynamic_cast<UI_ButtonChangedMessage*>(message));
            EXPECT_EQ(message->GetSender(), &button);
            ++fired;
        }));
    const bool handled =
        moxui::ui::InputRouter::RouteMouseEvent(button, MouseEvent(action, {1, 1}, mouseButton, 1));
    EXPECT_EQ(handled, fired == 1);
    return fired;
}

} // namespace

TEST(UI_Button, AClickIsThePrimaryReleaseOrWithNotificationOnDownThePress) {
    struct Case {
        const char* name;
        bool onDown;
        bool disabled;
        int action;
        int mouseButton;
        int fired;
    };
    // clang-format off
    const Case kCases[] = {
        {"release clicks",            false, false, MouseEvent::kActionUp,   MouseEvent::kButtonPrimary,   1},
        {"press does not",            false, false, MouseEvent::kActionDown, MouseEvent::kButtonPrimary,   0},
        {"press clicks when asked",   true,  false, MouseEvent::kActionDown, MouseEvent::kButtonPrimary,   1},
        {"then release does not",     true,  false, MouseEvent::kActionUp,   MouseEvent::kButtonPrimary,   0},
        {"secondary button does not", false, false, MouseEvent::kActionUp,   MouseEvent::kButtonSecondary, 0},
        {"disabled does not",         false, true,  MouseEvent::kActionUp,   MouseEvent::kButtonPrimary,   0},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        boost::intrusive_ptr<moxui::controls::UI_TextButton> button(
            new moxui::controls::UI_TextButton);
        button->SetNotificationOnMouseDown(c.onDown);
        button->UI_SetDisabled(c.disabled);
        EXPECT_EQ(clicksOf(*button, c.action, c.mouseButton), c.fired);
    }
}

TEST(UI_Button, ACheckBoxTogglesAndARadioButtonTurnsOnBeforeTheChange) {
    struct Case {
        bool radio;
        int before;
        int after;
    };
    const Case kCases[] = {{false, 0, 1}, {false, 1, 0}, {false, 2, 1}, {true, 0, 1}, {true, 1, 1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.radio) + " " + std::to_string(c.before));
        boost::intrusive_ptr<moxui::controls::UI_Checkbox> box(new moxui::controls::UI_Checkbox);
        boost::intrusive_ptr<moxui::controls::UI_RadioButton> radio(
            new moxui::controls::UI_RadioButton(u"R", 0));
        box->SetValue(c.before);
        radio->SetValue(c.before);
        UI_Button& button = c.radio ? static_cast<UI_Button&>(*radio) : *box;
        EXPECT_EQ(clicksOf(button, MouseEvent::kActionUp), 1);
        EXPECT_EQ(c.radio ? radio->GetValue() : box->GetValue(), c.after);
    }
}
