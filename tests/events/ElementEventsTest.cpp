// ElementEventsTest.cpp: events of elements: paths along `parent`, the callbacks that dispatch
// an event first, and the keyboard and mouse notifiers.
#include "ElementEventFixture.h"

#include "events/InputEventNotifier.h"
#include "events/WzEventTarget.h"
#include "qvcore/Array.h"

namespace Trelis {
namespace {

using ElementEvents = ElementEventFixture;

// Drives a tree of test elements through their callbacks and through the keyboard and mouse
// notifiers, then compares what script listeners recorded with expected text. Listeners sit on the
// button or on an ancestor, so a case can show that an event bubbled. The records go through the
// global `log` or an array named `seen`, which C++ reads back as one joined string. The rows here
// pair a callback name with the event type dispatched ahead of it; onActivate and onDeactivate
// give focus and blur, the others their own name in lower case without `on`.
const char* const kCallbacks[][2] = {
    {"onChange", "change"},     {"onChanging", "changing"}, {"onClose", "close"},
    {"onEnterKey", "enterkey"}, {"onMove", "move"},         {"onMoving", "moving"},
    {"onResize", "resize"},     {"onResizing", "resizing"}, {"onShow", "show"},
    {"onActivate", "focus"},    {"onDeactivate", "blur"},
};

TEST_F(ElementEvents, EachMappedCallbackDispatchesItsCancelableEventFirst) {
    run("var prevent = false;");
    for (const auto& row : kCallbacks) {
        SCOPED_TRACE(row[0]);
        // Listeners of earlier rows stay on the window, but they do not disturb this row because
        // no two rows share an event type.
        const std::string script =
            std::string("button.") + row[0] + " = function () { log.push('callback'); };" +
            "window.addEventListener('" + row[1] + "', function (e) {" +
            "  log.push([e.type, e.eventPhase, e.target === button, e.view === button," +
            "            e.detail, e.bubbles, e.cancelable, e.captures].join());" +
            "  if (prevent) e.preventDefault(); });";
        run(script.c_str());
        // The phase is 3 because the listener sits on the window, two levels above the target. For
        // onMove the whole text is `move,3,true,true,0,true,true,true`.
        const std::string seen = std::string(row[1]) + ",3,true,true,0,true,true,true";
        run("log = []; prevent = false;");
        mButton->notify(row[0]);
        EXPECT_EQ(log(), seen + " callback");
        run("log = []; prevent = true;");
        mButton->notify(row[0]);
        // The prevented event suppresses the callback, so the event's own entry is the whole log.
        EXPECT_EQ(log(), seen);
    }
}

TEST_F(ElementEvents, UnmappedAndDefaultCallbacksDispatchNothing) {
    TestElement* changer = new TestElement("Slider", "slider", 0, nullptr, "", nullptr, "onChange");
    putGlobal("changer", changer);
    run("button.onClick = logger('click callback');"
        "changer.onChange = logger('default callback');"
        "button.addEventListener('click', logger('click event'));"
        "changer.addEventListener('change', logger('change event'));");
    mButton->notify("onClick");
    // The empty name runs the element's default callback, which is onChange for this slider. That
    // route dispatches no change event, although onChange called by name would.
    changer->notify("");
    EXPECT_EQ(log(), "click callback default callback");
    changer->release();
}

TEST_F(ElementEvents, TheEventGoesAlsoWithoutCallbackAndAListenerErrorKeepsTheCallback) {
    // An error at the target ends the path there, so `bubbled` is missing from both logs. The
    // callback does not depend on the listener's success and still runs in the second round.
    run("button.addEventListener('change', function () { throw new Error('listener'); });"
        "group.addEventListener('change', logger('bubbled'));");
    mButton->notify("onChange");
    EXPECT_EQ(log(), "");
    run("button.onChange = logger('callback');");
    mButton->notify("onChange");
    EXPECT_EQ(log(), "callback");
}

TEST_F(ElementEvents, NotifyEventsAreInvalidatedAfterwards) {
    run("var kept; window.addEventListener('show', function (e) { kept = e; });");
    mButton->notify("onShow");
    EXPECT_NE(runFailing("kept.type"), 0);
}

TEST_F(ElementEvents, KeyboardNotifierDispatchesKeyDownAndUpOnly) {
    run("var seen = [];"
        "group.addEventListener('keydown', function (e) {"
        "  seen.push([e.type, e.keyName, e.ctrlKey, e.view === button, e.cancelable].join());"
        "  if (e.ctrlKey) e.preventDefault(); });"
        "button.addEventListener('keyup', function (e) { seen.push(e.type); });");
    const KeyState ctrlS('S', 's', KeyModifierState::kControl, 0, KeyState::kKeyDown,
                         KeyState::kLocationStandard);
    EXPECT_TRUE(KeyboardEventNotifier(ctrlS, mButton).isDefaultPrevented());
    const KeyState plainUp('S', 's', 0, 0, KeyState::kKeyUp, KeyState::kLocationStandard);
    EXPECT_FALSE(KeyboardEventNotifier(plainUp, mButton).isDefaultPrevented());
    const KeyState neither('S', 's', KeyModifierState::kControl, 0, KeyState::kNoEvent,
                           KeyState::kLocationStandard);
    // The control modifier would make the group's listener prevent a keydown, so the false answer
    // here shows that no such event went out.
    EXPECT_FALSE(KeyboardEventNotifier(neither, mButton).isDefaultPrevented());
    EXPECT_FALSE(KeyboardEventNotifier(ctrlS, nullptr).isDefaultPrevented());
    // Four notifiers leave two entries: kNoEvent and the null target add nothing.
    EXPECT_EQ(run("seen.join(' | ')").getString().toUTF8(), "keydown,S,true,true,true | keyup");
}

// The numbers return in the events: 100 as screenX, 20 as clientY, and the last 2 as the detail of
// a mousedown. The target may be null.
MouseState mouseAt(QvCore::LiveObject* target, int type) {
    MouseState state(type, MouseState::kPrimary, 100, 200, 10, 20, 2);
    state.setTarget(target);
    return state;
}

TEST_F(ElementEvents, MouseNotifierBubblesAndAPreventedDefaultReachesTheCaller) {
    run("var seen = [];"
        "group.addEventListener('mousedown', function (e) {"
        "  seen.push([e.type, e.target === button, e.view === button, e.detail, e.button,"
        "             e.screenX, e.clientY, e.ctrlKey, e.cancelable].join());"
        "  e.preventDefault(); });"
        "group.addEventListener('mousemove', function (e) {"
        "  seen.push([e.type, e.detail, e.cancelable].join()); e.preventDefault(); });");
    const MouseEventNotifier down(mouseAt(mButton, MouseState::kMouseDown),
                                  KeyModifierState(KeyModifierState::kControl), KeyModeState());
    EXPECT_TRUE(down.isDefaultPrevented());
    const MouseEventNotifier move(mouseAt(mButton, MouseState::kMouseMove), KeyModifierState(),
                                  KeyModeState());
    EXPECT_FALSE(move.isDefaultPrevented()); // moves cannot be prevented
    // A mousemove has no detail, and undefined joins as empty text, hence the two commas in a row.
    EXPECT_EQ(run("seen.join(' | ')").getString().toUTF8(),
              "mousedown,true,true,2,0,100,20,true,true | mousemove,,false");
}

TEST_F(ElementEvents, MouseNotifierEventsAreInvalidatedAfterwards) {
    run("var kept; button.addEventListener('click', function (e) { kept = e; });");
    MouseEventNotifier(mouseAt(mButton, MouseState::kClick), {}, {});
    EXPECT_NE(runFailing("kept.type"), 0);
}

TEST_F(ElementEvents, MouseNotifierNeedsATypeAndAValidElement) {
    run("var calls = 0; button.addEventListener('mousedown', function () { calls++; });");
    QvCore::LiveObject plain("Plain");
    // The states fail for different reasons: no target, the types 0 and 9, which dispatch nothing,
    // and a live object that is not an element.
    const MouseState kIgnored[] = {mouseAt(nullptr, MouseState::kMouseDown), mouseAt(mButton, 0),
                                   mouseAt(mButton, 9), mouseAt(&plain, MouseState::kMouseDown)};
    for (const MouseState& state : kIgnored)
        EXPECT_FALSE(MouseEventNotifier(state, {}, {}).isDefaultPrevented());
    // The pointer stays good, since the group still holds the button; only the element's validity
    // changes.
    mButton->invalidate();
    EXPECT_FALSE(
        MouseEventNotifier(mouseAt(mButton, MouseState::kMouseDown), {}, {}).isDefaultPrevented());
    EXPECT_EQ(run("calls").getDouble(), 0);
}

} // namespace
} // namespace Trelis
