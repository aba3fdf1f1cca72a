// EventObjectTest.cpp: the four event classes as scripts see them: defaults, initialisers,
// key identifiers, modifier states, time stamps and log texts.
#include "EventScriptFixture.h"

#include "events/W3CKeyboardEventObject.h"
#include "events/W3CMouseEventObject.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/Time.h"

#include <clocale>
#include <string>

namespace Trelis {
namespace {

using EventObjects = EventScriptFixture;

// Checks event objects from two sides: scripts make them with createEvent or a constructor and
// read their properties, and C++ makes them with `new` and publishes them as globals or reads them
// directly. Table rows pair a script with the text of its last expression and share one engine, so
// the `var e` of a row replaces the one before. In joined text undefined and null both leave an
// empty place: `||1` for a new UIEvent means no type, no view and a detail of 1. An event made in
// C++ starts with one reference, which the test has to release before TearDown counts what is
// alive.
TEST_F(EventObjects, DefaultsOfTheFourClasses) {
    // clang-format off
    const ScriptCase kCases[] = {
        {"var e = events.createEvent('Event');"
         "[e.type, e.captures, e.bubbles, e.cancelable, e.eventPhase, e.target, e.view].join()",
         "event,true,false,false,0,,"},
        {"var e = events.createEvent('UIEvent'); [e.type, e.view, e.detail].join('|')", "||1"},
        {"var e = events.createEvent('KeyboardEvent');"
         "[e.type, e.detail, e.keyName, e.keyIdentifier, e.keyLocation, e.ctrlKey].join('|')",
         "keyboard|1|||-1|"},
        {"var e = events.createEvent('MouseEvent');"
         "[e.type, e.detail, e.button, e.screenX, e.clientY, e.shiftKey, "
         "e.relatedTarget].join('|')",
         "|||0|0|false|"},
        {"var e = events.createEvent('KeyboardEvent');"
         "[e.DOM_KEY_LOCATION_STANDARD, e.DOM_KEY_LOCATION_NUMPAD, e.AT_TARGET].join()",
         "0,3,2"},
    };
    // clang-format on
    expectResults(kCases);
}

// Code 20 marks missing arguments; 41 marks a number that does not fit, such as the detail 1.5,
// the coordinate 0.5 or the button -1. A call that raises 20 is not undone: after six arguments to
// initKeyboardEvent the type, flags and view are already set while keyName is still empty, and a
// short initEvent leaves a keyboard event with its new type and a detail of 0 instead of 1. An
// unknown key name gives empty text, an out-of-range key number gives undefined. The modifier set
// as `meta` also answers to `win`.
TEST_F(EventObjects, Initialisers) {
    // clang-format off
    const ScriptCase kCases[] = {
        {"var e = events.createEvent('Event'); e.initEvent('go', true, true);"
         "[e.type, e.bubbles, e.cancelable, e.captures].join()",
         "go,true,true,true"},
        {"var e = events.createEvent('UIEvent'); e.initUIEvent('u', false, true, button, 7);"
         "[e.type, e.view === button, e.detail].join()",
         "u,true,7"},
        {"var e = events.createEvent('UIEvent');"
         "try { e.initUIEvent('u', false, true, button, 1.5); } catch (x) { x.number }",
         "41"},
        {"var e = events.createEvent('Event'); try { e.initEvent(); } catch (x) { x.number }",
         "20"},
        {"var e = events.createEvent('KeyboardEvent'); var code;"
         "try { e.initKeyboardEvent('keydown', true, true, button, 'Enter', 'control'); }"
         "catch (x) { code = x.number; }"
         "[code, e.type, e.bubbles, e.cancelable, e.view === button, e.keyName].join()",
         "20,keydown,true,true,true,"},
        {"var e = events.createEvent('KeyboardEvent');"
         "e.initKeyboardEvent('keydown', true, true, button, 'Enter', 'control', 0);"
         "[e.keyName, e.keyIdentifier, e.ctrlKey, e.shiftKey, e.detail, e.keyLocation].join()",
         "Enter,Enter,true,false,0,0"},
        {"var e = events.createEvent('KeyboardEvent');"
         "e.initKeyboardEvent('keyup', true, true, null, 49, 'shift capslock', 3);"
         "[e.keyName, e.keyIdentifier, e.getModifierState('CapsLock'), "
         "e.getModifierState('numlock'),"
         " e.getModifierState('Shift'), e.getModifierState('hyper'), e.getModifierState()].join()",
         "1,U+0021,true,false,true,,"},
        {"var e = events.createEvent('KeyboardEvent');"
         "e.initKeyboardEvent('keydown', true, true, null, 'nothing', '', 0);"
         "[e.keyName, e.keyIdentifier].join('|')",
         "|"},
        {"var e = events.createEvent('KeyboardEvent');"
         "e.initKeyboardEvent('keydown', true, true, null, 1e9, '', 0); e.keyName",
         "undefined"},
        {"var e = events.createEvent('KeyboardEvent');"
         "e.initKeyboardEvent('keydown', true, true, null, 'F5', 'meta', 0);"
         "[e.keyIdentifier, e.metaKey, e.getModifierState('win')].join()",
         "F5,true,true"},
        {"var e = events.createEvent('KeyboardEvent');"
         "e.initKeyboardEvent('keydown', true, true, null, 'Num Lock', '', 0); e.keyIdentifier",
         "NumLock"},
        {"var e = events.createEvent('KeyboardEvent');"
         "try { e.initEvent('keydown', true); } catch (x) { [x.number, e.type, e.detail].join() }",
         "20,keydown,0"},
        {"var e = events.createEvent('MouseEvent');"
         "e.initMouseEvent('mousedown', true, true, null, 2, 10, 20, 3, 4, true, false, true,"
         " false, 2, button);"
         "[e.type, e.screenX, e.screenY, e.clientX, e.clientY, e.ctrlKey, e.altKey, e.shiftKey,"
         " e.metaKey, e.button, e.detail, e.relatedTarget, e.getModifierState('control')].join()",
         "mousedown,10,20,3,4,true,false,true,false,2,,,true"},
        {"var e = events.createEvent('MouseEvent');"
         "try { e.initMouseEvent('m', 1, 1, null, 0, 0.5); } catch (x) { x.number }",
         "41"},
        {"var e = events.createEvent('MouseEvent');"
         "try { e.initMouseEvent('m', 1, 1, null, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1); }"
         "catch (x) { x.number }",
         "41"},
    };
    // clang-format on
    expectResults(kCases);
}

TEST_F(EventObjects, ARelatedTargetMustBeAnElement) {
    // Test nodes are no elements: a live object that is not one clears the related target.
    auto* mouse = new W3CMouseEventObject();
    putGlobal("mouse", mouse);
    // The global keeps the event alive from here on, so the script below can still use it.
    mouse->release();
    // The button is the fifteenth and last argument. String() is needed to see the outcome,
    // because a join would show undefined and null alike.
    EXPECT_EQ(run("mouse.initMouseEvent('m', 1, 1, null, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, button);"
                  "String(mouse.relatedTarget)")
                  .toString()
                  .toUTF8(),
              "undefined");
}

TEST_F(EventObjects, InitialisersDoNothingWhileTheEventIsDispatched) {
    // `seen` is filled after the initEvent call, so it shows both that the call raised nothing and
    // that the type and the two flags kept their values.
    run("var seen; button.addEventListener('ping', function (e) {"
        "  e.initEvent('other', false, false); seen = [e.type, e.bubbles, e.cancelable].join();"
        "});"
        "var e = make('ping', true, true); button.dispatchEvent(e);");
    EXPECT_EQ(run("seen").getString().toUTF8(), "ping,true,true");
}

TEST_F(EventObjects, InitialisersClearAnEarlierPreventDefault) {
    struct Case {
        const char* className;
        const char* init; // initialises `e` as a bubbling, cancelable 'ping'
    };
    const Case kCases[] = {
        {"Event", "e.initEvent('ping', true, true)"},
        {"UIEvent", "e.initUIEvent('ping', true, true, null, 0)"},
        {"KeyboardEvent", "e.initKeyboardEvent('ping', true, true, null, 'Enter', '', 0)"},
        {"MouseEvent", "e.initMouseEvent('ping', true, true, null, 0)"},
    };
    // One listener serves all rows; the global `prevent` decides for each dispatch whether it
    // calls preventDefault.
    run("var prevent; button.addEventListener('ping', function (e) {"
        "  if (prevent) e.preventDefault(); });");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.className);
        // The same event object is initialised and dispatched twice. The first dispatch is
        // prevented and answers false; the second is not and answers true, which needs the
        // initialiser to have cleared the earlier state. If that state stayed, the text would be
        // `false,false`.
        const std::string script = std::string("var e = events.createEvent('") + c.className +
                                   "'); prevent = true; " + c.init +
                                   "; var first = button.dispatchEvent(e);"
                                   "prevent = false; " +
                                   c.init + "; [first, button.dispatchEvent(e)].join()";
        EXPECT_EQ(run(script.c_str()).toString().toUTF8(), "false,true");
    }
}

// The name comes from the key code and the identifier may come from the character: code 65 with
// 'a' gives the name A but U+0061, as 'a' is 97 or hex 61. Escape gives U+001B in the same way,
// from 27. For the Shift key itself, shiftKey and ctrlKey are undefined and join as nothing, yet
// getModifierState('shift') is true. The last row has neither a known key nor an event kind, so
// its type, name and identifier are empty.
TEST_F(EventObjects, ToolkitMadeKeyboardEvents) {
    struct Case {
        KeyState key;
        const char* expected; // type keyName keyIdentifier shiftKey ctrlKey getModifierState
    };
    // clang-format off
    const Case kCases[] = {
        {KeyState(16, 0, KeyModifierState::kShift, 0, KeyState::kKeyDown, KeyState::kLocationLeft),
         "keydown,Shift,Shift,,,true"},
        {KeyState(27, 27, 0, 0, KeyState::kKeyUp, KeyState::kLocationStandard),
         "keyup,Escape,U+001B,false,false,false"},
        {KeyState(65, 'a', KeyModifierState::kControl | KeyModifierState::kShift, 0,
                  KeyState::kKeyDown, KeyState::kLocationStandard),
         "keydown,A,U+0061,true,true,true"},
        {KeyState(600, 0, 0, 0, KeyState::kNoEvent, KeyState::kLocationUnset),
         ",,,false,false,false"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.expected);
        auto* event = new W3CKeyboardEventObject(c.key, QvCore::Variant(), true, true, true);
        putGlobal("key", event);
        event->release();
        EXPECT_EQ(run("[key.type, key.keyName, key.keyIdentifier, key.shiftKey, key.ctrlKey,"
                      " key.getModifierState('shift')].join()")
                      .toString()
                      .toUTF8(),
                  c.expected);
    }
}

TEST_F(EventObjects, TimeStampIsADateInTheReadingEngineAndANumberOutsideScripts) {
    // Pins the clock before the event is made, so that its time stamp is known to the millisecond.
    QvCore::Time::setUTCTime(1699999999123.0);
    const char* const previous = std::setlocale(LC_NUMERIC, nullptr);
    // The name is copied because a later setlocale call may overwrite the text that the returned
    // pointer refers to.
    const std::string saved = previous ? previous : "C";
    // When the locale is not installed, setlocale changes nothing and the test goes on in the
    // current one. Where it is installed, a time turned into text with a decimal comma on the way
    // would show up below.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // a comma locale, where one is installed
    auto* event = new WzEventObject();
    putGlobal("stamped", event);
    // instanceof compares with the Date of the engine that runs this script, so a date made by a
    // different engine would fail here.
    EXPECT_TRUE(run("stamped.timeStamp instanceof Date && "
                    "stamped.timeStamp.getTime() === 1699999999123")
                    .getBoolean());
    std::setlocale(LC_NUMERIC, saved.c_str());
    QvCore::Variant value;
    // Read from C++ with no script running, the same property answers a plain number of
    // milliseconds.
    EXPECT_EQ(event->get("timeStamp", value), 0);
    EXPECT_EQ(value, QvCore::Variant(1699999999123.0));
    event->release();
    // The pinned time belongs to no object of the fixture, so TearDown would not undo it.
    QvCore::Time::releaseUTCTime();
}

TEST_F(EventObjects, LogTexts) {
    auto* event = new WzEventObject("ping", true, true, false);
    EXPECT_EQ(event->getLogInfo().toUTF8(), "W3Cevent:ping");
    event->release();
    auto* uiEvent = new WzUIEventObject("change", true, true, true, QvCore::Variant(mButton), 0);
    // The log names the view by its address in upper-case hex without a prefix, so the expected
    // text has to be made at run time: a node at 0x1a2b would read `view:1A2B`.
    const std::string viewText =
        QvCore::String().print("%lX", reinterpret_cast<unsigned long>(mButton)).toUTF8();
    EXPECT_EQ(uiEvent->getLogInfo().toUTF8(), "W3Cevent:change view:" + viewText + " detail:0");
    uiEvent->release();
    auto* keyEvent = new W3CKeyboardEventObject(
        KeyState(13, 13, 0, 0, KeyState::kKeyDown, KeyState::kLocationStandard), QvCore::Variant(),
        true, true, true);
    // The text of a key event is the common part followed by the log text of its KeyState, taken
    // here from an equal KeyState. An undefined view is logged as 0.
    EXPECT_EQ(keyEvent->getLogInfo().toUTF8(),
              "W3Cevent:keydown view:0 detail:1 " +
                  KeyState(13, 13, 0, 0, KeyState::kKeyDown, KeyState::kLocationStandard)
                      .getLogInfo()
                      .toUTF8());
    keyEvent->release();
    MouseState mouse(MouseState::kClick, MouseState::kPrimary, 1, 2, 3, 4, 1);
    auto* mouseEvent = new W3CMouseEventObject(mouse, KeyModifierState(), KeyModeState(), true,
                                               true, true, QvCore::Variant(), 1);
    EXPECT_EQ(mouseEvent->getLogInfo().toUTF8(),
              "W3Cevent:click view:0 detail:1 btn:0 screenXY:1/2 clientXY:3/4 target:0 "
              "relTarget:0");
    mouseEvent->release();
}

TEST_F(EventObjects, ScriptConstructionOfTheRegisteredClasses) {
    auto* prototype = new WzUIEventObject();
    // Registration makes UIEvent a constructor for scripts. The prototype is kept until the class
    // is unregistered below.
    ASSERT_EQ(prototype->registerFactory(), 0);
    // The constructor takes its arguments in the order of initUIEvent. Constants can be read from
    // the constructor itself, as BUBBLING_PHASE with its 3 shows, but methods cannot.
    EXPECT_EQ(run("var e = new UIEvent('made', true, false, button, 4);"
                  "[e.type, e.bubbles, e.view === button, e.detail, UIEvent.BUBBLING_PHASE,"
                  " typeof UIEvent.initUIEvent].join()")
                  .toString()
                  .toUTF8(),
              "made,true,true,4,3,undefined");
    EXPECT_EQ(run("new UIEvent().type").toString().toUTF8(), "");
    prototype->unregisterClass();
    prototype->release();
}

} // namespace
} // namespace Trelis
