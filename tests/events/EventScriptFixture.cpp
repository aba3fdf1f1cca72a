// EventScriptFixture.cpp: the test tree of event targets and the script engine around it.
#include "EventScriptFixture.h"

#include "events/EventHandlerData.h"
#include "events/KeyboardStateObject.h"
#include "events/TrelisEventsProperties.h"
#include "events/W3CKeyboardEventProperties.h"
#include "events/W3CMouseEventProperties.h"
#include "events/WzEventProperties.h"
#include "events/WzEventTarget.h"
#include "events/WzUIEventProperties.h"
#include "model/RuntimeError.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"

#include <stdexcept>

namespace Trelis {

// Provides dispatch tests with event target nodes, a script engine and a count of leftovers. A
// node keeps its parent by a counted reference and its WzEventTarget as a component, which lets
// the constructor release its own reference at once. Dispatch meets a node in two places, the read
// of its parent and the request for a missing handler, and a test can make either one throw.
// startEngine has to come before the calls that use mEngine, and TearDown counts live objects only
// after the engine and the nodes have been let go.
TestEventNode::TestEventNode(const char* name, TestEventNode* parent)
    : QvCore::LiveObject("TestNode"), mName(name), mParent(parent) {
    if (mParent) mParent->addRef();
    auto* target = new WzEventTarget();
    addComponent(target);
    target->release();
}

TestEventNode::~TestEventNode() {
    if (mParent) mParent->release();
}

namespace {

// Returns normally for kNone, so callers simply go on with their answer.
void throwFailure(TestEventNode::Failure failure, const char* what) {
    if (failure == TestEventNode::Failure::kStdException) throw std::runtime_error(what);
    if (failure == TestEventNode::Failure::kRuntimeError)
        throw RuntimeError(QvCore::kErrGeneral, QvCore::String(what));
}

} // namespace

int TestEventNode::get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error) {
    if (id != WzEventTarget::kParentPropertyID) return QvCore::LiveObject::get(id, value, error);
    throwFailure(mParentReadFailure, "parent read failed");
    value = mParent ? QvCore::Variant(mParent) : QvCore::Variant();
    return 0;
}

void TestEventNode::setParent(QvCore::LiveObject* parent) {
    // The new parent is counted before the old one is released; setting the same parent again
    // could otherwise destroy it in between.
    if (parent) parent->addRef();
    if (mParent) mParent->release();
    mParent = parent;
}

bool TestEventNode::notify(QvCore::DataMessage& message) {
    if (message.getID() != QvObjects::EventMessage::kMsgGetHandler)
        return QvCore::LiveObject::notify(message);
    // Counted before the possible throw, so a failed request counts too.
    ++mHandlerRequests;
    throwFailure(mHandlerRequestFailure, "handler request failed");
    // False tells dispatch that the node has no handler to offer.
    if (mSuppliedHandler.isUndefined()) return false;
    static_cast<QvObjects::EventMessage&>(message).setHandler(mSuppliedHandler);
    return true;
}

void TestScript::startEngine() {
    mEngine = std::make_unique<QvScript::Engine>("main");
    QvCore::Variant events;
    // The variant takes over the reference that `new` created, so no release follows.
    events.adoptLiveObject(new EventsProperties());
    mEngine->putGlobal("events", events);
    run("var log = [];"
        "function logger(text) { return function (e) { log.push(text); }; }"
        "function make(type, bubbles, cancelable) {"
        "  var e = events.createEvent('Event'); e.initEvent(type, bubbles, cancelable);"
        "  return e; }");
}

void TestScript::putGlobal(const char* name, QvCore::LiveObject* object) {
    mEngine->putGlobal(name, QvCore::Variant(object));
}

QvCore::Variant TestScript::run(const char* text) {
    QvCore::Variant result;
    QvCore::Error error;
    const int code = mEngine->evaluate(text, QvCore::Variant(), result, &error);
    // A non-fatal check: the test goes on with whatever `result` holds, and the message shows the
    // script with the engine's failure text.
    EXPECT_EQ(code, 0) << text << "\n" << mEngine->getLastFailure().message.toUTF8();
    return result;
}

int TestScript::runFailing(const char* text) {
    QvCore::Variant result;
    return mEngine->evaluate(text, QvCore::Variant(), result, nullptr);
}

std::string TestScript::log() {
    return run("log.join(' ')").getString().toUTF8();
}

void expectNoLiveEventObjects() {
    EXPECT_EQ(QvObjects::EventTarget::getInstanceCount(), 0);
    EXPECT_EQ(WzEventProperties::getInstanceCount(), 0);
    EXPECT_EQ(WzUIEventProperties::getInstanceCount(), 0);
    EXPECT_EQ(W3CKeyboardEventProperties::getInstanceCount(), 0);
    EXPECT_EQ(W3CKeyboardEventStaticProperties::getInstanceCount(), 0);
    EXPECT_EQ(W3CMouseEventProperties::getInstanceCount(), 0);
    EXPECT_EQ(KeyboardStateObject::getInstanceCount(), 0);
}

void EventScriptFixture::SetUp() {
    startEngine();
    mWindow = new TestEventNode("window", nullptr);
    mGroup = new TestEventNode("group", mWindow);
    mButton = new TestEventNode("button", mGroup);
    putGlobal("window", mWindow);
    putGlobal("group", mGroup);
    putGlobal("button", mButton);
}

void EventScriptFixture::TearDown() {
    // The engine goes first, because its globals and the listeners made by its scripts can still
    // refer to the nodes and events counted below.
    stopEngine();
    mButton->release();
    mGroup->release();
    mWindow->release();
    expectNoLiveEventObjects();
}

} // namespace Trelis
