// ScriptObject.h: values owned by a script engine (plain objects, functions, ...) as the runtime
// sees them, and NativeFunction and NativeObject, the same made of C++ code.
#pragma once

#include "qvcore/Forward.h"
#include "qvcore/HashTable.h"
#include "qvcore/String.h"
#include "qvcore/Variant.h"

#include <atomic>
#include <functional>
#include <vector>

namespace QvCore {

// The runtime's handle on an object that lives in a script engine. The engine derives from it;
// a Variant of kind kScriptObject holds one counted reference. Created with one reference held by
// the creator; deleted when the last is released. Delete copies: the handle is an identity.
class ScriptObject {
public:
    ScriptObject(const ScriptObject&) = delete;
    ScriptObject& operator=(const ScriptObject&) = delete;

    void addRef() const { mRefCount.fetch_add(1, std::memory_order_relaxed); }
    void release() const;
    int getRefCount() const { return mRefCount.load(std::memory_order_relaxed); }

    // The script class: "Object" for a plain object, "Function", "Array", "Date", "File", ...
    virtual String getClassName() const = 0;
    // The engine that owns the object (null for native objects).
    virtual QvScript::Engine* getVarnexEngine() const { return nullptr; }

    // Whether call can run it; the default answers true for the class "Function".
    virtual bool isCallable() const;
    // Runs the object as a function with `this` and arguments; 0 or a code (24: not callable).
    virtual int call(const Variant& thisValue, const Array& args, Variant& result, Error* error);

    // Own properties by name: get answers 2 for an absent name; put creates or replaces.
    virtual int get(const String& name, Variant& value, Error* error);
    virtual int put(const String& name, const Variant& value, Error* error);
    // The names of its own enumerable properties, in the engine's order.
    virtual void enumerate(std::vector<String>& names) const;

    // The text form; the default is "[object <class>]".
    virtual String toString() const;
    // A file object's specification (null for others).
    virtual const FileSpec* getFileSpec() const { return nullptr; }
    // Whether two handles name the same script object; the default compares the handles.
    virtual bool isSameObject(const ScriptObject& other) const { return this == &other; }

protected:
    ScriptObject() = default;
    virtual ~ScriptObject() = default;

private:
    mutable std::atomic<int> mRefCount{1};
};

// A function made of C++ code: what tests and the host store as callbacks when no engine runs.
class NativeFunction : public ScriptObject {
public:
    using Body = std::function<int(const Variant& thisValue, const Array& args, Variant& result,
                                   Error* error)>;
    explicit NativeFunction(Body body) : mBody(std::move(body)) {}

    String getClassName() const override { return "Function"; }
    int call(const Variant& thisValue, const Array& args, Variant& result, Error* error) override;

private:
    Body mBody;
};

// A plain script object made of C++ values: what tests and the host hand over as a script
// object (class "Object", or another class name) when no engine runs. Properties keep their
// insertion order.
class NativeObject : public ScriptObject {
public:
    explicit NativeObject(const String& className = "Object") : mClassName(className) {}

    String getClassName() const override { return mClassName; }
    int get(const String& name, Variant& value, Error* error) override;
    int put(const String& name, const Variant& value, Error* error) override;
    void enumerate(std::vector<String>& names) const override;

private:
    String mClassName;
    THashTable<Variant> mProperties;
};

} // namespace QvCore
