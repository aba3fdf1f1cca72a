// WzEventObject.cpp: the "Event" and "UIEvent" classes and their registration.
#include "events/WzEventObject.h"

#include "events/WzEventStaticProperties.h"
#include "model/SharedComponent.h"
#include "qvscript/Engine.h"

namespace Trelis {

namespace {

SharedComponent<WzEventStaticProperties> sStaticProperties;

} // namespace

WzEventObject::WzEventObject() : WzEventObject("Event", "event") {}

WzEventObject::WzEventObject(const QvCore::String& className, const QvCore::String& type)
    : QvCore::LiveObject(className), mType(type) {
    addComponent(sStaticProperties.acquire());
}

WzEventObject::~WzEventObject() {
    removeComponent(sStaticProperties.get());
    sStaticProperties.release();
}

int WzEventObject::registerFactory() {
    return addFactory(this, kFactoryFlags);
}

void WzEventObject::unregisterClass() {
    const QvCore::String className = getClassName();
    removeFactory(className);
    QvScript::Engine::invalidateClassAll(className);
}

int WzEventObject::clone(QvCore::LiveObject*& out) {
    out = new WzEventObject();
    return 0;
}

WzUIEventObject::WzUIEventObject() : WzEventObject("UIEvent", "") {}

int WzUIEventObject::clone(QvCore::LiveObject*& out) {
    out = new WzUIEventObject();
    return 0;
}

} // namespace Trelis
