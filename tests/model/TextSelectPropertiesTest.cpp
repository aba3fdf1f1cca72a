// TextSelectPropertiesTest.cpp: the selection member: the put that replaces the selected text,
// the put before the widget exists, and the selection read from the widget.
#include "model/TextSelectProperties.h"
#include "model/PropertyIds.h"
#include "model/TextProperties.h"
#include "support/TestElements.h"
#include "support/ToolkitFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Trelis {
namespace {

// An edit control: its text and selection, changed only by what the element tells it.
class EditWidget : public RecordingWidget {
public:
    using RecordingWidget::RecordingWidget;
    QvCore::String getText() override { return text; }
    void setText(const QvCore::String& value) override { text = value; }
    // Reports the range as it was set, from the first selected unit up to but not including the
    // last position.
    void getTextSelection(unsigned& from, unsigned& to) override {
        from = start;
        to = end;
    }
    // Takes the positions as given and does not fit them to the text, so ranges past the end or
    // reversed ones reach the element unchanged.
    void setTextSelection(unsigned from, unsigned to) override {
        start = from;
        end = to;
    }
    QvCore::String text;
    unsigned start = 0;
    unsigned end = 0;
};

class TextSelection : public ToolkitFixture {
protected:
    // Elements first, then the toolkit, then the count: a selection component still alive at that
    // point was not released by its element.
    void TearDown() override {
        for (BareElement* element : made)
            element->release();
        ToolkitFixture::TearDown();
        EXPECT_EQ(TextSelectProperties::getInstanceCount(), 0);
    }
    // An edit text with the text and selection components, and its widget when shown is given.
    BareElement& make(const char* shown = nullptr, unsigned start = 0, unsigned end = 0) {
        auto* element = new BareElement("EditText", "edittext", "", 0);
        // Noted right away, so that TearDown releases the element whatever happens later in the
        // test.
        made.push_back(element);
        for (UIElementProperties* component :
             {static_cast<UIElementProperties*>(new TextProperties()),
              static_cast<UIElementProperties*>(new TextSelectProperties())}) {
            // Both components are needed, as a put to the selection changes the text member too.
            component->initialize(*element);
            element->addComponent(component);
            component->release();
        }
        if (shown) {
            widget = new EditWidget(*element);
            // The fields are filled directly and before attaching, so the widget starts with this
            // state without any push from the element.
            widget->text = QvCore::String(shown);
            widget->start = start;
            widget->end = end;
            element->attachWidget(widget);
        }
        return *element;
    }
    static std::string read(ElementBase& element, std::uint32_t id) {
        QvCore::Variant value;
        element.get(id, value);
        return value.toString().toUTF8();
    }
    std::vector<BareElement*> made;
    EditWidget* widget = nullptr; // of the last element made with one
};

TEST_F(TextSelection, WithoutWidgetTheSelectionGoesBeforeTheText) {
    BareElement& element = make();
    EXPECT_EQ(read(element, kWzProperty_TextSelection), "");
    ASSERT_EQ(element.put(kWzProperty_Text, QvCore::Variant("cd")), 0);
    // Without a widget there is no caret to insert at, so the new text goes to the front: "ab"
    // before "cd" gives "abcd". The selection member does not keep "ab" for itself.
    ASSERT_EQ(element.put(kWzProperty_TextSelection, QvCore::Variant("ab")), 0);
    EXPECT_EQ(read(element, kWzProperty_Text), "abcd");
    EXPECT_EQ(read(element, kWzProperty_TextSelection), "");
}

TEST_F(TextSelection, PutReplacesTheSelectedTextOfTheWidget) {
    struct Case {
        const char* what;
        const char* shown;
        unsigned start, end;
        const char* put;
        const char* text; // what the widget shows afterwards
        unsigned caret;
    };
    // The range is half open. In "hello" 1 to 3 covers "el"; "X" takes its place, and the caret
    // moves to 1 + 1 = 2. An end of 99 is cut to the length 5, so "p" replaces "lo" and the caret
    // is 3 + 1 = 4. A start past the text or behind the end is no error: the put answers 0 and
    // changes nothing.
    const Case kCases[] = {
        {"a selection inside", "hello", 1, 3, "X", "hXlo", 2},
        {"a caret only", "hello", 5, 5, "!", "hello!", 6},
        {"an end past the text", "hello", 3, 99, "p", "help", 4},
        {"a start past the text changes nothing", "hi", 3, 4, "X", "hi", 3},
        {"a reversed selection changes nothing", "hello", 3, 1, "X", "hello", 3},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        BareElement& element = make(c.shown, c.start, c.end);
        ASSERT_EQ(element.put(kWzProperty_TextSelection, QvCore::Variant(c.put)), 0);
        EXPECT_EQ(widget->text.toUTF8(), c.text);
        // Where nothing changes, this is the start the widget was given, such as 3 in the
        // two-letter text "hi".
        EXPECT_EQ(widget->start, c.caret);
        // Holds for the cases without change as well: no put may stay marked as waiting for a
        // later push.
        EXPECT_TRUE(element.isViewUpToDate(kWzProperty_TextSelection));
        // The element reads back what the widget shows now.
        EXPECT_EQ(read(element, kWzProperty_Text), c.text);
    }
}

TEST_F(TextSelection, ReadsTheSelectedTextWithScriptLineEnds) {
    struct Case {
        const char* what;
        const char* shown;
        unsigned start, end;
        const char* selected;
    };
    // Positions count units of the widget's own text, where "\r\n" is two. "a\r\nb" from 0 to 4 is
    // therefore the whole text, and only the piece cut out is converted, to "a\nb". An end of 9 in
    // "hello" is cut to 5.
    const Case kCases[] = {
        {"inside", "hello", 1, 3, "el"},
        {"line ends", "a\r\nb", 0, 4, "a\nb"},
        {"an end past the text", "hello", 3, 9, "lo"},
        {"a caret only", "hello", 2, 2, ""},
        {"a start past the text", "hi", 2, 5, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        BareElement& element = make(c.shown, c.start, c.end);
        // Fetches the selection from the widget into the element; the tests set the widget's
        // fields behind the element's back, so it has to be told to look.
        element.refreshPropertyFromView(kWzProperty_TextSelection);
        EXPECT_EQ(read(element, kWzProperty_TextSelection), c.selected);
    }
}

} // namespace
} // namespace Trelis
