// EventsModule.cpp: the environment and event members of the global object, and the prototypes
// of the classes "Event" and "UIEvent", which live as long as the factory.
#include "events/EventsModule.h"

#include "events/Environment.h"
#include "events/TrelisEventsProperties.h"
#include "events/WzEventObject.h"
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

} // namespace

const ToolkitModule kEventsModule = {initGlobal, nullptr, createEventPrototypes,
                                     destroyEventPrototypes};

} // namespace Trelis
