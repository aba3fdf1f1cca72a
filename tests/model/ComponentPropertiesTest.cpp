// ComponentPropertiesTest.cpp: the members every element shares: their checks, stored forms,
// pushes and read-backs, the normalisers, the type and toSource.
#include "support/PropertyComponentFixture.h"

#include "model/PropertyIds.h"
#include "qvcore/ErrorCodes.h"

#include <gtest/gtest.h>

namespace Trelis {

namespace {

using ComponentPropertiesTest = DialogWithButtonFixture;

QvCore::Variant array(std::initializer_list<QvCore::Variant> items) {
    return QvCore::Variant(QvCore::Array(items));
}

TEST_F(ComponentPropertiesTest, AlignmentIsStoredAsWords) {
    struct Case {
        const char* label;
        QvCore::Variant value;
        int code;
        QvCore::Variant stored;
    };
    const Case cases[] = {
        {"word and number", array({"left", 2}), 0, array({"left", "BOTTOM"})},
        {"two numbers", array({6, 1}), 0, array({"CENTER", "TOP"})},
        {"items past the second are kept", array({"fill", "top", 5}), 0, array({"fill", "top", 5})},
        {"single number is not mapped", QvCore::Variant(6), 0, QvCore::Variant("6")},
        {"single word", QvCore::Variant("right"), 0, QvCore::Variant("right")},
        {"one item", array({3}), QvCore::kErrBadArgument, QvCore::Variant()},
        {"not a constant", array({9, 1}), QvCore::kErrBadArgument, QvCore::Variant()},
        {"fraction", array({2.5, 1}), QvCore::kErrBadArgument, QvCore::Variant()},
        {"boolean item", array({true, "top"}), QvCore::kErrBadArgument, QvCore::Variant()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        put(*button, kWzProperty_Alignment, QvCore::Variant("before"));
        EXPECT_EQ(put(*button, kWzProperty_Alignment, c.value), c.code);
        const QvCore::Variant expected = c.code ? QvCore::Variant("before") : c.stored;
        EXPECT_EQ(get(*button, kWzProperty_Alignment).toString(), expected.toString());
    }
}

TEST_F(ComponentPropertiesTest, DirectionsAreWritingDirectionConstants) {
    struct Case {
        const char* label;
        QvCore::Variant value;
        int code;
        QvCore::Variant stored;
    };
    const Case cases[] = {
        {"lower-case name", QvCore::Variant("rtl"), 0, QvCore::Variant(1)},
        {"upper-case name", QvCore::Variant("LTR"), 0, QvCore::Variant(0)},
        {"number", QvCore::Variant(1), 0, QvCore::Variant(1)},
        {"null inherits", QvCore::Variant::null(), 0, QvCore::Variant::null()},
        {"undefined becomes null", QvCore::Variant(), 0, QvCore::Variant::null()},
        {"no such constant", QvCore::Variant(2), QvCore::kErrBadArgument, QvCore::Variant(0)},
        {"fraction", QvCore::Variant(0.5), QvCore::kErrBadArgument, QvCore::Variant(0)},
        {"unknown word", QvCore::Variant("up"), QvCore::kErrBadArgument, QvCore::Variant(0)},
        {"boolean", QvCore::Variant(true), QvCore::kErrBadArgument, QvCore::Variant(0)},
    };
    for (std::uint32_t id : {ElementBase::kTextDirectionID, ElementBase::kLayoutDirectionID}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.label);
            put(*button, id, QvCore::Variant(0));
            EXPECT_EQ(put(*button, id, c.value), c.code);
            EXPECT_EQ(get(*button, id), c.stored);
        }
    }
}

TEST_F(ComponentPropertiesTest, NullLayoutDirectionPushesTheInheritedOne) {
    auto* group = addChild(*window, "group");
    ControlElement* child = addChild(*group, "button");
    ASSERT_EQ(window->ElementBase::createWidgetTree(nullptr), 0);
    for (ElementBase* element :
         {static_cast<ElementBase*>(group), static_cast<ElementBase*>(child)})
        ASSERT_EQ(element->createWidgetTree(nullptr), 0);
    ASSERT_EQ(put(*group, ElementBase::kLayoutDirectionID, QvCore::Variant(1)), 0);
    widgetOf(*child).layoutLeftToRight.clear();
    ASSERT_EQ(put(*child, ElementBase::kLayoutDirectionID, QvCore::Variant(0)), 0);
    ASSERT_EQ(put(*child, ElementBase::kLayoutDirectionID, QvCore::Variant::null()), 0);
    EXPECT_EQ(widgetOf(*child).layoutLeftToRight, (std::vector<bool>{true, false}));
    EXPECT_TRUE(get(*child, ElementBase::kLayoutDirectionID).isNull());
}

TEST_F(ComponentPropertiesTest, ValuesAreCheckedAndConverted) {
    struct Case {
        const char* label;
        std::uint32_t id;
        QvCore::Variant value;
        int code;
        QvCore::Variant stored; // read back after the put; undefined: unchanged
    };
    const Case cases[] = {
        {"indent from a string", kWzProperty_Indent, QvCore::Variant("3"), 0, QvCore::Variant(3)},
        {"negative indent", kWzProperty_Indent, QvCore::Variant(-1), QvCore::kErrOutOfRange, {}},
        {"fractional indent", kWzProperty_Indent, QvCore::Variant(2.5), QvCore::kErrOutOfRange, {}},
        {"word as indent", kWzProperty_Indent, QvCore::Variant("deep"), QvCore::kErrOutOfRange, {}},
        {"null help tip", kWzProperty_HelpTip, QvCore::Variant::null(), 0, QvCore::Variant("")},
        {"number help tip", kWzProperty_HelpTip, QvCore::Variant(12), 0, QvCore::Variant("12")},
        {"enabled from a number", kWzProperty_Enabled, QvCore::Variant(0), 0,
         QvCore::Variant(false)},
        {"properties from a number",
         kWzProperty_CreationProps,
         QvCore::Variant(4),
         QvCore::kErrBadGeometry,
         {}},
        {"type of an existing element", kWzProperty_Type, QvCore::Variant("checkbox"),
         QvCore::kErrGeneral, QvCore::Variant("button")},
        {"children", kWzProperty_Children, QvCore::Variant(1), QvCore::kErrNotHandled, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QvCore::Variant before = get(*button, c.id);
        EXPECT_EQ(put(*button, c.id, c.value), c.code);
        const QvCore::Variant after = get(*button, c.id);
        if (c.stored.isDefined()) {
            EXPECT_EQ(after, c.stored);
        } else if (c.id != kWzProperty_Children) {
            EXPECT_EQ(after, before);
        }
    }
    put(*button, kWzProperty_Type, QvCore::Variant("x"));
    EXPECT_EQ(error.getText().toUTF8().find("Can not redefine an element's type") !=
                  std::string::npos,
              true);
}

TEST_F(ComponentPropertiesTest, CreationPropertiesAreStoredAsALiveObject) {
    auto* properties = new QvCore::LiveObject("Object");
    properties->put(QvCore::String("name"), QvCore::Variant("okButton"));
    QvCore::Variant value;
    value.adoptLiveObject(properties);
    ASSERT_EQ(put(*button, kWzProperty_CreationProps, value), 0);
    EXPECT_EQ(get(*button, kWzProperty_CreationProps).getLiveObject(), properties);
}

TEST_F(ComponentPropertiesTest, EnabledAndHelpTipDefaultsPushesAndReadBack) {
    EXPECT_EQ(get(*button, kWzProperty_Enabled), QvCore::Variant(true));
    EXPECT_EQ(get(*button, kWzProperty_HelpTip), QvCore::Variant(""));
    ASSERT_EQ(put(*button, kWzProperty_HelpTip, QvCore::Variant::null()), 0);
    ASSERT_EQ(put(*button, kWzProperty_Enabled, QvCore::Variant(false)), 0);
    EXPECT_EQ(get(*button, kWzProperty_Enabled), QvCore::Variant(false)); // no widget yet

    ASSERT_EQ(button->createWidgetTree(nullptr), 0);
    ComponentWidget& widget = widgetOf(*button);
    EXPECT_FALSE(widget.enabled); // the pending push arrived
    EXPECT_EQ(widget.helpTips, std::vector<std::string>{""});

    // The user enabled the control: a stale value is read back from the widget.
    widget.enabled = true;
    button->setStoredValueValid(kWzProperty_Enabled, false);
    EXPECT_EQ(get(*button, kWzProperty_Enabled), QvCore::Variant(true));
}

TEST_F(ComponentPropertiesTest, ToSourceGivesTheTypeAndTheMembers) {
    put(*button, kWzProperty_HelpTip, QvCore::Variant("tip"));
    QvCore::Variant source;
    ASSERT_EQ(button->call(kWzProperty_ToSource, QvCore::Array(), source), 0);
    const std::string text = source.toString().toUTF8();
    EXPECT_EQ(text.rfind("button { ", 0), 0u) << text;
    EXPECT_NE(text.find("helpTip: tip"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 2), " }") << text;
}

TEST_F(ComponentPropertiesTest, EveryRowNameRoundTripsToItsId) {
    struct Row {
        const char* name;
        std::uint32_t id;
    };
    const Row rows[] = {{"alignment", kWzProperty_Alignment},
                        {"children", kWzProperty_Children},
                        {"properties", kWzProperty_CreationProps},
                        {"enabled", kWzProperty_Enabled},
                        {"helpTip", kWzProperty_HelpTip},
                        {"indent", kWzProperty_Indent},
                        {"layoutDirection", ElementBase::kLayoutDirectionID},
                        {"parent", kWzProperty_Parent},
                        {"textDirection", ElementBase::kTextDirectionID},
                        {"window", kWzProperty_Window},
                        {"toSource", kWzProperty_ToSource},
                        {"type", kWzProperty_Type}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::uint32_t id = 0;
        ASSERT_EQ(button->getIDForName(row.name, id, QvCore::kLookupOnly), 0);
        EXPECT_EQ(id, row.id);
    }
    EXPECT_EQ(get(*button, kWzProperty_Parent).getLiveObject(), window);
    EXPECT_EQ(get(*button, kWzProperty_Window).getLiveObject(), window);
}

} // namespace

} // namespace Trelis
