// ScriptHandle.h: the runtime's handle on a script object of an engine.
#pragma once

#include "qvcore/ScriptObject.h"

#include "duktape.h"

#include <memory>

namespace QvScript {

class EngineState;
struct EngineLink;

// Made by EngineState::handleFor, one per script object, so that equal handles mean the same
// object. Pins the object while any reference to the handle lives; the last release unpins it.
// After the engine shut down the handle stays a valid C++ object that reaches nothing.
class ScriptHandle : public QvCore::ScriptObject {
public:
    ScriptHandle(std::shared_ptr<EngineLink> link, void* heapPointer, int slot,
                 QvCore::String className, bool callable);

    QvCore::String getClassName() const override { return mClassName; }
    QvScript::Engine* getVarnexEngine() const override;
    bool isCallable() const override { return mCallable; }
    int call(const QvCore::Variant& thisValue, const QvCore::Array& args, QvCore::Variant& result,
             QvCore::Error* error) override;
    int get(const QvCore::String& name, QvCore::Variant& value, QvCore::Error* error) override;
    int put(const QvCore::String& name, const QvCore::Variant& value,
            QvCore::Error* error) override;
    void enumerate(std::vector<QvCore::String>& names) const override;
    QvCore::String toString() const override;

    EngineState* getState() const;
    void push(duk_context* ctx) const { duk_push_heapptr(ctx, mHeapPointer); }

protected:
    ~ScriptHandle() override;

private:
    std::shared_ptr<EngineLink> mLink;
    void* mHeapPointer;
    int mSlot;
    QvCore::String mClassName;
    bool mCallable;
};

} // namespace QvScript
