// TrelisEventsPropertiesTest.cpp: `events.createEvent` and the "Event" and "UIEvent" class
// prototypes.
#include "events/WzEventObject.h"
#include "support/ToolkitFixture.h"

#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"

#include <gtest/gtest.h>

namespace Trelis {
namespace {

using EventRegistration = ToolkitFixture;

// Class names must be spelled exactly: "Event" and "UIEvent" succeed, while "mouseevent" is
// refused. A refusal has to show up twice, as the return code of call and as the code inside the
// Error.
TEST_F(EventRegistration, CreateEventMakesDefaultEventsOfTheNamedClass) {
    QvCore::Variant holder;
    ASSERT_EQ(global().get("events", holder), 0);
    QvCore::LiveObject* events = holder.getLiveObject();
    ASSERT_TRUE(events);
    struct Case {
        const char* name;
        QvCore::Array args;
        int code;
        const char* className;
        const char* type;
    };
    // An undefined argument counts as missing, just like an empty list. A number or an unknown
    // spelling is present but unusable, so those rows expect kErrBadArgument instead.
    const Case kCases[] = {
        {"Event", {QvCore::Variant("Event")}, 0, "Event", "event"},
        {"UIEvent", {QvCore::Variant("UIEvent")}, 0, "UIEvent", ""},
        {"lower case", {QvCore::Variant("mouseevent")}, QvCore::kErrBadArgument, nullptr, nullptr},
        {"a number", {QvCore::Variant(3)}, QvCore::kErrBadArgument, nullptr, nullptr},
        {"undefined", {QvCore::Variant()}, QvCore::kErrMissingArgument, nullptr, nullptr},
        {"nothing", {}, QvCore::kErrMissingArgument, nullptr, nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        QvCore::Variant result;
        QvCore::Error error;
        EXPECT_EQ(events->call("createEvent", c.args, result, &error), c.code);
        // Rows that expect a failure carry null className and type, so the loop must move on
        // before the comparisons below read them.
        if (c.code != 0) {
            EXPECT_EQ(error.getCode(), c.code);
            continue;
        }
        QvCore::LiveObject* object = result.getLiveObject();
        ASSERT_TRUE(object);
        EXPECT_EQ(object->getClassName(), QvCore::String(c.className));
        // The two defaults differ: a fresh Event has the type "event", a fresh UIEvent an empty
        // one.
        EXPECT_EQ(static_cast<WzEventObject*>(object)->getType(), QvCore::String(c.type));
    }
}

TEST_F(EventRegistration, MistypedClassNameIsTheErrorsValue) {
    QvCore::Variant holder;
    ASSERT_EQ(global().get("events", holder), 0);
    QvCore::Variant result;
    QvCore::Error error;
    holder.getLiveObject()->call("createEvent", {QvCore::Variant("mouseevent")}, result, &error);
    ASSERT_FALSE(error.isEmpty());
    // The first entry of the error holds the refused name itself, so a caller can report the
    // spelling that was passed.
    EXPECT_EQ(error[0].value, QvCore::String("mouseevent"));
}

TEST_F(EventRegistration, PrototypesConstructEventsAndAnswerThePhaseConstants) {
    for (const char* className : {"Event", "UIEvent"}) {
        SCOPED_TRACE(className);
        QvCore::LiveObject* prototype = QvCore::LiveObject::getFactory(className);
        ASSERT_TRUE(prototype);
        QvCore::Variant phase;
        // The constants are read from the prototype itself, before an instance exists.
        EXPECT_EQ(prototype->get("BUBBLING_PHASE", phase), 0);
        EXPECT_EQ(phase, QvCore::Variant(3));
        EXPECT_EQ(prototype->get("NOT_DISPATCHING", phase), 0);
        EXPECT_EQ(phase, QvCore::Variant(0));

        QvCore::LiveObject* made = nullptr;
        ASSERT_EQ(QvCore::LiveObject::create(className, {}, made, nullptr), 0);
        ASSERT_TRUE(made);
        // create must build a separate object and not hand out the shared prototype. The test owns
        // the reference it gets and drops it with release.
        EXPECT_NE(made, prototype);
        EXPECT_EQ(made->getClassName(), QvCore::String(className));
        made->release();
    }
}

} // namespace
} // namespace Trelis
