// EditTextElementTest.cpp: the edit text's options in its creation flags, its selection read from
// the widget, and a hidden text kept out of the property-change log from its first value on.
#include "ElementKindFixture.h"

#include "elements/EditTextElement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Trelis {
namespace {

class EditTextElementTest : public ElementKindFixture {
protected:
    // Static because the callback is registered as a function with a separate context pointer.
    // That pointer is the fixture passed at registration, and the entries are copied into it so
    // they can be searched after the elements are made.
    static void recordEntry(const QvCore::String& entry, void* fixture) {
        static_cast<EditTextElementTest*>(fixture)->entries.push_back(entry.toUTF8());
    }
    std::vector<std::string> entries;
};

using E = EditTextElement;

// Values are taken by truthiness: 1 and 'yes' switch an option on, 0 leaves it off. wantReturn
// counts only together with a true multiline; alone it sets no bit. Names that are not options,
// such as theme, add nothing.
TEST_F(EditTextElementTest, OptionsFromTheCreationPropertiesAreCreationFlagBits) {
    struct Case {
        const char* properties;
        std::uint32_t options;
    };
    // clang-format off: one row per line
    const Case kCases[] = {
        {"{}", 0},
        {"{ multiline: true }", E::kOptionMultiline},
        {"{ noecho: true }", E::kOptionNoEcho},
        {"{ readonly: true }", E::kOptionReadOnly},
        {"{ readonly: false }", 0},
        {"{ borderless: true }", E::kOptionBorderless},
        {"{ scrolling: true }", E::kOptionScrolling},
        {"{ enterKeySignalsOnChange: true }", E::kOptionEnterKeySignalsOnChange},
        {"{ wantReturn: true }", 0},
        {"{ wantReturn: true, multiline: false }", 0},
        {"{ wantReturn: true, multiline: true }", E::kOptionMultiline | E::kOptionWantReturn},
        {"{ multiline: 1, readonly: 'yes', scrolling: 0 }",
         E::kOptionMultiline | E::kOptionReadOnly},
        {"{ name: 'field', theme: 'dark' }", 0},
    };
    // clang-format on
    const std::uint32_t kBaseFlags = 0x7;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.properties);
        ElementBase* field =
            make(std::string("this.add('edittext', undefined, 'text', ") + c.properties + ")");
        ASSERT_NE(field, nullptr) << lastFailure;
        // The low three bits are masked off because they record other facts about the creation.
        // The row with a name sets one of them, 0x1, and would otherwise not compare equal to 0.
        EXPECT_EQ(field->getCreationFlags() & ~kBaseFlags, c.options);
        EXPECT_EQ(get(*field, "text").toString().toUTF8(), "text");
        EXPECT_EQ(field->getAttributes(), E::kAttributes); // options never reach the attributes
    }
}

// The test changes the widget behind the element's back. The end index is exclusive: 6 to 11 of
// "Hello world" is "world". The second read, after moving to 0 and 5, would still give "world" if
// the element had kept a copy.
TEST_F(EditTextElementTest, TheSelectionIsAlwaysTheWidgets) {
    ElementBase* field = make("this.add('edittext', undefined, 'Hello world')");
    ASSERT_NE(field, nullptr) << lastFailure;
    auto* widget = dynamic_cast<KindWidget*>(field->getWidget());
    ASSERT_NE(widget, nullptr);
    widget->text = "Hello world";
    widget->selectionStart = 6;
    widget->selectionEnd = 11;
    EXPECT_EQ(get(*field, "textselection").toString().toUTF8(), "world");
    widget->selectionStart = 0;
    widget->selectionEnd = 5;
    EXPECT_EQ(get(*field, "textselection").toString().toUTF8(), "Hello");
}

TEST_F(EditTextElementTest, AHiddenTextNeverReachesThePropertyChangeLog) {
    global().registerMakeLogEntryCallback(recordEntry, this);
    // Logging is switched on before either element exists, so the text given at creation is
    // covered too.
    global().enableLogging(ElementBase::kLogPropertyChange);
    ASSERT_NE(make("this.add('edittext', undefined, 'secret', { noecho: true })"), nullptr)
        << lastFailure;
    ASSERT_NE(make("this.add('edittext', undefined, 'shown')"), nullptr) << lastFailure;
    // Without this second, visible field the test would also pass if nothing were logged at all.
    bool shownLogged = false;
    for (const std::string& entry : entries) {
        EXPECT_EQ(entry.find("secret"), std::string::npos) << entry;
        shownLogged = shownLogged || entry.find("'text' = shown") != std::string::npos;
    }
    EXPECT_TRUE(shownLogged);
    // Switched off before teardown, so that destroying the elements logs no further property
    // changes into the fixture.
    global().enableLogging(0);
}

} // namespace
} // namespace Trelis
