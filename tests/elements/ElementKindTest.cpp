// ElementKindTest.cpp: what every element kind shares: its class and type key registered while the
// toolkit runs, its kind id, attribute word and default event, its members with their defaults,
// and creation from a resource specification.
#include "ElementKindFixture.h"

#include "model/ElementBase.h"
#include "qvcore/LiveObject.h"

#include <gtest/gtest.h>

#include <string>

namespace Trelis {
namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ElementKinds : public ElementKindFixture {};

// One row per kind, used by the first two tests. Checkbox and RadioButton share the word 0x1854C,
// so the kind ID is what tells them apart. That word is the button's 0x854C plus 0x10000, and
// these two have a "value" member which the button lacks. An empty defaultEvent means that the
// kind has no default event.
struct KindCase {
    const char* className;
    const char* type;
    std::uint32_t kindID;
    std::uint32_t attributes;
    const char* defaultEvent;
};

// clang-format off: one row per line
const KindCase kKinds[] = {
    {"Button", "button", 0x4D202025, 0x854C, "onClick"},
    {"Checkbox", "checkbox", 0x4D202026, 0x1854C, "onClick"},
    {"RadioButton", "radiobutton", 0x4D202030, 0x1854C, "onClick"},
    {"IconButton", "iconbutton", 0x4D20202A, 0x1008704, "onClick"},
    {"EditText", "edittext", 0x4D202028, 0x9C44, "onChange"},
    {"StaticText", "statictext", 0x4D202033, 0x544, ""},
    {"Image", "image", 0x4D20202B, 0x1000600, ""},
    {"Slider", "slider", 0x4D202032, 0x48404, "onChange"},
    {"Scrollbar", "scrollbar", 0x4D202031, 0x48424, "onChange"},
    {"Progressbar", "progressbar", 0x4D20202F, 0x40400, ""},
};
// clang-format on

TEST_F(ElementKinds, EachKindIsRegisteredByClassAndByTypeUnderAnyParent) {
    for (const KindCase& kind : kKinds) {
        SCOPED_TRACE(kind.className);
        ElementBase* prototype = dialog->findPrototype(kind.className);
        ASSERT_NE(prototype, nullptr);
        EXPECT_EQ(prototype->getClassName().toUTF8(), kind.className);
        EXPECT_EQ(prototype->getType().toUTF8(), kind.type);
        // The "*:" form looks a prototype up by type key under any parent. It must lead to the
        // very object found by class name, not to a second prototype of the same kind.
        EXPECT_EQ(dialog->findPrototype(QvCore::String((std::string("*:") + kind.type).c_str())),
                  prototype);
        EXPECT_NE(QvCore::LiveObject::getFactory(kind.className), nullptr);
    }
}

TEST_F(ElementKinds, AnElementAnswersItsKindIdAttributesAndDefaultEvent) {
    for (const KindCase& kind : kKinds) {
        SCOPED_TRACE(kind.className);
        ElementBase* element = make(std::string("this.add('") + kind.type + "')");
        ASSERT_NE(element, nullptr) << lastFailure;
        EXPECT_EQ(element->getClassName().toUTF8(), kind.className);
        EXPECT_EQ(element->getParent(), dialog);
        EXPECT_TRUE(element->hasWidget());
        // The answer is compared by address: an element's kind pointer and its ElementBase pointer
        // must be the same, through the const overload as well.
        EXPECT_EQ(element->getAs(kind.kindID), element);
        EXPECT_EQ(static_cast<const ElementBase*>(element)->getAs(kind.kindID), element);
        EXPECT_EQ(element->getAs(ElementBase::kInterfaceID), element);
        // Each element is asked for all ten kind IDs and must answer its own and give null for the
        // other nine, so no kind passes for another, such as a checkbox for the button it
        // resembles.
        for (const KindCase& other : kKinds) {
            EXPECT_EQ(element->getAs(other.kindID),
                      other.kindID == kind.kindID ? element : nullptr);
        }
        EXPECT_EQ(element->getAttributes(), kind.attributes);
        EXPECT_EQ(element->getDefaultEventName().toUTF8(), kind.defaultEvent);
    }
}

// "undefined" and a null pointer mean different things in the rows: an icon button has an "image"
// that is not set yet, while it has no "justify" at all. Every row makes a fresh element, so no
// earlier row can have changed a default.
TEST_F(ElementKinds, MembersStartWithTheirDefaults) {
    struct Case {
        const char* type;
        const char* member;
        const char* value; // the value's text; null: not a member of the kind
    };
    // clang-format off: one row per line
    const Case kCases[] = {
        {"button", "text", ""},
        {"button", "justify", "left"},
        {"button", "enabled", "true"},
        {"button", "value", nullptr},
        {"checkbox", "value", "false"},
        {"radiobutton", "value", "false"},
        {"iconbutton", "title", ""},
        {"iconbutton", "text", ""},
        {"iconbutton", "image", "undefined"},
        {"iconbutton", "justify", nullptr},
        {"iconbutton", "value", nullptr},
        {"edittext", "text", ""},
        {"edittext", "textselection", ""},
        {"edittext", "shortcutKey", "undefined"},
        {"statictext", "text", ""},
        {"statictext", "textselection", nullptr},
        {"image", "icon", "undefined"},
        {"image", "title", ""},
        {"image", "justify", nullptr},
        {"image", "active", nullptr},
        {"slider", "value", "0"},
        {"slider", "minvalue", "0"},
        {"slider", "maxvalue", "100"},
        {"slider", "jumpdelta", nullptr},
        {"scrollbar", "stepdelta", "1"},
        {"scrollbar", "jumpdelta", "20"},
        {"progressbar", "maxvalue", "100"},
        {"progressbar", "active", nullptr},
        {"progressbar", "notify", nullptr},
        {"progressbar", "shortcutKey", nullptr},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.type) + "." + c.member);
        ElementBase* element = make(std::string("this.add('") + c.type + "')");
        ASSERT_NE(element, nullptr) << lastFailure;
        if (!c.value) {
            EXPECT_FALSE(hasMember(*element, c.member));
            continue;
        }
        // Checked before the value because get() drops the error status, and a missing member
        // could then be mistaken for one whose value is not set.
        ASSERT_TRUE(hasMember(*element, c.member));
        EXPECT_EQ(get(*element, c.member).toString().toUTF8(), c.value);
    }
}

// The children come in the order of the specification, so they are addressed by index below: 0 is
// the button and 4 the slider. The ASSERT on the length guards those accesses.
TEST_F(ElementKinds, AResourceSpecificationMakesEveryKind) {
    QvCore::LiveObject* object = nullptr;
    QvCore::Error error;
    ASSERT_EQ(
        QvCore::LiveObject::create(
            "Window",
            {QvCore::Variant("palette { b: Button { text: '&Go' }, c: Checkbox { value: true }, "
                             "e: EditText { properties: { multiline: true, noecho: true } }, "
                             "s: StaticText { properties: { scrolling: true } }, "
                             "sl: Slider { maxvalue: 10, value: 4 } }")},
            object, &error),
        0)
        << error.getText().toUTF8();
    auto* palette = static_cast<ElementBase*>(object->getAs(ElementBase::kInterfaceID));
    const auto& children = palette->getChildren();
    ASSERT_EQ(children.length(), 5);
    // The key is taken from the ampersand in the text: '&Go' gives "G".
    EXPECT_EQ(get(*children[0], "shortcutKey").toString().toUTF8(), "G");
    EXPECT_TRUE(get(*children[1], "value").getBoolean());
    // Both bits must be set, as the specification switches on two options, multiline and noecho.
    EXPECT_EQ(children[2]->getCreationFlags() & 0xC0u, 0xC0u);
    // Scrolling adds 0x2000 to the static text's usual word 0x544. An edit text differs here: its
    // options go into the creation flags and leave the attribute word alone.
    EXPECT_EQ(children[3]->getAttributes(), 0x2544u);
    EXPECT_EQ(get(*children[4], "value").toNumber(), 4);
    // This window was created by the test and not by the fixture, so its reference has to be
    // released here for the instance counts in TearDown to reach zero. The palette and its
    // children must not be used after this.
    object->release();
}

} // namespace
} // namespace Trelis
