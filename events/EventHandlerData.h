// EventHandlerData.h: one event listener of an event target, and the message by which dispatch
// asks a node for a handler it has not got yet.
#pragma once

#include "qvcore/Broadcaster.h"
#include "qvcore/FourCC.h"
#include "qvcore/String.h"
#include "qvcore/Variant.h"

#include <cstdint>

namespace QvScript {
class Engine;
}

namespace QvObjects {

// Whether a handler is a script function (rather than script text or another object).
bool isScriptFunction(const QvCore::Variant& value);

// Owned by its target's listener list. Listens to the engine that owns its handler: when that
// engine shuts down, the handler becomes null and the listener inert.
class EventHandlerData : public QvCore::Listener {
public:
    enum State : int { kPending = 0, kLive = 1, kRemoved = 2 };

    EventHandlerData(const QvCore::String& type, const QvCore::Variant& handler,
                     const QvCore::String& engineName, bool capture);
    ~EventHandlerData() override = default;

    State getState() const { return mState; }
    void setState(State state) { mState = state; }
    const QvCore::String& getType() const { return mType; }
    const QvCore::Variant& getHandler() const { return mHandler; }
    // Moves the shutdown registration to the new value's engine.
    void setHandler(const QvCore::Variant& handler);
    // isScriptFunction of the handler, kept from when it was set: dispatch asks per call.
    bool hasScriptFunction() const { return mScriptFunction; }
    const QvCore::String& getEngineName() const { return mEngineName; }
    // Engine::findEngine of the engine name, remembered while the registry stays the same.
    QvScript::Engine* findEngine() const;
    bool isCapture() const { return mCapture; }

    // The duplicate test: same type, capture flag and engine, and the same handler: the same
    // function or object, or for other values the same text.
    bool matches(const QvCore::String& type, const QvCore::Variant& handler,
                 const QvCore::String& engineName, bool capture) const;

    bool notify(QvCore::DataMessage& message) override;

private:
    State mState = kPending;
    QvCore::String mType;
    QvCore::Variant mHandler;
    QvCore::String mEngineName;
    bool mCapture;
    bool mScriptFunction = false;
    mutable QvScript::Engine* mEngine = nullptr;
    mutable std::uint64_t mEngineGeneration = 0; // no registry has this one
};

// 'evGF': asks a node for the handler of a listener that was added without one. The node
// answers true after storing the handler to keep with setHandler.
class EventMessage : public QvCore::DataMessage {
public:
    static constexpr std::uint32_t kMsgGetHandler = QvCore::fourCC("evGF");

    EventMessage(const QvCore::String& type, const QvCore::Variant& handler,
                 QvScript::Engine* engine)
        : QvCore::DataMessage(kMsgGetHandler), mType(type), mHandler(handler), mEngine(engine) {}

    const QvCore::String& getType() const { return mType; }
    const QvCore::Variant& getHandler() const { return mHandler; }
    void setHandler(const QvCore::Variant& handler) { mHandler = handler; }
    QvScript::Engine* getEngine() const { return mEngine; }

private:
    QvCore::String mType;
    QvCore::Variant mHandler;
    QvScript::Engine* mEngine;
};

} // namespace QvObjects
