// EventTargetTest.cpp: capture, target and bubble dispatch over a three-level tree, driven by
// scripts: order, stopPropagation, preventDefault, errors, listeners changing during dispatch,
// duplicates, engines and text handlers.
#include "EventScriptFixture.h"

#include "events/EventObject.h"
#include "events/WzEventObject.h"
#include "model/RuntimeError.h"
#include "qvcore/Array.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"

#include <string>
#include <vector>

namespace Trelis {
namespace {

using EventDispatch = EventScriptFixture;

// listen(node, capture, label, action): a 'ping' listener that logs its label, then stops,
// prevents or throws as the action says.
const char* const kListen = "function listen(node, capture, label, action) {"
                            "  node.addEventListener('ping', function (e) {"
                            "    log.push(label);"
                            "    if (action === 'stop') e.stopPropagation();"
                            "    if (action === 'prevent') e.preventDefault();"
                            "    if (action === 'throw') throw new Error('boom');"
                            "  }, capture);"
                            "}";

// Exercises dispatch from scripts and from C++: the path runs from the outermost ancestor down to
// the target for capture, then back up for bubbling. Listeners write labels into the global `log`,
// so the order of a run can be compared as one string such as `wc gc bb gb wb`, where the first
// letter is the node and the second the phase. Tests that use `listen` must run kListen first, in
// the current engine. Table tests rebuild the fixture for each row; other tests make further
// engines, nodes or events themselves and have to drop them before TearDown counts.
struct DispatchCase {
    const char* name;
    const char* listeners; // script run before the dispatch
    const char* event;     // script expression making the event
    const char* log;       // the labels in the order the listeners ran
    const char* result;    // dispatchEvent's result, or "error"
};

// clang-format off
const DispatchCase kDispatchCases[] = {
    {"capture, target, bubble order",
     "listen(window, true, 'wc'); listen(group, true, 'gc'); listen(button, true, 'bc');"
     "listen(window, false, 'wb'); listen(group, false, 'gb'); listen(button, false, 'bb');",
     "make('ping', true, true)", "wc gc bb gb wb", "true"},
    {"no bubbles: capture and target only",
     "listen(window, true, 'wc'); listen(button, false, 'bb'); listen(group, false, 'gb');",
     "make('ping', false, true)", "wc bb", "true"},
    {"stop in capture keeps the node's other listeners",
     "listen(window, true, 'wc1', 'stop'); listen(window, true, 'wc2');"
     "listen(group, true, 'gc'); listen(button, false, 'bb'); listen(window, false, 'wb');",
     "make('ping', true, true)", "wc1 wc2", "true"},
    {"stop at target prevents bubbling",
     "listen(button, false, 'bb1', 'stop'); listen(button, false, 'bb2');"
     "listen(group, false, 'gb');",
     "make('ping', true, true)", "bb1 bb2", "true"},
    {"stop in bubble ends at that node",
     "listen(group, false, 'gb', 'stop'); listen(window, false, 'wb'); listen(button, false, "
     "'bb');",
     "make('ping', true, true)", "bb gb", "true"},
    {"prevent on a cancelable event",
     "listen(group, false, 'gb', 'prevent'); listen(window, false, 'wb');",
     "make('ping', true, true)", "gb wb", "false"},
    {"prevent on a non-cancelable event", "listen(button, false, 'bb', 'prevent');",
     "make('ping', true, false)", "bb", "true"},
    {"a target error stops bubbling and is reported",
     "listen(button, false, 'bb', 'throw'); listen(group, false, 'gb');",
     "make('ping', true, true)", "bb", "error"},
    {"a later target listener that succeeds clears the error",
     "listen(button, false, 'bb1', 'throw'); listen(button, false, 'bb2');"
     "listen(group, false, 'gb');",
     "make('ping', true, true)", "bb1 bb2 gb", "true"},
    {"errors in capture and bubble listeners are ignored",
     "listen(window, true, 'wc', 'throw'); listen(group, false, 'gb', 'throw');"
     "listen(window, false, 'wb');",
     "make('ping', true, true)", "wc gb wb", "true"},
    {"a capture listener on the target never runs",
     "listen(button, true, 'bc'); listen(group, true, 'gc');", "make('ping', true, true)", "gc",
     "true"},
    {"neither captures nor bubbles reaches the target only",
     "listen(window, true, 'wc'); listen(button, false, 'bb'); listen(group, false, 'gb');",
     "(function () { var e = make('ping', false, true); return e; })()", "wc bb", "true"},
    {"another type reaches no listener", "listen(button, false, 'bb');", "make('pong', true, true)",
     "", "true"},
};
// clang-format on

TEST_F(EventDispatch, PhasesRunInOrderAndStopPreventAndErrorsActAsTheyShould) {
    for (const DispatchCase& c : kDispatchCases) {
        SCOPED_TRACE(c.name);
        // TearDown also makes the leak check for the tree being dropped, so a leak is reported
        // while the fixture goes from one row to the next. The framework's own TearDown handles
        // the tree of the last row.
        TearDown(); // a fresh tree and engine per row
        SetUp();
        run(kListen);
        run(c.listeners);
        // The script turns a thrown error into the text `error`, so that run() does not fail on
        // rows that expect one. For the row where a later target listener succeeds, bb1 throws,
        // bb2 returns normally and clears that error, gb then runs, and the result is `true`.
        const std::string script = std::string("var evt = ") + c.event + ";" +
                                   "var result; try { result = String(button.dispatchEvent(evt)); }"
                                   "catch (e) { result = 'error'; }"
                                   "result";
        EXPECT_EQ(run(script.c_str()).getString().toUTF8(), c.result);
        EXPECT_EQ(log(), c.log);
    }
}

TEST_F(EventDispatch, AfterDispatchTargetsAreNullAndThePhaseIsZero) {
    // The order of the entries shows the order of the phases: the window adds 1 while capturing,
    // the button 2 as the target, and the group 3 while bubbling, followed by its three
    // comparisons.
    run("var seen = [];"
        "group.addEventListener('ping', function (e) {"
        "  seen.push(e.eventPhase, e.target === button, e.currentTarget === group, this === group);"
        "}, false);"
        "button.addEventListener('ping', function (e) { seen.push(e.eventPhase); }, false);"
        "window.addEventListener('ping', function (e) { seen.push(e.eventPhase); }, true);"
        "var evt = make('ping', true, false); button.dispatchEvent(evt);");
    EXPECT_EQ(run("seen.join(',')").getString().toUTF8(), "1,2,3,true,true,true");
    // The script keeps `evt` after the dispatch, so the reset of its targets and phase can be seen
    // from outside.
    EXPECT_TRUE(run("evt.target === null && evt.currentTarget === null && evt.eventPhase === 0")
                    .getBoolean());
}

// Whether a new listener runs in the current dispatch depends on the node and the moment. A node
// that already had a list for the type when the dispatch began runs additions made during capture;
// a node without one is left out until the next dispatch. Additions made while bubbling wait as
// well. Removal works at once, also for nodes not reached yet. In the last row, adding a listener
// again from within its own call answers false, and the log shows that it ran once.
TEST_F(EventDispatch, ListenersAddedOrRemovedDuringDispatch) {
    struct Case {
        const char* name;
        const char* script;
        const char* log;
    };
    // clang-format off
    const Case kCases[] = {
        {"added in capture to an ancestor with listeners: runs in the bubble phase",
         "listen(group, false, 'gb');"
         "window.addEventListener('ping', function (e) { log.push('wc');"
         "  group.addEventListener('ping', logger('late'), false); }, true);",
         "wc gb late"},
        {"added in capture to a node without a list: not in this dispatch",
         "window.addEventListener('ping', function (e) { log.push('wc');"
         "  group.addEventListener('ping', logger('late'), false); }, true);",
         "wc"},
        {"added during bubble: not in this dispatch",
         "listen(window, false, 'wb');"
         "group.addEventListener('ping', function (e) { log.push('gb');"
         "  window.addEventListener('ping', logger('late'), false); }, false);",
         "gb wb"},
        {"removed at target: not called later",
         "var later = logger('later');"
         "button.addEventListener('ping', function (e) { log.push('bb');"
         "  window.removeEventListener('ping', later, false); }, false);"
         "window.addEventListener('ping', later, false);",
         "bb"},
        {"the listener removes itself and is added again: one call",
         "function self(e) { log.push('self'); button.removeEventListener('ping', self);"
         "  log.push(button.addEventListener('ping', self)); }"
         "button.addEventListener('ping', self);",
         "self false"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        run(kListen);
        run(c.script);
        run("button.dispatchEvent(make('ping', true, true));");
        EXPECT_EQ(log(), c.log);
    }
}

TEST_F(EventDispatch, ListenersAddedDuringTheBubblePhaseRunInTheNextDispatch) {
    run(kListen);
    // logger() makes a new function at each call, so without `once` the second dispatch would add
    // another `late` that is no duplicate of the first. The listener added in the first dispatch
    // is the only one, and it runs in the second.
    run("listen(window, false, 'wb');"
        "var once = false;"
        "group.addEventListener('ping', function (e) { log.push('gb');"
        "  if (!once) { once = true; window.addEventListener('ping', logger('late'), false); }"
        "}, false);"
        "button.dispatchEvent(make('ping', true, true)); log.push('|');"
        "button.dispatchEvent(make('ping', true, true));");
    EXPECT_EQ(log(), "gb wb | gb wb late");
}

TEST_F(EventDispatch, AListListenedIntoDuringCaptureWorksInLaterDispatches) {
    // The group's list is made during the capture phase: it was not marked, so it must not be
    // unmarked either, and later additions and removals purge it as usual.
    run(kListen);
    // The first dispatch logs nothing, since the group had no list when it began. Then `gb` is
    // added and `late` removed, which logs `true`. In the second dispatch the window adds `late`
    // again during capture; the group now has a list, so `late` runs after `gb` while bubbling.
    run("var late = logger('late');"
        "window.addEventListener('ping', function (e) {"
        "  group.addEventListener('ping', late, false); }, true);"
        "button.dispatchEvent(make('ping', true, true)); log.push('|');"
        "listen(group, false, 'gb'); log.push(group.removeEventListener('ping', late));"
        "button.dispatchEvent(make('ping', true, true));");
    EXPECT_EQ(log(), "| true gb late");
}

TEST_F(EventDispatch, AListenerDispatchesTheSameTypeAgain) {
    // The first round logs b0, then the inner dispatch has the group as its target and logs g2,
    // and the outer event bubbles to the group as g3. `added` joins the button's list while that
    // list is running, so it waits. In the second round depth is 1, so no inner dispatch starts,
    // and `added` runs after b1.
    run("var depth = 0;"
        "button.addEventListener('ping', function (e) {"
        "  log.push('b' + depth);"
        "  if (depth++ === 0) { group.dispatchEvent(make('ping', true, true));"
        "    button.addEventListener('ping', logger('added')); }"
        "});"
        "group.addEventListener('ping', function (e) { log.push('g' + e.eventPhase); });"
        "button.dispatchEvent(make('ping', true, true)); log.push('|');"
        "button.dispatchEvent(make('ping', true, true));");
    EXPECT_EQ(log(), "b0 g2 g3 | b1 added g3");
}

TEST_F(EventDispatch, AMissingHandlerIsAskedForAndUsedFromTheNextDispatch) {
    QvCore::Variant handler;
    ASSERT_EQ(mEngine->evaluate("(function () { log.push('supplied'); })", {}, handler, nullptr),
              0);
    mButton->setSuppliedHandler(handler);
    // An undefined handler is accepted as an entry without a function. This entry makes dispatch
    // ask the node for a handler.
    EXPECT_TRUE(run("button.addEventListener('ping', undefined)").getBoolean());
    run("button.dispatchEvent(make('ping', false, false)); log.push('|');"
        "button.dispatchEvent(make('ping', false, false));");
    // The first dispatch fetches the handler without running it, so nothing stands before the bar.
    // The single request shows that the answer is kept for the second one.
    EXPECT_EQ(log(), "| supplied");
    EXPECT_EQ(mButton->getHandlerRequests(), 1);
}

TEST_F(EventDispatch, AFailureInsideDispatchCleansUpAndIsReported) {
    using Failure = TestEventNode::Failure;
    struct Case {
        const char* name;
        Failure handlerRequest; // the group's, asked for its missing handler
        Failure parentRead;     // the group's, while the path is built
    };
    const Case kCases[] = {
        {"std::exception asking for a handler", Failure::kStdException, Failure::kNone},
        {"std::exception reading the parent", Failure::kNone, Failure::kStdException},
        {"RuntimeError asking for a handler", Failure::kRuntimeError, Failure::kNone},
        {"RuntimeError reading the parent", Failure::kNone, Failure::kRuntimeError},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        mGroup->failHandlerRequests(c.handlerRequest);
        mGroup->failParentReads(c.parentRead);
        // The undefined handler gives dispatch a reason to ask the group. The event is sent to the
        // button, so the group is met as an ancestor, both when its parent is read and when its
        // handler is needed.
        run("group.addEventListener('ping', undefined);");
        auto* event = new WzEventObject("ping", true, true, true);
        QvCore::Error error;
        if (c.handlerRequest == Failure::kRuntimeError || c.parentRead == Failure::kRuntimeError) {
            // Not a std::exception: dispatch passes it on to the caller's boundary.
            EXPECT_THROW(event->dispatch(*mButton, &error), RuntimeError);
        } else {
            // A std::exception does not leave dispatch; it becomes the returned code, and the
            // error object carries the same one.
            EXPECT_EQ(event->dispatch(*mButton, &error), -29);
            EXPECT_EQ(error.getCode(), -29);
        }
        // These checks hold for both kinds of failure, so the event has to be reset even when an
        // exception passes through dispatch.
        EXPECT_EQ(event->getTarget(), nullptr);
        EXPECT_EQ(event->getCurrentTarget(), nullptr);
        EXPECT_EQ(event->getPhase(), QvObjects::EventObject::kNotDispatching);
        EXPECT_FALSE(event->isDispatching());
        EXPECT_EQ(event->getRefCount(), 1) << "the dispatch's own reference is dropped";
        // The group's list is no longer marked (an addition is live at once), and the same
        // event can be dispatched again.
        mGroup->failHandlerRequests(Failure::kNone);
        mGroup->failParentReads(Failure::kNone);
        // The undefined entry is still in the list, but the group now answers that it has no
        // handler, so `after` is the only label in the log.
        run("group.addEventListener('ping', logger('after'));");
        EXPECT_EQ(event->dispatch(*mButton, &error), 0);
        EXPECT_EQ(log(), "after");
        event->release();
    }
}

TEST_F(EventDispatch, AStoppedEventRunsItsListenersAgainInTheNextDispatch) {
    run(kListen);
    // Both dispatches use the same event object. If the stop of the first one were still set, `gb`
    // would be missing after the bar; `wb` is missing in both because the stop works anew each
    // time.
    run("listen(group, false, 'gb', 'stop'); listen(window, false, 'wb');"
        "var evt = make('ping', true, true);"
        "button.dispatchEvent(evt); log.push('|'); button.dispatchEvent(evt);");
    EXPECT_EQ(log(), "gb | gb");
}

TEST_F(EventDispatch, DuplicatesAreTheSameFunctionTypeCaptureAndEngine) {
    // The two functions in `made` come from the same source text but are separate objects, so they
    // must not count as duplicates.
    run("function f() {} function g() {}"
        "var made = [];"
        "for (var i = 0; i < 2; ++i) made.push(function () {});");
    // The second answer is false because function, type and capture all match the first; changing
    // any one of them makes a new entry. Text handlers are compared by their text, so the last add
    // is refused too.
    EXPECT_EQ(run("[button.addEventListener('ping', f), button.addEventListener('ping', f),"
                  " button.addEventListener('ping', f, true), button.addEventListener('ping', g),"
                  " button.addEventListener('pong', f), button.addEventListener('ping', made[0]),"
                  " button.addEventListener('ping', made[1]),"
                  " button.addEventListener('ping', 'log.push(1)'),"
                  " button.addEventListener('ping', 'log.push(1)')].join()")
                  .getString()
                  .toUTF8(),
              "true,false,true,true,true,true,true,true,false");
    // The second removal of made[1] finds nothing and answers false. Removing `f` as a capture
    // listener leaves its other entries alone.
    EXPECT_EQ(run("[button.removeEventListener('ping', made[1]),"
                  " button.removeEventListener('ping', made[1]),"
                  " button.removeEventListener('ping', f, true),"
                  " button.removeEventListener('ping', 'log.push(1)')].join()")
                  .getString()
                  .toUTF8(),
              "true,false,true,true");
}

// Each add checks for a duplicate; the check must not grow with the list.
// How adding scales is measured in EventListenerBenchmark.
TEST_F(EventDispatch, ManyListenersAreAddedOnceEachAndRunInTheirOrder) {
    // The inner function fixes the current `i` as `n`; without it the listeners would share one
    // variable and all push its final value.
    run("var calls = [], made = [];"
        "for (var i = 0; i < 40000; ++i) {"
        "  made.push((function (n) { return function () { calls.push(n); }; })(i));"
        "  button.addEventListener('ping', made[i]);"
        "}");
    // Looks for the duplicate in the middle of the list, so checking only its ends would not be
    // enough.
    EXPECT_FALSE(run("button.addEventListener('ping', made[20000])").getBoolean());
    EXPECT_TRUE(run("button.removeEventListener('ping', made[1])").getBoolean());
    // With the listener of 1 removed, `calls` must read 0, 2, 3 and so on up to 39999: index 0
    // holds 0 and any later index i holds i + 1. This checks the count, the order and the gap
    // together.
    EXPECT_TRUE(run("button.dispatchEvent(make('ping', false, false));"
                    "calls.length === 39999 && calls.every(function (n, i) { return n === (i ? i + "
                    "1 : 0); })")
                    .getBoolean());
}

// A listener's code is the listener's error even when it is the runtime's "not mine" (2), which
// the member routing would otherwise take for an answer of dispatchEvent itself.
TEST_F(EventDispatch, AListenersCodeIsReportedAsTheListenersError) {
    run("button.addEventListener('ping', function () {"
        "    var e = new Error('listener failed'); e.number = 2; throw e; });");
    // The runtime's text of code 2 around the listener's own message.
    EXPECT_EQ(run("try { button.dispatchEvent(make('ping', true, true)); 'no error'; }"
                  "catch (e) { e.number + ' ' + e.message; }")
                  .toString()
                  .toUTF8(),
              "2 Error: listener failed is undefined");
}

TEST_F(EventDispatch, ArgumentChecksOfTheScriptMethods) {
    // Leaving the handler out differs from passing undefined: the short call answers undefined,
    // while an explicit undefined is registered and answers true. dispatchEvent likewise answers
    // undefined for something that is not an event, but removeEventListener raises an error.
    EXPECT_TRUE(run("button.addEventListener('ping') === undefined").getBoolean());
    EXPECT_TRUE(run("button.dispatchEvent({type: 'ping'}) === undefined").getBoolean());
    EXPECT_TRUE(run("button.dispatchEvent() === undefined").getBoolean());
    EXPECT_EQ(runFailing("button.removeEventListener('ping')"), QvCore::kErrMissingArgument);
}

TEST_F(EventDispatch, TextHandlersRunWithTheNodeAsThis) {
    // String(this) gives the name of the node the listener was added to, not that of the target,
    // which is why the second entry is `group`.
    run("group.addEventListener('ping', 'log.push(String(this))', false);"
        "button.addEventListener('ping', 'log.push(String(this))', false);"
        "button.dispatchEvent(make('ping', true, true));");
    EXPECT_EQ(log(), "button group");
}

TEST_F(EventDispatch, ADispatchingEventCannotBeDispatchedAgainByItsListeners) {
    // The refused inner dispatch must leave the outer one as it was. The listener therefore logs
    // phase and target after the failed call, and the group's entry shows that bubbling went on.
    run("var inner; button.addEventListener('ping', function (e) {"
        "  try { button.dispatchEvent(e); inner = 'no error'; } catch (x) { inner = x.number; }"
        "  log.push('bb', e.eventPhase, e.target === button);"
        "}, false);"
        "group.addEventListener('ping', logger('gb'), false);"
        "button.dispatchEvent(make('ping', true, true));");
    EXPECT_EQ(run("inner").getDouble(), QvCore::kErrGeneral);
    EXPECT_EQ(log(), "bb 2 true gb");
}

TEST_F(EventDispatch, ListenersRunInTheirOwnEngineAndStopWhenItShutsDown) {
    auto other = std::make_unique<QvScript::Engine>("other");
    other->putGlobal("button", QvCore::Variant(mButton));
    QvCore::Variant result;
    ASSERT_EQ(other->evaluate("var calls = 0;"
                              "button.addEventListener('ping', function () { calls++; });"
                              "button.addEventListener('ping', 'calls += 10');",
                              {}, result, nullptr),
              0);
    // The dispatch starts in the main engine, while both listeners count in the `calls` of the
    // other one: the function adds 1 and the text adds 10, which makes 11.
    run("button.dispatchEvent(make('ping', false, false));");
    ASSERT_EQ(other->evaluate("calls", {}, result, nullptr), 0);
    EXPECT_EQ(result.getDouble(), 11);
    // Neither listener was removed from the button, yet after its engine has gone the dispatch
    // still succeeds and answers true.
    other.reset();
    EXPECT_TRUE(run("button.dispatchEvent(make('ping', false, false))").getBoolean());
}

TEST_F(EventDispatch, TextListenersRunInWhicheverEngineHasTheirEngineNameNow) {
    auto first = std::make_unique<QvScript::Engine>("other");
    first->putGlobal("button", QvCore::Variant(mButton));
    QvCore::Variant result;
    ASSERT_EQ(first->evaluate("var calls = 0; button.addEventListener('ping', 'calls++');", {},
                              result, nullptr),
              0);
    // This raises `calls` of the first engine to 1, a count that is lost with that engine.
    run("button.dispatchEvent(make('ping', false, false));");
    first.reset();
    run("button.dispatchEvent(make('ping', false, false));"); // no engine of that name: skipped
    // The listener text is never added again; having the same engine name is enough to bring it
    // back to life. Being a local, this engine is gone before TearDown runs.
    QvScript::Engine second("other");
    ASSERT_EQ(second.evaluate("var calls = 0;", {}, result, nullptr), 0);
    run("button.dispatchEvent(make('ping', false, false));");
    ASSERT_EQ(second.evaluate("calls", {}, result, nullptr), 0);
    // The variable started at 0 in the new engine, so 1 stands for the last dispatch alone.
    EXPECT_EQ(result.getDouble(), 1);
}

TEST_F(EventDispatch, APathLongerThanUsualReachesEveryNodeInOrder) {
    // Forty nodes above the window, each listening in both phases.
    constexpr int kExtra = 40;
    std::vector<TestEventNode*> nodes;
    TestEventNode* top = nullptr;
    for (int i = 0; i < kExtra; ++i) {
        // Each new node takes the previous one as its parent, so nodes[0] ends up outermost and
        // the last node becomes the direct parent of the window.
        nodes.push_back(new TestEventNode("n", top));
        top = nodes.back();
    }
    mWindow->setParent(top);
    run(kListen);
    for (int i = 0; i < kExtra; ++i) { // outermost first
        // The global `node` is reused in each round to hand the current node to the script.
        mEngine->putGlobal("node", QvCore::Variant(nodes[static_cast<std::size_t>(i)]));
        const std::string label = std::to_string(i);
        run(("listen(node, true, 'c" + label + "'); listen(node, false, 'b" + label + "');")
                .c_str());
    }
    // Clearing `node` first takes the last of the extra nodes out of the script's reach.
    run("node = null;"
        "listen(window, true, 'wc'); listen(button, false, 'bb'); listen(window, false, 'wb');"
        "button.dispatchEvent(make('ping', true, true));");
    // The expected text is c0 to c39, then `wc bb wb`, then b39 down to b0. The group has no
    // listener and leaves no label.
    std::string expected;
    for (int i = 0; i < kExtra; ++i)
        expected += "c" + std::to_string(i) + " ";
    expected += "wc bb wb";
    for (int i = kExtra - 1; i >= 0; --i)
        expected += " b" + std::to_string(i);
    EXPECT_EQ(log(), expected);
    // Detaching the chain drops the window's counted reference; the loop below then releases the
    // references this test got from `new`.
    mWindow->setParent(nullptr);
    for (TestEventNode* node : nodes)
        node->release();
}

TEST_F(EventDispatch, AFunctionIsRemovedFromTheEngineThatAddedIt) {
    // The function belongs to `other`; main adds and removes it with the same arguments.
    auto other = std::make_unique<QvScript::Engine>("other");
    QvCore::Variant function;
    ASSERT_EQ(
        other->evaluate("(function () { throw new Error('still there'); })", {}, function, nullptr),
        0);
    mEngine->putGlobal("foreign", function);
    // No engine is named in either call, so adding and removing have to settle on the same engine
    // for this function, or the removal would find no match.
    EXPECT_TRUE(run("button.addEventListener('ping', foreign)").getBoolean());
    EXPECT_TRUE(run("button.removeEventListener('ping', foreign)").getBoolean());
    // If the function were still registered, it would throw at the target, dispatchEvent would
    // raise that error and run() would report it.
    EXPECT_TRUE(run("button.dispatchEvent(make('ping', false, true))").getBoolean());
}

TEST_F(EventDispatch, AParentChainThatLoopsEndsThePath) {
    // Closes the ring button, group, window, button. The path has to stop when it comes back to a
    // node it already holds.
    mWindow->setParent(mButton);
    run(kListen);
    run("listen(window, false, 'wb'); listen(group, false, 'gb'); listen(button, false, 'bb');"
        "button.dispatchEvent(make('ping', true, true));");
    EXPECT_EQ(log(), "bb gb wb");
    // Parents are counted, so the nodes of an unbroken ring would keep one another alive after the
    // fixture's releases.
    mWindow->setParent(nullptr); // the fixture releases the nodes one by one
}

TEST_F(EventDispatch, EndlessDispatchFromListenersEndsInAScriptError) {
    // Each call dispatches a new event, so the rule against dispatching an event that is already
    // under way does not end the nesting here.
    run("var depth = 0; button.addEventListener('ping', function () {"
        "  ++depth; button.dispatchEvent(make('ping', false, false)); });");
    EXPECT_NE(runFailing("button.dispatchEvent(make('ping', false, false))"), 0);
    // Shows that the dispatches really nested before the error came, and that the engine can still
    // run scripts afterwards.
    EXPECT_GT(run("depth").getDouble(), 10);
}

TEST_F(EventDispatch, CppDispatchToAnObjectWithoutTargetAndOutOfTheScript) {
    // A live object without an event target component; dispatch must refuse it and leave no target
    // behind in the event.
    QvCore::LiveObject plain("Plain");
    auto* event = new WzEventObject("ping", true, true, true);
    QvCore::Error error;
    EXPECT_EQ(event->dispatch(plain, &error), QvCore::kErrNotPossible);
    EXPECT_EQ(event->getTarget(), nullptr);
    run("button.addEventListener('ping', function (e) { log.push(e.type); e.preventDefault(); });");
    // The event that was refused above is used again. The code is 0 although the listener prevents
    // the default: from C++ that outcome is read from isDefaultPrevented, not from the returned
    // code.
    EXPECT_EQ(event->dispatch(*mButton, &error), 0);
    EXPECT_TRUE(event->isDefaultPrevented());
    EXPECT_EQ(log(), "ping");
    event->release();
}

} // namespace
} // namespace Trelis
