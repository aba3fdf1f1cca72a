// ElementBaseRegistry.cpp: the process-wide tables of element classes and types, type
// listeners and widget creators.
#include "model/ElementBase.h"

#include "model/ErrorCodes.h"
#include "model/RuntimeError.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

// Created by the first registration, deleted when the toolkit exits.
struct Registries {
    QvCore::THashTable<ElementBase*> prototypes; // one reference per entry
    QvCore::THashTable<QvCore::Listener*> listeners;
    QvCore::THashTable<WidgetCreator> creators;
};

Registries* sRegistries = nullptr;

Registries& registries() {
    if (!sRegistries) sRegistries = new Registries();
    return *sRegistries;
}

QvCore::String pairKey(const QvCore::String& first, const QvCore::String& second) {
    QvCore::String key;
    return key.print("%ls:%ls", first.wstr(), second.wstr());
}

QvCore::String typeKey(const QvCore::String& type, const QvCore::String* parentClass) {
    if (parentClass) return pairKey(*parentClass, type);
    QvCore::String key;
    return key.print("*:%ls", type.wstr());
}

template <class T> T lookup(const QvCore::THashTable<T>& table, const QvCore::String& key) {
    T found{};
    table.find(key, found);
    return found;
}

} // namespace

// ---- Classes and types ----

void ElementBase::registerClass(const QvCore::String& className, ElementBase* prototype) {
    prototype->addRef();
    ElementBase* previous = registries().prototypes.remove(className);
    registries().prototypes.set(className, prototype);
    addFactory(prototype, kFactoryFlags);
    if (previous) previous->release();
}

void ElementBase::registerType(const QvCore::String& type, const QvCore::String& className,
                               QvCore::Listener* listener, const QvCore::String* parentClass) {
    QvCore::LiveObject* factory = getFactory(className, kFactoryFlags);
    auto* prototype = factory ? static_cast<ElementBase*>(factory->getAs(kInterfaceID)) : nullptr;
    if (!prototype) throw RuntimeError(QvCore::kErrNotHandled, className);
    const QvCore::String key = typeKey(type, parentClass);
    if (registries().prototypes.contains(key)) throw RuntimeError(kErrTypeRegistered, type);
    prototype->addRef();
    registries().prototypes.set(key, prototype);
    if (listener) registries().listeners.set(key, listener);
}

void ElementBase::unregisterType(const QvCore::String& type, const QvCore::String* parentClass) {
    const QvCore::String key = typeKey(type, parentClass);
    if (!sRegistries || !sRegistries->prototypes.contains(key))
        throw RuntimeError(QvCore::kErrNotHandled, type);
    ElementBase* prototype = sRegistries->prototypes.remove(key);
    sRegistries->listeners.remove(key);
    prototype->release();
}

void ElementBase::emptyRegistries() {
    if (!sRegistries) return;
    // Taken out first: the releases below may reach code that registers or looks up again.
    Registries* emptied = sRegistries;
    sRegistries = nullptr;
    emptied->prototypes.forEach([](const QvCore::String& key, ElementBase* prototype) {
        if (key.find(":") < 0 && getFactory(key) == prototype) removeFactory(key);
        prototype->invalidate();
    });
    emptied->prototypes.forEach(
        [](const QvCore::String&, ElementBase* prototype) { prototype->release(); });
    delete emptied;
}

ElementBase* ElementBase::findPrototype(const QvCore::String& key) const {
    const bool classOrTypeKey = key.find(":") >= 0 || (key[0] >= u'A' && key[0] <= u'Z');
    if (!classOrTypeKey || !sRegistries) return nullptr;
    return lookup(sRegistries->prototypes, key);
}

bool ElementBase::isTypeRegistered(const QvCore::String& parentClass,
                                   const QvCore::String& type) const {
    return sRegistries && sRegistries->prototypes.contains(pairKey(parentClass, type));
}

ElementBase* ElementBase::findChildPrototype(const QvCore::String& type) const {
    const QvCore::String className = getClassName();
    if (ElementBase* prototype = findPrototype(typeKey(type, &className))) return prototype;
    return findPrototype(typeKey(type, nullptr));
}

// ---- Type listeners ----

QvCore::Listener* ElementBase::findRegisteredListener(const QvCore::String& key) {
    return sRegistries ? lookup(sRegistries->listeners, key) : nullptr;
}

QvCore::Listener* ElementBase::findTypeListener(QvCore::String* foundKey) const {
    std::vector<QvCore::String> keys;
    if (ElementBase* parent = getParent()) {
        const QvCore::String parentClass = parent->getClassName();
        keys.push_back(typeKey(mType, &parentClass));
    }
    keys.push_back(typeKey(mType, nullptr));
    keys.push_back(getClassName());
    for (const QvCore::String& key : keys) {
        if (QvCore::Listener* listener = findRegisteredListener(key)) {
            if (foundKey) *foundKey = key;
            return listener;
        }
    }
    return nullptr;
}

// ---- Widget creators ----

WidgetCreator ElementBase::setWidgetCreator(const QvCore::String& key, WidgetCreator creator) {
    const QvCore::String creatorKey = pairKey(getClassName(), key);
    WidgetCreator previous = registries().creators.remove(creatorKey);
    registries().creators.set(creatorKey, creator);
    return previous;
}

WidgetCreator ElementBase::findWidgetCreator(const QvCore::String& key) const {
    return sRegistries ? lookup(sRegistries->creators, pairKey(getClassName(), key)) : nullptr;
}

} // namespace Trelis
