// ControlPropertiesTest.cpp: `shortcutKey` names, `active` kept in step with the window, and
// `notify` with and without a widget.
#include "support/PropertyComponentFixture.h"

#include "model/PropertyIds.h"
#include "qvcore/ErrorCodes.h"

#include <gtest/gtest.h>

namespace Trelis {

namespace {

class ControlPropertiesTest : public DialogWithButtonFixture {
protected:
    int notify(ElementBase& element, const QvCore::Array& args) {
        QvCore::Variant result;
        return element.call(kWzProperty_Notify, args, result);
    }
};

TEST_F(ControlPropertiesTest, ShortcutKeysAreKeyNames) {
    struct Case {
        const char* given;
        int code;
        const char* stored;
    };
    const Case cases[] = {
        {"a", 0, "A"},     // a character is stored as its key's name
        {"F12", 0, "F12"}, // a name is stored as written
        {"escape", 0, "escape"},
        {"", QvCore::kErrBadArgument, nullptr},
        {"nokey", QvCore::kErrBadArgument, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        put(*button, kWzProperty_ShortcutKey, QvCore::Variant("F1"));
        EXPECT_EQ(put(*button, kWzProperty_ShortcutKey, QvCore::Variant(c.given)), c.code);
        EXPECT_EQ(get(*button, kWzProperty_ShortcutKey).toString().toUTF8(),
                  c.stored ? c.stored : "F1");
    }
}

TEST_F(ControlPropertiesTest, ActivatingAnElementDeactivatesThePreviousOne) {
    ControlElement* other = addChild(*window, "button");
    EXPECT_EQ(get(*button, kWzProperty_Active), QvCore::Variant(false));
    ASSERT_EQ(put(*button, kWzProperty_Active, QvCore::Variant(true)), 0);
    EXPECT_EQ(window->getActiveElement(), button);
    ASSERT_EQ(put(*other, kWzProperty_Active, QvCore::Variant(true)), 0);
    EXPECT_EQ(window->getActiveElement(), other);
    EXPECT_EQ(get(*button, kWzProperty_Active), QvCore::Variant(false));

    ASSERT_EQ(put(*window, kWzProperty_Active, QvCore::Variant(true)), 0);
    EXPECT_EQ(window->getActiveElement(), other); // the window's own activity is not recorded
    ASSERT_EQ(put(*other, kWzProperty_Active, QvCore::Variant(false)), 0);
    EXPECT_EQ(window->getActiveElement(), nullptr);

    // A removed element is forgotten.
    put(*button, kWzProperty_Active, QvCore::Variant(true));
    window->removeChild(button);
    EXPECT_EQ(window->getActiveElement(), nullptr);
}

TEST_F(ControlPropertiesTest, NotifyWithAWidgetActsAsTheUser) {
    ASSERT_EQ(button->createWidgetTree(nullptr), 0);
    ComponentWidget& widget = widgetOf(*button);
    EXPECT_EQ(notify(*button, {}), 0);
    EXPECT_EQ(
        notify(*button, {QvCore::Variant("onChange"), QvCore::Variant(1), QvCore::Variant(2)}), 0);
    EXPECT_EQ(widget.notified, (std::vector<std::string>{"onClick", "onChange"}));
    EXPECT_EQ(widget.detailCount, 2);

    widget.enabled = false; // a disabled control does nothing
    EXPECT_EQ(notify(*button, {}), 0);
    EXPECT_EQ(widget.notified.size(), 2u);
}

TEST_F(ControlPropertiesTest, NotifyWithoutAWidget) {
    ControlElement* checkbox = addChild(*window, "checkbox");
    // A toggling kind flips its value; no handler is no failure.
    EXPECT_EQ(notify(*checkbox, {}), 0);
    EXPECT_EQ(get(*checkbox, kWzProperty_Value), QvCore::Variant(true));
    EXPECT_EQ(notify(*checkbox, {QvCore::Variant("onClick")}), 0);
    EXPECT_EQ(get(*checkbox, kWzProperty_Value), QvCore::Variant(false));
    // Another event does not toggle it.
    EXPECT_EQ(notify(*checkbox, {QvCore::Variant("onChange")}), 0);
    EXPECT_EQ(get(*checkbox, kWzProperty_Value), QvCore::Variant(false));

    // "onClose" closes through the element's own close method.
    EXPECT_EQ(notify(*window, {QvCore::Variant("onClose")}), 0);
    EXPECT_EQ(KindProperties::closeCalls, 1);

    put(*checkbox, kWzProperty_Enabled, QvCore::Variant(false));
    EXPECT_EQ(notify(*checkbox, {}), 0);
    EXPECT_EQ(get(*checkbox, kWzProperty_Value), QvCore::Variant(false));
}

} // namespace

} // namespace Trelis
