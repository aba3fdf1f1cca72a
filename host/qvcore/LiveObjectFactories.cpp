// LiveObjectFactories.cpp: the process-wide table of class factories and construction by name.
#include "qvcore/LiveObject.h"

#include "qvcore/Array.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"

#include <atomic>

namespace QvCore {

namespace {
struct Factory {
    LiveObject* prototype = nullptr; // one reference held
    std::uint32_t flags = 0;
};

// Built by the first registration and freed with the last, so nothing outlives the toolkit's
// exit and no global needs a constructor.
THashTable<Factory>* gFactories = nullptr;
std::atomic<std::uint32_t> gFactoryEpoch{0};
} // namespace

int LiveObject::addFactory(LiveObject* prototype, std::uint32_t flags) {
    if (!prototype) return kErrBadArgument;
    if (!gFactories) gFactories = new THashTable<Factory>();
    prototype->addRef();
    gFactoryEpoch.fetch_add(1, std::memory_order_relaxed);
    String className = prototype->getClassName();
    Factory* existing = gFactories->lookup(className);
    if (existing) {
        LiveObject* old = existing->prototype;
        *existing = Factory{prototype, flags};
        old->release();
    } else {
        gFactories->set(className, Factory{prototype, flags});
    }
    return 0;
}

LiveObject* LiveObject::getFactory(const String& className, std::uint32_t flags) {
    if (!gFactories) return nullptr;
    const Factory* factory = gFactories->lookup(className);
    if (!factory || (flags && !(factory->flags & flags))) return nullptr;
    return factory->prototype;
}

int LiveObject::removeFactory(const String& className) {
    if (!gFactories || !gFactories->contains(className)) return kErrNotHandled;
    Factory removed = gFactories->remove(className);
    gFactoryEpoch.fetch_add(1, std::memory_order_relaxed);
    if (gFactories->isEmpty()) {
        delete gFactories;
        gFactories = nullptr;
    }
    removed.prototype->release(); // last, since the prototype's destruction may call back here
    return 0;
}

void LiveObject::getFactoryNames(std::vector<String>& names) {
    if (gFactories)
        gFactories->forEach([&](const String& name, const Factory&) { names.push_back(name); });
}

std::uint32_t LiveObject::getFactoryEpoch() {
    return gFactoryEpoch.load(std::memory_order_relaxed);
}

int LiveObject::create(const String& className, const Array& args, LiveObject*& out, Error* error) {
    out = nullptr;
    LiveObject* prototype = getFactory(className, 0);
    if (!prototype) {
        if (error) error->push(kErrNotHandled, className);
        return kErrNotHandled;
    }
    Variant keep(prototype); // the construction may remove the factory
    LiveObject* made = nullptr;
    int code = prototype->clone(made);
    if (code != 0) {
        if (made) made->release();
        if (error) error->push(code, className);
        return code;
    }
    code = made->initialize(args, error);
    if (code != 0) {
        made->release();
        return code;
    }
    out = made;
    return 0;
}

} // namespace QvCore
