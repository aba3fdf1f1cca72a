// TextPropertiesTest.cpp: the text members: conversions, the '&' mnemonic that sets the
// shortcut key, the characters check, and the pushes to and reads from the widget.
#include "model/TextProperties.h"
#include "model/ControlProperties.h"
#include "model/PropertyIds.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"
#include "support/TestElements.h"
#include "support/ToolkitFixture.h"

#include <gtest/gtest.h>

namespace Trelis {
namespace {

// Records the text and justify it is given and answers its own text.
class TextWidget : public RecordingWidget {
public:
    using RecordingWidget::RecordingWidget;
    // Answers a value of its own and not the last text set, so a test can tell a read from the
    // widget from an echo of its own push.
    QvCore::String getText() override { return shown; }
    // Keeps each call in order, so the tests see how often a value was pushed as well as which
    // one.
    void setText(const QvCore::String& value) override { texts.push_back(value.toUTF8()); }
    // Differs from the default "left" and from the "center" that the test puts, so it can only
    // have come from the widget.
    QvCore::String getTextJustify() override { return "right"; }
    void setTextJustify(const QvCore::String& value) override {
        justified.push_back(value.toUTF8());
    }
    QvCore::String shown;
    std::vector<std::string> texts;
    std::vector<std::string> justified;
};

// Owns the elements a test makes and checks at the end that all text components are gone. Both
// components go into the element in make, because a mnemonic in the text member ends up in the
// shortcut key, a member that TextProperties alone does not supply.
class TextMembers : public ToolkitFixture {
protected:
    // A bare element with the text and control components.
    BareElement* make(std::uint32_t attributes) {
        auto* element = new BareElement("Button", "button", "", attributes);
        for (UIElementProperties* component :
             {static_cast<UIElementProperties*>(new TextProperties()),
              static_cast<UIElementProperties*>(new ControlProperties())}) {
            // A component is set up for its element before it is added. The release after that
            // gives up the reference from new, and the element keeps the component alive from then
            // on.
            component->initialize(*element);
            element->addComponent(component);
            component->release();
        }
        made.push_back(element);
        return element;
    }
    void TearDown() override {
        // The elements go before the toolkit is taken down. The instance count comes last, as
        // components live as long as their elements.
        for (BareElement* element : made)
            element->release();
        ToolkitFixture::TearDown();
        EXPECT_EQ(TextProperties::getInstanceCount(), 0);
    }
    QvCore::Variant get(ElementBase& element, std::uint32_t id) {
        // Starts out undefined, and the code of get is not looked at: a member that was never set
        // reads as the text "undefined".
        QvCore::Variant value;
        element.get(id, value);
        return value;
    }
    std::vector<BareElement*> made;
};

TEST_F(TextMembers, PutsConvertAndCheck) {
    struct Case {
        const char* what;
        std::uint32_t attributes;
        std::uint32_t id;
        QvCore::Variant value;
        int code;
        const char* reads;       // after a successful put
        const char* shortcutKey; // afterwards ("undefined": never set)
    };
    const std::uint32_t mnemonic = TextProperties::kAttrMnemonic;
    // clang-format off
    const Case kCases[] = {
        {"a mnemonic", mnemonic, kWzProperty_Text, QvCore::Variant("&Save"), 0, "&Save", "S"},
        {"a doubled '&' is none", mnemonic, kWzProperty_Text, QvCore::Variant("Save && Quit"), 0, "Save && Quit", "undefined"},
        {"a '&' at the end is none", mnemonic, kWzProperty_Text, QvCore::Variant("End&"), 0, "End&", "undefined"},
        {"a mnemonic without key keeps the text", mnemonic, kWzProperty_Text, QvCore::Variant(u"&\u4e2d"), 0, "&\xe4\xb8\xad", "undefined"},
        {"kinds without mnemonics", 0, kWzProperty_Text, QvCore::Variant("&Save"), 0, "&Save", "undefined"},
        {"a number as text", 0, kWzProperty_Text, QvCore::Variant(12), 0, "12", "undefined"},
        {"justify as text", 0, kWzProperty_Justify, QvCore::Variant(5), 0, "5", "undefined"},
        {"characters 0", 0, kWzProperty_Characters, QvCore::Variant(0), 0, "0", "undefined"},
        {"characters from text", 0, kWzProperty_Characters, QvCore::Variant("12"), 0, "12", "undefined"},
        {"characters -1", 0, kWzProperty_Characters, QvCore::Variant(-1), QvCore::kErrOutOfRange, nullptr, "undefined"},
        {"characters 2.5", 0, kWzProperty_Characters, QvCore::Variant(2.5), QvCore::kErrOutOfRange, nullptr, "undefined"},
        {"characters no number", 0, kWzProperty_Characters, QvCore::Variant("many"), QvCore::kErrOutOfRange, nullptr, "undefined"},
        {"not a text member", 0, kWzProperty_Value, QvCore::Variant(1), QvCore::kErrNotHandled, nullptr, "undefined"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // A new element for each case, or a shortcut key set by "&Save" would still be there in
        // the cases that expect none.
        BareElement* element = make(c.attributes);
        QvCore::Error error;
        EXPECT_EQ(element->put(c.id, c.value, &error), c.code);
        if (c.code != 0) {
            EXPECT_EQ(error.getCode(), c.code);
            // A refused value must leave no trace: -1 for characters is reported as out of range
            // and the member stays undefined, not 0 or some nearest value.
            EXPECT_FALSE(element->isPropertyDefined(c.id));
        } else {
            // Compared as UTF-8, so U+4E2D appears as the bytes e4 b8 ad. The text is stored with
            // its '&' in place, also where the '&' set a shortcut key.
            EXPECT_EQ(get(*element, c.id).toString().toUTF8(), c.reads);
        }
        // Asked after failed puts too. "&Save" gives "S", but only on an element whose attributes
        // include the mnemonic bit.
        EXPECT_EQ(get(*element, kWzProperty_ShortcutKey).toString().toUTF8(), c.shortcutKey);
    }
}

TEST_F(TextMembers, MnemonicOnAKindWithoutShortcutsKeepsTheText) {
    // Built by hand instead of with make, to leave out ControlProperties: the mnemonic then finds
    // no shortcut key member to go to.
    auto* element = new BareElement("Button", "button", "", TextProperties::kAttrMnemonic);
    auto* text = new TextProperties();
    text->initialize(*element);
    element->addComponent(text);
    text->release();
    made.push_back(element);
    QvCore::Error error;
    EXPECT_EQ(element->put(kWzProperty_Text, QvCore::Variant("&Save"), &error), 0);
    // The put reports success, so the failed attempt to set the shortcut key must not show up in
    // the caller's error list either.
    EXPECT_EQ(error.getCode(), 0);
    EXPECT_EQ(get(*element, kWzProperty_Text).toString().toUTF8(), "&Save");
}

TEST_F(TextMembers, DefaultsAndTheWidget) {
    BareElement* element = make(0);
    EXPECT_EQ(get(*element, kWzProperty_Text).toString().toUTF8(), "");
    EXPECT_EQ(get(*element, kWzProperty_Justify).toString().toUTF8(), "left");
    // Without widget the values wait; the widget gets text and justify, never characters.
    ASSERT_EQ(element->put(kWzProperty_Text, QvCore::Variant("Hi")), 0);
    EXPECT_FALSE(element->isViewUpToDate(kWzProperty_Text));
    auto* widget = new TextWidget(*element);
    element->attachWidget(widget);
    // Brings over the text that was put before there was a widget. The two puts after it reach an
    // attached widget and need no such call.
    ASSERT_EQ(element->pushPropertiesToView(false), 0);
    ASSERT_EQ(element->put(kWzProperty_Justify, QvCore::Variant("center")), 0);
    ASSERT_EQ(element->put(kWzProperty_Characters, QvCore::Variant(8)), 0);
    // Exactly one entry: "Hi" was pushed once and not repeated by the later puts.
    EXPECT_EQ(widget->texts, std::vector<std::string>{"Hi"});
    // The default "left" is not among the pushes, since only the value that was put goes to the
    // widget.
    EXPECT_EQ(widget->justified, std::vector<std::string>{"center"});
    // Reads from the widget give scripts their line ends.
    widget->shown = QvCore::String("one\r\ntwo");
    // The refresh takes over what the widget answers now, replacing the "Hi" and "center" that the
    // element held. On the way "\r\n" becomes "\n".
    element->refreshPropertyFromView(kWzProperty_Text);
    element->refreshPropertyFromView(kWzProperty_Justify);
    EXPECT_EQ(get(*element, kWzProperty_Text).toString().toUTF8(), "one\ntwo");
    EXPECT_EQ(get(*element, kWzProperty_Justify).toString().toUTF8(), "right");
}

} // namespace
} // namespace Trelis
