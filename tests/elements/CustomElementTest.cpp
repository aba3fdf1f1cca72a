// CustomElementTest.cpp: custom elements: the members and attribute word of each type, a script
// writing the type, and element classes registered at run time with their options, listener and
// widget creator.
#include "ElementKindFixture.h"

#include "elements/ContainerProperties.h"
#include "elements/CustomElement.h"
#include "model/BoolValueProperties.h"
#include "model/ControlProperties.h"
#include "model/ErrorCodes.h"
#include "model/TextProperties.h"
#include "model/TextSelectProperties.h"
#include "model/ValueProperties.h"
#include "qvcore/Broadcaster.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace Trelis {
namespace {

// Counts the creation and destruction messages of the elements of a registered type.
class TypeListener : public QvCore::Listener {
public:
    // Counts by message ID and ignores other messages; it returns true for each one. The ID is
    // cast to a signed 32-bit value before it is compared with the two constants.
    bool notify(QvCore::DataMessage& message) override {
        const auto id = static_cast<std::int32_t>(message.getID());
        if (id == UIElementInterface::kWzMsgCreateElement) ++created;
        if (id == UIElementInterface::kWzMsgDestroyElement) ++destroyed;
        return true;
    }
    int created = 0;
    int destroyed = 0;
};

// Members a custom element may have; each row's text lists those it has, in this order.
const char* const kMembers[] = {"active",     "shortcutKey",   "image", "text",
                                "characters", "textselection", "value", "minvalue",
                                "maxvalue",   "orientation"};

// Adds the custom element prototype to the kinds of the base fixture, and checks after each test
// that no custom element or component object is left alive.
class CustomElementTest : public ElementKindFixture {
protected:
    void SetUp() override {
        // The base goes first because it starts the toolkit. The prototype made next gives up its
        // own reference at once, so a registry must already be there to hold it.
        ElementKindFixture::SetUp();
        (new CustomElement(KindWidget::newWidget))->release(); // the registry holds it
    }
    void TearDown() override {
        // The creator is static and would carry over into the next test.
        // ARegisteredClassGetsWidgetsOnlyFromACreator relies on none being set when it starts.
        CustomElement::setCustomWidgetCreator(nullptr);
        // The counts below can reach zero only after this call, which releases the dialog with its
        // elements and stops the toolkit that holds the prototypes.
        ElementKindFixture::TearDown();
        EXPECT_EQ(CustomElement::getInstanceCount(), 0) << "a custom element outlives the toolkit";
        EXPECT_EQ(ControlProperties::getInstanceCount(), 0);
        EXPECT_EQ(TextSelectProperties::getInstanceCount(), 0);
        EXPECT_EQ(ContainerProperties::getInstanceCount(), 0);
    }

    // Asks for each name in kMembers and joins the ones found with single blanks, so the order is
    // that of the table and not of the element. An element with none of them gives an empty text,
    // and a member that is not in kMembers goes unnoticed here.
    static std::string membersOf(ElementBase& element) {
        std::string members;
        for (const char* member : kMembers)
            if (hasMember(element, member))
                members += std::string(members.empty() ? "" : " ") + member;
        return members;
    }
    // Attribute words are compared as text so that a failed check prints them in hexadecimal.
    // Digits come out in lower case, 0xE04 as "0xe04", which is why the expected word goes through
    // this function too.
    static std::string hex(std::uint32_t word) {
        std::ostringstream text;
        text << std::hex << "0x" << word;
        return text.str();
    }

    TypeListener listener; // outlives the elements of the test, whose last release it hears
};

// The "value" member differs by type: customButton holds a truth value and starts at "false",
// while customBoundedValue holds a number and starts at 0 between the limits 0 and 1, written "0 0
// 1" in its row. customView has none of the three members, so its text stays empty.
TEST_F(CustomElementTest, EachTypeHasItsMembersDefaultsAndAttributeWord) {
    struct Case {
        const char* type;
        std::uint32_t attributes;
        const char* members;
        const char* values; // value, minvalue, maxvalue where the element has them
    };
    // clang-format off
    const Case kCases[] = {
        {"customView", 0xE04, "active shortcutKey image", ""},
        {"customButton", 0x18F4C, "active shortcutKey image text characters value", "false"},
        {"customBoundedValue", 0x48D04, "active shortcutKey value minvalue maxvalue", "0 0 1"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.type);
        ElementBase* element = make(std::string("this.add('") + c.type + "', [0, 0, 40, 20])");
        ASSERT_NE(element, nullptr) << lastFailure;
        EXPECT_EQ(element->getClassName(), QvCore::String("Custom"));
        EXPECT_EQ(hex(element->getAttributes()), hex(c.attributes));
        EXPECT_EQ(membersOf(*element), c.members);
        std::string values;
        for (const char* member : {"value", "minvalue", "maxvalue"})
            if (hasMember(*element, member))
                values += (values.empty() ? "" : " ") + get(*element, member).toString().toUTF8();
        EXPECT_EQ(values, c.values);
        EXPECT_TRUE(element->getDefaultEventName().isEmpty()) << "notify() fires nothing";
    }
}

// Each row goes from one type to the other and back. The last row writes "drawing", a type the
// other rows don't use: the write succeeds, the name reads back as written, and the element keeps
// just "active" and "shortcutKey" with the word 0x404.
TEST_F(CustomElementTest, WritingTheTypeChangesTheAttributeWordAndTheMembers) {
    struct Case {
        const char* from;
        const char* to;
        std::uint32_t attributes;
        const char* members;
    };
    // clang-format off
    const Case kCases[] = {
        {"customView", "customBoundedValue", 0x48D04, "active shortcutKey value minvalue maxvalue"},
        {"customButton", "customView", 0xE04, "active shortcutKey image"},
        {"customBoundedValue", "customButton", 0x18F4C, "active shortcutKey image text characters value"},
        {"customView", "drawing", 0x404, "active shortcutKey"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        ElementBase* element = make(std::string("this.add('") + c.from + "')");
        ASSERT_NE(element, nullptr) << lastFailure;
        // Taken before the first write so that the round trip can be checked. A type change that
        // added components without removing them again would leave a higher count at the end of
        // the loop body.
        const int components = element->getComponentCount();
        ASSERT_EQ(element->put(QvCore::String("type"), QvCore::Variant(c.to)), 0);
        EXPECT_EQ(get(*element, "type"), QvCore::Variant(c.to));
        EXPECT_EQ(hex(element->getAttributes()), hex(c.attributes));
        EXPECT_EQ(membersOf(*element), c.members);
        // Back again: the components of the first type and no more.
        ASSERT_EQ(element->put(QvCore::String("type"), QvCore::Variant(c.from)), 0);
        EXPECT_EQ(element->getComponentCount(), components);
    }
}

TEST_F(CustomElementTest, ValuesStayStoredWhileATypeLacksTheirMember) {
    ElementBase* element = make("this.add('customBoundedValue')");
    ASSERT_NE(element, nullptr) << lastFailure;
    // 0.5 lies within the default limits 0 to 1 and differs from the default 0, so a value
    // component made anew on the way back would show up as 0 in the last check.
    ASSERT_EQ(element->put(QvCore::String("value"), QvCore::Variant(0.5)), 0);
    ASSERT_EQ(element->put(QvCore::String("type"), QvCore::Variant("customView")), 0);
    EXPECT_FALSE(hasMember(*element, "value"));
    ASSERT_EQ(element->put(QvCore::String("type"), QvCore::Variant("customBoundedValue")), 0);
    EXPECT_EQ(get(*element, "value"), QvCore::Variant(0.5));
}

TEST_F(CustomElementTest, ATypeChangeKeepsTheMembersThePlatformHid) {
    ElementBase* element = make("this.add('customView')");
    ASSERT_NE(element, nullptr) << lastFailure;
    // customButton has "active" by default, as the table of the first test shows, so its absence
    // after the change can come only from this call. The check for "text" proves that the new type
    // did take effect.
    element->hideProperties({kWzProperty_Active});
    ASSERT_EQ(element->put(QvCore::String("type"), QvCore::Variant("customButton")), 0);
    EXPECT_FALSE(hasMember(*element, "active"));
    EXPECT_TRUE(hasMember(*element, "text"));
}

TEST_F(CustomElementTest, ArgumentZeroIsTheCreationProperties) {
    // For this type the properties object is the third argument of add(), the place where an edit
    // text takes its text.
    ElementBase* element = make("this.add('customView', undefined, { name: 'canvas' })");
    ASSERT_NE(element, nullptr) << lastFailure;
    EXPECT_EQ(element->getName(), QvCore::String("canvas"));
    EXPECT_EQ(element->getCreationFlags() & ElementBase::kCreatedWithName, 1u);
}

// Each option adds fixed bits to the base word 0x400: 0x1 adds 0x802, 0x2 adds 0x4, 0x4 adds 0x40,
// 0x8 adds 0x1000, 0x10 adds 0x40000, 0x20 adds 0x10000 and 0x40 adds 0x8000. All seven together
// give 0x59C46, the last row. Options 0x10 and 0x20 both bring "value", which is still listed
// once, and 0x40 changes the word without adding a member from kMembers.
TEST_F(CustomElementTest, ARegisteredClassHasTheMembersAndWordOfItsOptions) {
    struct Case {
        std::uint32_t options;
        std::uint32_t attributes;
        const char* members;
    };
    // clang-format off
    const Case kCases[] = {
        {0x0, 0x400, ""},
        {0x1, 0xC02, "orientation"},
        {0x2, 0x404, "active shortcutKey"},
        {0x4, 0x440, "text characters"},
        {0x8, 0x1400, "textselection"},
        {0x10, 0x40400, "value minvalue maxvalue"},
        {0x20, 0x10400, "value"},
        {0x30, 0x50400, "value minvalue maxvalue"},
        {0x40, 0x8400, ""},
        {0x7F, 0x59C46, "active shortcutKey text characters textselection value minvalue maxvalue orientation"},
    };
    // clang-format on
    CustomElement::setCustomWidgetCreator(KindWidget::newWidget);
    int row = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(hex(c.options));
        // Every row needs a class and a type of its own, Gauge1 with gauge1 and so on, because a
        // type that is already registered is refused.
        const std::string className = "Gauge" + std::to_string(++row);
        const std::string type = "gauge" + std::to_string(row);
        ASSERT_EQ(dialog->registerCustomType(className.c_str(), type.c_str(), c.options, &listener),
                  0);
        ElementBase* element = make("this.add('" + type + "')");
        ASSERT_NE(element, nullptr) << lastFailure;
        EXPECT_EQ(element->getClassName(), QvCore::String(className.c_str()));
        EXPECT_EQ(hex(element->getAttributes()), hex(c.attributes));
        EXPECT_EQ(membersOf(*element), c.members);
    }
    // One creation message per element made from script; registering the ten classes sends none.
    // The elements are still children of the dialog here, so no destruction has been heard yet.
    EXPECT_EQ(listener.created, row);
    EXPECT_EQ(listener.destroyed, 0);
}

TEST_F(CustomElementTest, ARegisteredContainerTakesChildrenAndKeepsItsWordAcrossTypes) {
    CustomElement::setCustomWidgetCreator(KindWidget::newWidget);
    ASSERT_EQ(dialog->registerCustomType("Board", "board", 0x1, &listener), 0);
    ElementBase* board = make("this.add('board')");
    ASSERT_NE(board, nullptr) << lastFailure;
    // 0xC02 is the base 0x400 plus the 0x802 that option 0x1 adds. Masking keeps this check to the
    // container bits; the full word is compared after the type change.
    EXPECT_EQ(board->getAttributes() & 0xC02u, 0xC02u);
    QvCore::Variant child;
    EXPECT_EQ(
        board->call(kWzProperty_Add, {QvCore::Variant("button"), {}, QvCore::Variant("OK")}, child),
        0);
    EXPECT_EQ(board->getChildren().length(), 1);
    ASSERT_EQ(board->put(QvCore::String("type"), QvCore::Variant("customView")), 0);
    // Unlike the built-in custom types, where writing "customView" gives 0xE04, a registered class
    // takes its word and members from its options, and the type written later does not alter them.
    EXPECT_EQ(hex(board->getAttributes()), hex(0xC02)) << "a registered class keeps its word";
    EXPECT_EQ(membersOf(*board), "orientation");
    // The board is destroyed by this call, so its pointer must not be used afterwards. The
    // listener counts one creation although a button was added as well, since it was registered
    // for the board's class alone.
    dialog->removeChild(board);
    EXPECT_EQ(listener.created, 1);
    EXPECT_EQ(listener.destroyed, 1);
}

// The fixture sets no creator for registered classes, so registration succeeds while the first
// attempt to make an element fails. The script's failure text carries the error code in decimal.
TEST_F(CustomElementTest, ARegisteredClassGetsWidgetsOnlyFromACreator) {
    ASSERT_EQ(dialog->registerCustomType("Meter", "meter", 0x2, &listener), 0);
    EXPECT_EQ(make("this.add('meter')"), nullptr);
    EXPECT_NE(lastFailure.find(std::to_string(kErrNoPlatformObject)), std::string::npos)
        << lastFailure;
    ElementBase* prototype = dialog->findPrototype("Meter");
    ASSERT_NE(prototype, nullptr);
    // The creator is set on this class's prototype, and the shared one of CustomElement stays
    // unset. The same script expression that failed above now yields an element.
    EXPECT_EQ(prototype->setWidgetCreator("", KindWidget::newWidget), nullptr);
    EXPECT_NE(make("this.add('meter')"), nullptr) << lastFailure;
}

// The rows depend on their order: the first one takes "knob", which makes the second fail.
// "customView" is taken from the start by the prototype that SetUp registers. A null listener is
// accepted.
TEST_F(CustomElementTest, ATakenTypeFailsWith516AfterTheClassIsRegistered) {
    struct Case {
        const char* className;
        const char* type;
        int code;
    };
    // clang-format off
    const Case kCases[] = {
        {"Knob", "knob", 0},
        {"Knob2", "knob", kErrTypeRegistered},
        {"Dial", "customView", kErrTypeRegistered},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.className);
        EXPECT_EQ(dialog->registerCustomType(c.className, c.type, 0x2, nullptr), c.code);
        EXPECT_NE(dialog->findPrototype(c.className), nullptr) << "the class stays registered";
    }
    // A lookup by type still finds the first class that took it; the refused Knob2 can be found by
    // its class name but did not replace Knob.
    EXPECT_EQ(dialog->findPrototype("*:knob")->getClassName(), QvCore::String("Knob"));
}

} // namespace
} // namespace Trelis
