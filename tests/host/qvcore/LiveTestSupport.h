// LiveTestSupport.h: small live components and objects for the runtime's tests.
#pragma once

#include "qvcore/Array.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/LiveComponent.h"
#include "qvcore/LiveObject.h"
#include "qvcore/SparseArray.h"
#include "qvcore/Variant.h"

#include <memory>
#include <string>
#include <vector>

namespace QvTest {

// Holds a live object's first reference and releases it at the end of the scope.
template <class T> class Held {
public:
    explicit Held(T* object) : mObject(object) {}
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() {
        if (mObject) mObject->release();
    }
    T* operator->() const { return mObject; }
    T& operator*() const { return *mObject; }
    T* get() const { return mObject; }

private:
    T* mObject;
};

// Answers the ids of its table by storing values in itself (one store for every object, enough
// for tests with one object). Records which component answered, so tests see the routing. An id
// in `passOn` answers 2 after pushing it, as components that report through setError do.
class TableComponent : public QvCore::LiveComponent {
public:
    TableComponent(const QvCore::LivePropertyInfo* rows, std::string name,
                   std::vector<std::string>* log = nullptr)
        : mManager(std::make_unique<QvCore::LivePropertyManager>(rows)), mName(std::move(name)),
          mLog(log) {
        setPropertyManager(mManager.get());
    }
    ~TableComponent() override { setPropertyManager(nullptr); }

    int get(QvCore::LiveObject&, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override {
        if (mLog) mLog->push_back(mName + ".get");
        if (isPassedOn(id)) return setError(QvCore::kErrNotHandled, id, error);
        value = mValues.get(id);
        return 0;
    }
    int put(QvCore::LiveObject&, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override {
        if (mLog) mLog->push_back(mName + ".put");
        if (isPassedOn(id)) return setError(QvCore::kErrNotHandled, id, error);
        mValues.set(id, value);
        return 0;
    }
    int call(QvCore::LiveObject&, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result, QvCore::Error* error) override {
        if (mLog) mLog->push_back(mName + ".call");
        if (isPassedOn(id)) return setError(QvCore::kErrNotHandled, id, error);
        result = QvCore::Variant(args.length());
        return 0;
    }

    QvCore::LivePropertyManager& manager() { return *mManager; }
    std::vector<std::uint32_t> passOn;

private:
    bool isPassedOn(std::uint32_t id) const {
        for (std::uint32_t passed : passOn)
            if (passed == id) return true;
        return false;
    }

    std::unique_ptr<QvCore::LivePropertyManager> mManager;
    std::string mName;
    std::vector<std::string>* mLog;
    QvCore::SparseArray<QvCore::Variant> mValues;
};

// Counts live instances of itself, so tests can see that every reference was given back.
class CountedObject : public QvCore::LiveObject {
public:
    explicit CountedObject(const QvCore::String& className = "Counted") : LiveObject(className) {
        ++sLive;
    }
    ~CountedObject() override { --sLive; }
    static inline int sLive = 0;
};

} // namespace QvTest
