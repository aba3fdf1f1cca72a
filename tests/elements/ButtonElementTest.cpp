// ButtonElementTest.cpp: the push button: its text argument with the shortcut key, its widget made
// again in the dialog's default or cancel role, a widget without window, and the button interface.
#include "ElementKindFixture.h"

#include "elements/ButtonElement.h"
#include "model/ErrorCodes.h"
#include "model/PropertyIds.h"
#include "support/RuntimeErrorCode.h"

#include <gtest/gtest.h>

#include <string>

namespace Trelis {
namespace {

// Adds nothing to the shared fixture but gives these tests a suite name of their own.
class ButtonElementTest : public ElementKindFixture {};

TEST_F(ButtonElementTest, TextArgumentSetsTheShortcutKeyFromItsMnemonic) {
    // The shortcut key is the letter after a single ampersand, in upper case: "Save &as" gives
    // "A". A doubled ampersand is a literal one and gives no key. The text itself keeps its
    // ampersands, and "undefined" is how an unset shortcut key reads as a string.
    struct Case {
        const char* arguments;
        const char* text;
        const char* shortcutKey;
    };
    // clang-format off: one row per line
    const Case kCases[] = {
        {"undefined, '&OK'", "&OK", "O"},
        {"undefined, 'Save &as'", "Save &as", "A"},
        {"undefined, 'Fish && Chips'", "Fish && Chips", "undefined"},
        {"undefined, 'Plain'", "Plain", "undefined"},
        {"", "", "undefined"},
        {"undefined, undefined, { name: 'ok' }", "", "undefined"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.arguments);
        // The comma is added only when arguments follow, so the empty case becomes
        // this.add('button') and not a call with a trailing comma.
        const std::string comma = *c.arguments ? ", " : "";
        ElementBase* button = make("this.add('button'" + comma + c.arguments + ")");
        ASSERT_NE(button, nullptr) << lastFailure;
        EXPECT_EQ(get(*button, "text").toString().toUTF8(), c.text);
        EXPECT_EQ(get(*button, "shortcutKey").toString().toUTF8(), c.shortcutKey);
    }
}

TEST_F(ButtonElementTest, CreationPropertiesNameTheButton) {
    ElementBase* button = make("this.add('button', undefined, 'OK', { name: 'ok' })");
    ASSERT_NE(button, nullptr) << lastFailure;
    EXPECT_EQ(button->getName().toUTF8(), "ok");
    // Comparing the masked value with 1 also fixes kCreatedWithName as the lowest bit of the
    // flags.
    EXPECT_EQ(button->getCreationFlags() & ElementBase::kCreatedWithName, 1u);
}

TEST_F(ButtonElementTest, TheDefaultAndCancelButtonsKeepTheirRoleWhenTheirWidgetIsMadeAgain) {
    ElementBase* ok = make("this.add('button', undefined, 'OK')");
    ElementBase* cancel = make("this.add('button', undefined, 'Cancel')");
    ElementBase* other = make("this.add('button', undefined, 'Help')");
    ASSERT_TRUE(ok && cancel && other) << lastFailure;
    // The roles are given to the elements while their first widgets still exist; the widgets made
    // later have to pick them up from the dialog.
    ASSERT_EQ(dialog->put(QvCore::String("defaultElement"), QvCore::Variant(ok)), 0);
    ASSERT_EQ(dialog->put(QvCore::String("cancelElement"), QvCore::Variant(cancel)), 0);
    auto* window = dynamic_cast<TestWindowWidget*>(dialog->getWidget());
    ASSERT_NE(window, nullptr);

    for (ElementBase* button : {ok, cancel, other}) {
        UIWidget* former = button->getWidget();
        // Detached before it is deleted, so the button never holds a pointer to a deleted widget
        // and createWidget() starts with none.
        button->attachWidget(nullptr);
        delete former;
        button->createWidget();
        ASSERT_TRUE(button->hasWidget());
    }
    // The window must name the new widgets of the two buttons. The Help button is made again last,
    // so it would show here if it took over a role.
    EXPECT_EQ(window->defaultWidget, ok->getWidget());
    EXPECT_EQ(window->cancelWidget, cancel->getWidget());
}

TEST_F(ButtonElementTest, AButtonWithoutWindowGetsItsWidget) {
    // A group without a parent has no window above it, so createWidget() finds no dialog to ask
    // for a role and must manage without.
    auto* group = new TestElement("Group", "group", ElementBase::kAttrContainer);
    QvCore::Variant child;
    ASSERT_EQ(group->call(kWzProperty_Add, {QvCore::Variant("button")}, child), 0);
    ElementBase* button = group->getChildren()[0];
    ASSERT_EQ(button->getClassName().toUTF8(), "Button");
    EXPECT_EQ(group->getWindow(true), nullptr);
    button->createWidget();
    EXPECT_TRUE(button->hasWidget());
    // The fixture's dialog, which the group is not part of, must not have gained a default button.
    EXPECT_EQ(dialog->getDefaultElement(), nullptr);
    group->release();
}

TEST_F(ButtonElementTest, WidgetsOfferTheButtonInterfaceOrFailWithMinus33) {
    ElementBase* button = make("this.add('button', undefined, 'OK')");
    ASSERT_NE(button, nullptr) << lastFailure;
    UIWidgetButtonInterface* face = button->getWidget()->getButtonInterface();
    ASSERT_NE(face, nullptr);
    // The two roles get opposite values, so a mix-up between them would show.
    face->setDefaultButton(true);
    face->setCancelButton(false);
    EXPECT_TRUE(face->isDefaultButton());
    EXPECT_FALSE(face->isCancelButton());

    // A widget that offers no button interface throws and does not return null, so callers need no
    // null check; codeOf() turns the exception into its code.
    BareWidget bare(*button);
    EXPECT_EQ(codeOf([&] { bare.getButtonInterface(); }), kErrNoPlatformObject);
}

} // namespace
} // namespace Trelis
