// TitlePropertiesTest.cpp: the title members: title and its alias text, the per-element copy of
// the kind's title layout with its write-back, the justify row and defaults, and the pushes.
#include "elements/TitleProperties.h"
#include "layout/AlignmentValues.h"
#include "layout/TitleLayout.h"
#include "model/ControlProperties.h"
#include "model/PropertyIds.h"
#include "model/TextProperties.h"
#include "qvcore/Array.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/LivePropertyManager.h"
#include "support/TestElements.h"
#include "support/ToolkitFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Trelis {
namespace {

// Records the titles, justify words and title layouts it is given.
class TitleWidget : public RecordingWidget {
public:
    using RecordingWidget::RecordingWidget;
    // Stands for the text in the platform control: a test sets shown, and a refresh from the view
    // reads it here.
    QvCore::String getTitle() override { return shown; }
    void setTitle(const QvCore::String& value) override { titles.push_back(value.toUTF8()); }
    void setTextJustify(const QvCore::String& value) override {
        justified.push_back(value.toUTF8());
    }
    // Only the address is kept, without a reference, so the entries serve to compare identity and
    // to count pushes.
    void setTitleLayout(QvCore::LiveObject& layout) override { layouts.push_back(&layout); }
    QvCore::String shown;
    std::vector<std::string> titles;
    std::vector<std::string> justified;
    std::vector<QvCore::LiveObject*> layouts;
};

// Elements made by one test share the title and control components, as the elements of one kind
// do, while their values stay separate. A test calls makeKind first, then make as often as it
// needs; make adds the two components to each element, so they must exist by then.
class TitleMembers : public ToolkitFixture {
protected:
    // A titled kind: one title component (with the given layout justify, or no layout) and
    // the control component, shared by the elements made.
    void makeKind(bool withLayout, int justify) {
        title = new TitleProperties();
        control = new ControlProperties();
        TitleLayout* layout =
            withLayout ? new TitleLayout(kAlignBefore, kAlignCenter, 0, justify, QvCore::Rect(),
                                         TitleLayout::kPlatformSpacing, 0)
                       : nullptr;
        auto* prototype = new BareElement("IconButton", "iconbutton", "", 0);
        // Called with a null layout as well; that is the kind without a titleLayout member. The
        // prototype serves only this call and is released right after it.
        title->initTitleLayout(*prototype, layout);
        prototype->release();
        if (layout) layout->release(); // the component keeps its default
    }
    BareElement& make(std::uint32_t attributes = 0) {
        auto* element = new BareElement("IconButton", "iconbutton", "", attributes);
        element->addComponent(title);
        element->addComponent(control);
        // The list owns the reference from new, so tests use the element without releasing it.
        made.push_back(element);
        return *element;
    }
    void TearDown() override {
        // Elements go before the components they use. The null checks cover a test that has
        // already dropped its kind or never made one. The instance counts come last, when
        // per-element layout copies must be gone along with the defaults.
        for (BareElement* element : made)
            element->release();
        if (title) title->release();
        if (control) control->release();
        ToolkitFixture::TearDown();
        EXPECT_EQ(TitleProperties::getInstanceCount(), 0);
        EXPECT_EQ(TitleLayout::getInstanceCount(), 0);
    }
    static QvCore::Variant read(ElementBase& element, std::uint32_t id) {
        QvCore::Variant value;
        // The return code is dropped, so callers judge the value alone.
        element.get(id, value);
        return value;
    }
    // Gives the pair as text, for example "7,6" for a layout made with kAlignBefore and
    // kAlignCenter. The variant must hold an object whose alignment is an array, as neither
    // pointer is checked.
    static std::string alignmentOf(const QvCore::Variant& layout) {
        QvCore::Variant pair;
        layout.getLiveObject()->get(kWzProperty_Alignment, pair);
        const QvCore::Array& items = *pair.getArray();
        return items[0].toString().toUTF8() + "," + items[1].toString().toUTF8();
    }
    TitleProperties* title = nullptr;
    ControlProperties* control = nullptr;
    std::vector<BareElement*> made;
};

TEST_F(TitleMembers, TitleAndTextAreOneMemberWithTheMnemonicRule) {
    makeKind(true, 0);
    struct Case {
        const char* what;
        std::uint32_t attributes;
        std::uint32_t id;
        QvCore::Variant value;
        const char* title;
        const char* shortcutKey;
    };
    // The attribute decides whether an ampersand makes a shortcut key: "&Open" gives "O" with it
    // and undefined without it. The title keeps its ampersand in both cases.
    const std::uint32_t mnemonic = TextProperties::kAttrMnemonic;
    const Case kCases[] = {
        {"a title with a mnemonic", mnemonic, kWzProperty_Title, QvCore::Variant("&Open"), "&Open",
         "O"},
        {"text names the title", mnemonic, kWzProperty_Text, QvCore::Variant("Sa&ve"), "Sa&ve",
         "V"},
        {"no mnemonic without the attribute", 0, kWzProperty_Title, QvCore::Variant("&Open"),
         "&Open", "undefined"},
        {"a number as title", 0, kWzProperty_Text, QvCore::Variant(3), "3", "undefined"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // A new element for each case, so that the title starts out empty and no earlier shortcut
        // key can show through.
        BareElement& element = make(c.attributes);
        EXPECT_EQ(read(element, kWzProperty_Title).toString().toUTF8(), "");
        ASSERT_EQ(element.put(c.id, c.value), 0);
        EXPECT_EQ(read(element, kWzProperty_Title).toString().toUTF8(), c.title);
        // Both ids are read whichever one was written, which shows that they share one value in
        // both directions.
        EXPECT_EQ(read(element, kWzProperty_Text).toString().toUTF8(), c.title);
        EXPECT_EQ(read(element, kWzProperty_ShortcutKey).toString().toUTF8(), c.shortcutKey);
    }
}

TEST_F(TitleMembers, EachElementGetsItsOwnTitleLayoutWhichWritesBack) {
    makeKind(true, 0);
    BareElement& first = make();
    BareElement& second = make();
    const QvCore::Variant layout = read(first, kWzProperty_TitleLayout);
    ASSERT_TRUE(layout.getLiveObject());
    // Repeated reads of one element give the same object, but two elements never share one,
    // although both copies start from the kind's layout.
    EXPECT_EQ(read(first, kWzProperty_TitleLayout).getLiveObject(), layout.getLiveObject());
    EXPECT_NE(read(second, kWzProperty_TitleLayout).getLiveObject(), layout.getLiveObject());
    // A member written on the object read comes back into its element only.
    QvCore::Array pair;
    // The names are stored as numbers: LEFT and TOP read back as "3,1". The second element still
    // shows the kind's "7,6", so the write did not reach the shared default.
    pair.append(QvCore::Variant("LEFT"));
    pair.append(QvCore::Variant("TOP"));
    ASSERT_EQ(layout.getLiveObject()->put(kWzProperty_Alignment, QvCore::Variant(pair)), 0);
    EXPECT_EQ(alignmentOf(read(first, kWzProperty_TitleLayout)), "3,1");
    EXPECT_EQ(alignmentOf(read(second, kWzProperty_TitleLayout)), "7,6");
    // The platform spacing survives the write-back.
    QvCore::Variant spacing;
    // The script sees the platform spacing as 0, while the layout itself holds kPlatformSpacing. A
    // write-back that took the script's number would turn it into a real spacing of 0, so both
    // views are checked.
    read(first, kWzProperty_TitleLayout).getLiveObject()->get(kWzProperty_Spacing, spacing);
    EXPECT_EQ(spacing.getInteger(), 0);
    auto* stored = static_cast<TitleLayout*>(
        read(first, kWzProperty_TitleLayout).getLiveObject()->getAs(TitleLayout::kInterfaceID));
    EXPECT_EQ(stored->getSpacing(), TitleLayout::kPlatformSpacing);
}

TEST_F(TitleMembers, AssignedTitleLayoutsBuildOnTheCurrentOneAndReachTheWidget) {
    makeKind(true, 0);
    BareElement& element = make();
    auto* widget = new TitleWidget(element);
    element.attachWidget(widget);
    auto* object = new QvCore::LiveObject("Object");
    // Only spacing is given; the alignment has to be filled in from the layout the element already
    // has.
    object->put("spacing", QvCore::Variant(4));
    ASSERT_EQ(element.put(kWzProperty_TitleLayout, QvCore::Variant(object)), 0);
    const QvCore::Variant layout = read(element, kWzProperty_TitleLayout);
    EXPECT_EQ(alignmentOf(layout), "7,6"); // from the kind's layout
    ASSERT_EQ(widget->layouts.size(), 1u);
    // The widget gets the element's own layout object, the one a read returns, and not the plain
    // object the script assigned.
    EXPECT_EQ(widget->layouts[0], layout.getLiveObject());
    // The same members again still count as a new value.
    ASSERT_EQ(element.put(kWzProperty_TitleLayout, QvCore::Variant(object)), 0);
    EXPECT_EQ(widget->layouts.size(), 2u);
    // An alignment must be a pair, so a single number is refused. The push count stays at 2,
    // because a refused layout must not reach the widget.
    object->put("alignment", QvCore::Variant(7));
    QvCore::Error error;
    EXPECT_EQ(element.put(kWzProperty_TitleLayout, QvCore::Variant(object), &error),
              QvCore::kErrBadArgument);
    EXPECT_EQ(widget->layouts.size(), 2u);
    object->release();
    // Titles reach the widget and read back with script line ends.
    ASSERT_EQ(element.put(kWzProperty_Text, QvCore::Variant("Hi")), 0);
    EXPECT_EQ(widget->titles, std::vector<std::string>{"Hi"});
    // The refresh pulls this text through getTitle and turns the platform's "\r\n" into "\n". It
    // is refreshed as title and read as text, again one value under two ids.
    widget->shown = QvCore::String("a\r\nb");
    element.refreshPropertyFromView(kWzProperty_Title);
    EXPECT_EQ(read(element, kWzProperty_Text).toString().toUTF8(), "a\nb");
}

TEST_F(TitleMembers, JustifyRowAndDefaultFollowTheKindsLayout) {
    struct Case {
        const char* what;
        bool withLayout;
        int justify;
        bool hasJustify;
        const char* justifyDefault;
    };
    // The justify of the kind's layout decides whether there is a justify member at all: with 0
    // the layout exists but justify does not. BEFORE shows up as "left".
    const Case kCases[] = {
        {"justify 0", true, 0, false, nullptr},      {"CENTER", true, kAlignCenter, true, "center"},
        {"RIGHT", true, kAlignRight, true, "right"}, {"BEFORE", true, kAlignBefore, true, "left"},
        {"no layout", false, 0, false, nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        makeKind(c.withLayout, c.justify);
        BareElement& element = make();
        std::uint32_t id = 0;
        // getIDForName returns 0 when the element knows the name, so the comparison turns the code
        // into "has this member".
        EXPECT_EQ(element.getIDForName("justify", id, QvCore::kLookupOnly) == 0, c.hasJustify);
        EXPECT_EQ(element.getIDForName("titleLayout", id, QvCore::kLookupOnly) == 0, c.withLayout);
        if (c.justifyDefault) {
            EXPECT_EQ(read(element, kWzProperty_Justify).toString().toUTF8(), c.justifyDefault);
        }
        // The next case makes another kind, so everything from this one is released here. Clearing
        // the list and the two pointers keeps TearDown from releasing them a second time.
        for (BareElement* made_ : made)
            made_->release();
        made.clear();
        title->release();
        control->release();
        title = nullptr;
        control = nullptr;
    }
}

} // namespace
} // namespace Trelis
