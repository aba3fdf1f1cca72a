// EventScriptFixture.cpp: the test tree of event targets and the script engine around it.
#include "EventScriptFixture.h"

#include "events/TrelisEventsProperties.h"
#include "events/WzEventTarget.h"
#include "qvcore/Error.h"

namespace Trelis {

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

int TestEventNode::get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error) {
    if (id != WzEventTarget::kParentPropertyID) return QvCore::LiveObject::get(id, value, error);
    value = mParent ? QvCore::Variant(mParent) : QvCore::Variant();
    return 0;
}

void TestEventNode::setParent(QvCore::LiveObject* parent) {
    if (parent) parent->addRef();
    if (mParent) mParent->release();
    mParent = parent;
}

void EventScriptFixture::SetUp() {
    mEngine = std::make_unique<QvScript::Engine>("main");
    mWindow = new TestEventNode("window", nullptr);
    mGroup = new TestEventNode("group", mWindow);
    mButton = new TestEventNode("button", mGroup);
    mEngine->putGlobal("window", QvCore::Variant(mWindow));
    mEngine->putGlobal("group", QvCore::Variant(mGroup));
    mEngine->putGlobal("button", QvCore::Variant(mButton));
    QvCore::Variant events;
    events.adoptLiveObject(new EventsProperties());
    mEngine->putGlobal("events", events);
    run("var log = [];"
        "function logger(text) { return function (e) { log.push(text); }; }"
        "function make(type, bubbles, cancelable) {"
        "  var e = events.createEvent('Event'); e.initEvent(type, bubbles, cancelable);"
        "  return e; }");
}

void EventScriptFixture::TearDown() {
    mEngine.reset();
    mButton->release();
    mGroup->release();
    mWindow->release();
    EXPECT_EQ(QvObjects::EventTarget::getInstanceCount(), 0);
}

QvCore::Variant EventScriptFixture::run(const char* text) {
    QvCore::Variant result;
    QvCore::Error error;
    const int code = mEngine->evaluate(text, QvCore::Variant(), result, &error);
    EXPECT_EQ(code, 0) << text << "\n" << mEngine->getLastFailure().message.toUTF8();
    return result;
}

int EventScriptFixture::runFailing(const char* text) {
    QvCore::Variant result;
    return mEngine->evaluate(text, QvCore::Variant(), result, nullptr);
}

std::string EventScriptFixture::log() {
    return run("log.join(' ')").getString().toUTF8();
}

} // namespace Trelis
