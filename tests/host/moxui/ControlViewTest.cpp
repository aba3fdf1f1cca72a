// ControlViewTest.cpp: mnemonic processing and the changed functions of controls.
#include "WorldFixture.h"

#include "moxui/controls/UI_ControlView.h"
#include "moxui/ui/UI_NodeManager.h"

namespace {

using namespace moxui;

using ControlView = MoxuiWorld;

// The location counts in the input, not in the stripped text: it is the index of the marker that
// counts. For "&&&x" the first two characters give a literal ampersand and the third is the
// marker, so the location is 2 although x stands at 1 in "&x".
TEST_F(ControlView, MnemonicMarkersAreStrippedAndLocated) {
    struct Case {
        const char16_t* in;
        const char16_t* out;
        bool has;
        int location;
        char16_t ch;
    };
    const Case kCases[] = {
        {u"&Size", u"Size", true, 0, u'S'},
        {u"Si&ze", u"Size", true, 2, u'Z'},
        {u"A && B", u"A & B", false, -1, 0},
        {u"&&&x", u"&x", true, 2, u'X'},
        {u"Save (&S)", u"Save (S)", true, 6, u'S'},
        {u"End&", u"End", true, 3, 0},
        {u"&a&b", u"ab", true, 0, u'A'},
        {u"\u00e9&\u00e8", u"\u00e9\u00e8", true, 1, u'\u00e8'},
        {u"", u"", false, -1, 0},
    };
    // One control serves all rows, so each call has to replace the previous result: "A && B" comes
    // after "Si&ze" and must bring the location back to -1 and the character to 0.
    boost::intrusive_ptr<controls::UI_ControlView> control(new controls::UI_ControlView);
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.location);
        // The old content makes the empty row meaningful: the call has to overwrite the output
        // even when there is nothing to put in it.
        moxcore::utility::WString out = u"stale";
        EXPECT_EQ(control->UI_ProcessStringAndSetMnemonic(c.in, out), c.has);
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(control->GetMnemonicLocation(), c.location);
        EXPECT_EQ(control->GetMnemonicChar(), c.ch);
    }
}

TEST_F(ControlView, MnemonicsDisplayOnlyWithAnEnabledNodeManager) {
    boost::intrusive_ptr<controls::UI_ControlView> control(new controls::UI_ControlView);
    EXPECT_FALSE(control->GetDisplayMnemonic());
    // Constructing the manager is enough to register it; the next line finds it without any
    // further call.
    ui::OS_NodeManager manager;
    EXPECT_EQ(ui::UI_NodeManager::Get(true), &manager);
    EXPECT_FALSE(control->GetDisplayMnemonic());
    manager.EnableMnemonics();
    EXPECT_TRUE(control->GetDisplayMnemonic());
    manager.SetMnemonicsDisplayed(false);
    EXPECT_FALSE(control->GetDisplayMnemonic());
    {
        ui::OS_NodeManager second; // not the framework's: one is already set up
        EXPECT_EQ(ui::UI_NodeManager::Get(true), &manager);
    }
    // The inner manager has been destroyed by now. Its destructor must leave the slot alone, since
    // the slot holds the other manager.
    EXPECT_EQ(ui::UI_NodeManager::Get(true), &manager);
}

TEST_F(ControlView, ChangedFunctionsRunInOrderWithTheMessage) {
    boost::intrusive_ptr<controls::UI_InteractiveControlView> control(
        new controls::UI_InteractiveControlView);
    std::vector<std::string> log;
    const auto logger = [&log](const std::string& name) {
        // The name is captured by value because the caller's temporary string is gone when the
        // function runs; the log is captured by reference and outlives the calls.
        return controls::ChangedFunctionP(
            new controls::ChangedFunction([&log, name](ui::Message* m) {
                log.push_back(name + (m->GetSender() ? "+sender" : ""));
            }));
    };
    control->NotifyWhenChanged(logger("a"));
    control->NotifyWhenChanged(logger("b"));
    control->NotifyWhenChangedInteractively(logger("typing"));
    control->FireChangedInteractively();
    control->FireChanged();
    // Without an argument the control supplies a message with a sender, which gives the "+sender"
    // entries. A message passed in is handed on as it is, so its null sender shows as plain "a"
    // and "b".
    ui::Message anonymous(nullptr, 0);
    control->FireChanged(&anonymous);
    EXPECT_EQ(log, (std::vector<std::string>{"typing+sender", "a+sender", "b+sender", "a", "b"}));
    control->SetWantsKeyboardFocus(true);
    EXPECT_TRUE(control->UI_WantsKeyboardFocus());
}

} // namespace
