// EventHandlerData.cpp: listener records and their engine registration.
#include "events/EventHandlerData.h"

#include "qvscript/Engine.h"

namespace QvObjects {

// Keeps one listener's handler together with its registration at the engine that owns it.
// setHandler moves that registration, and notify drops the handler when the engine reports its
// shutdown. The script-function flag is derived from the handler, so both places that change the
// handler update it as well.
bool isScriptFunction(const QvCore::Variant& value) {
    return value.isScriptObject() && value.getClassName() == "Function";
}

EventHandlerData::EventHandlerData(const QvCore::String& type, const QvCore::Variant& handler,
                                   const QvCore::String& engineName, bool capture)
    : mType(type), mEngineName(engineName), mCapture(capture) {
    setHandler(handler);
}

void EventHandlerData::setHandler(const QvCore::Variant& handler) {
    // The old engine is reached through the old handler, so this must run before the assignment.
    if (QvScript::Engine* old = mHandler.getVarnexEngine()) stopListening(*old);
    mHandler = handler;
    mScriptFunction = isScriptFunction(mHandler);
    if (QvScript::Engine* engine = mHandler.getVarnexEngine()) listenTo(*engine);
}

QvScript::Engine* EventHandlerData::findEngine() const {
    const std::uint64_t generation = QvScript::Engine::getRegistryGeneration();
    // The stored generation starts at 0, so the first call looks the engine up. A null result is
    // remembered too, until the generation changes.
    if (generation != mEngineGeneration) {
        mEngine = QvScript::Engine::findEngine(mEngineName);
        mEngineGeneration = generation;
    }
    return mEngine;
}

bool EventHandlerData::matches(const QvCore::String& type, const QvCore::Variant& handler,
                               const QvCore::String& engineName, bool capture) const {
    if (capture != mCapture || type != mType || engineName != mEngineName) return false;
    const bool mineIsObject = mHandler.isScriptObject() || mHandler.isLiveObject();
    // One object among the two is enough to compare by identity, so a function never matches
    // script text that reads the same.
    const bool theirsIsObject = handler.isScriptObject() || handler.isLiveObject();
    // Functions by identity: the engine gives every function the same text form.
    if (mineIsObject || theirsIsObject) return mHandler == handler;
    return mHandler.toString() == handler.toString();
}

bool EventHandlerData::notify(QvCore::DataMessage& message) {
    if (message.getID() != QvScript::Engine::kMsgShutdown) return false;
    if (message.getSender()) stopListening(*message.getSender());
    mHandler.setNull();
    mScriptFunction = false;
    return false;
}

} // namespace QvObjects
