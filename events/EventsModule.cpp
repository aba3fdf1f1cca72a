// EventsModule.cpp: the environment and event members of the global object, the prototypes of the
// classes "Event" and "UIEvent", which live as long as the factory, and the event services of the
// element base.
#include "events/EventsModule.h"

#include "events/Environment.h"
#include "events/TrelisEventsProperties.h"
#include "events/WzEventObject.h"
#include "events/WzEventTarget.h"
#include "model/ElementBase.h"
#include "model/EventServices.h"
#include "model/TrelisBase.h"

namespace Trelis {

namespace {

// Created with the factory, one reference each, released when it is destroyed.
WzEventObject* sEventPrototype = nullptr;
WzUIEventObject* sUIEventPrototype = nullptr;

int initGlobal(TrelisBase& global, QvCore::Error*) {
    registerEnvironmentProperties(global);
    registerEventsProperties(global);
    return 0;
}

void createEventPrototypes() {
    sEventPrototype = new WzEventObject();
    sEventPrototype->registerFactory();
    sUIEventPrototype = new WzUIEventObject();
    sUIEventPrototype->registerFactory();
}

void destroyEventPrototypes() {
    sUIEventPrototype->unregisterClass();
    sUIEventPrototype->release();
    sUIEventPrototype = nullptr;
    sEventPrototype->unregisterClass();
    sEventPrototype->release();
    sEventPrototype = nullptr;
}

QvCore::LiveComponent* newEventTarget(std::uint32_t parentPropertyID) {
    return new WzEventTarget(parentPropertyID);
}

// The callback's event bubbles and can be prevented.
bool dispatchCallbackEvent(ElementBase& element, const QvCore::String& callbackName, int& code,
                           QvCore::Error* error) {
    QvCore::String eventType;
    if (!lookupLegacyEventType(callbackName, eventType)) return false;
    const QvCore::Variant view(static_cast<QvCore::LiveObject*>(&element));
    bool prevented = false;
    code = dispatchElementEvent(element, new WzUIEventObject(eventType, true, true, true, view, 0),
                                prevented, error);
    return prevented;
}

const EventServices kEventServices = {newEventTarget, dispatchCallbackEvent};

} // namespace

const ToolkitModule kEventsModule = {
    initGlobal, nullptr, createEventPrototypes, destroyEventPrototypes, nullptr, &kEventServices, nullptr,
};

} // namespace Trelis
