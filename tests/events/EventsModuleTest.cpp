// EventsModuleTest.cpp: the member components of the event classes, held from the factory's
// creation to its end.
#include "events/W3CKeyboardEventObject.h"
#include "events/W3CKeyboardEventProperties.h"
#include "events/W3CMouseEventObject.h"
#include "events/W3CMouseEventProperties.h"
#include "events/WzEventObject.h"
#include "events/WzEventProperties.h"
#include "events/WzUIEventProperties.h"
#include "support/ToolkitFixture.h"

namespace Trelis {
namespace {

struct ComponentCount {
    const char* name;
    int (*count)();
};

// The components each event carries beyond its class's constants.
const ComponentCount kEventComponents[] = {
    {"Event", &WzEventProperties::getInstanceCount},
    {"UIEvent", &WzUIEventProperties::getInstanceCount},
    {"MouseEvent", &W3CMouseEventProperties::getInstanceCount},
    {"KeyboardEvent", &W3CKeyboardEventProperties::getInstanceCount},
    {"KeyboardEvent constants", &W3CKeyboardEventStaticProperties::getInstanceCount},
};

class EventsModule : public ToolkitFixture {
protected:
    void TearDown() override {
        ToolkitFixture::TearDown();
        for (const ComponentCount& component : kEventComponents)
            EXPECT_EQ(component.count(), 0) << component.name << " outlives the factory";
    }
};

TEST_F(EventsModule, EventComponentsOutliveEachEventWhileTheFactoryLives) {
    // One after another, as the toolkit makes them for callbacks and input.
    for (int round = 0; round < 2; ++round) {
        QvCore::LiveObject* events[] = {new WzEventObject(), new WzUIEventObject(),
                                        new W3CMouseEventObject(), new W3CKeyboardEventObject()};
        for (QvCore::LiveObject* event : events)
            event->release();
        for (const ComponentCount& component : kEventComponents)
            EXPECT_EQ(component.count(), 1) << component.name << " went with its last event";
    }
}

} // namespace
} // namespace Trelis
