// OstrelPanelTest.cpp: the panel adapter in a dialog on the window double: title metrics and
// placement, sizes, thin panels, the title's mnemonic, colours, and the creator of the kinds.
#include "widgets/OstrelPanel.h"

#include "ContainerFixture.h"
#include "elements/PanelElement.h"
#include "graphics/UIBrush.h"
#include "moxui/controls/UI_TextEdit.h"
#include "moxui/skins/SkinManager.h"
#include "moxui/ui/Theme.h"
#include "moxui/ui/UI_NodeManager.h"
#include "support/RuntimeErrorCode.h"

#include <gtest/gtest.h>

#include <string>

namespace Trelis {

namespace {

using moxui::ui::KeyboardEvent;
using moxui::ui::RectT;

std::string text(const RectT<float>& rect) {
    std::ostringstream out;
    out << rect.x << ',' << rect.y << ' ' << rect.width << 'x' << rect.height;
    return out.str();
}

class Panel : public ContainerFixture {
protected:
    OstrelPanel& make(const char* title = "") {
        // In a group, whose view holds the panel's box.
        run(("var holder = dialog.add('group'); var panel = holder.add('panel', undefined, '" +
             std::string(title) + "'); var inner = panel.add('button', undefined, 'In');")
                .c_str());
        return widgetOf<OstrelPanel>("panel");
    }
    static moxui::controls::UI_OutlineBox& box(OstrelPanel& widget) {
        return *static_cast<moxui::controls::UI_OutlineBox*>(widget.getFrameworkControl());
    }
    // Bounds as the layout gives them: a location, then a size.
    static void place(OstrelPanel& widget, int x, int y, unsigned width, unsigned height) {
        widget.setLocation(x, y);
        widget.setSize(width, height);
    }
    // The title label's key function for a key down of the character at the node.
    static bool press(OstrelPanel& widget, moxui::ui::UI_Node& node, char16_t character,
                      unsigned modifiers = 0) {
        const int code = character >= u'a' && character <= u'z' ? character - 32 : character;
        const KeyboardEvent event(KeyboardEvent::kActionKeyDown, code,
                                  moxui::ui::KeyboardCode::kPrintable, character, modifiers, {});
        bool handled = false;
        for (const auto& function : widget.titleLabel()->GetPreKeyboardEventFunctions())
            (*function)(&node, event, handled);
        return handled;
    }
};

} // namespace

TEST_F(Panel, TheTitleSetsTheDropTheInsetsAndTheSizes) {
    struct Case {
        double width, height; // what the title measures
        const char* label;    // the title label's rectangle
        int drop;
        const char* content; // the content view in a panel of 100 x 60
        unsigned preferredWidth, preferredHeight;
        unsigned frameHeight; // for a content 50 high
        const char* clip;     // the part of the frame line left out, for a panel at (3, 4)
    };
    // clang-format off
    const Case kCases[] = {
        {42,   14,   "12,0 42x14",     7, "2,8 96x50",  70, 18, 59, "11,4 50x14"},
        {10.6, 11.4, "12,0 10.6x11.4", 6, "2,7 96x51",  38, 15, 58, "11,4 18.6x11.4"},
        {0,    12,   "0,0 0x0",        2, "2,2 96x56",  0,  0,  54, "0,0 0x0"},
    };
    // clang-format on
    OstrelPanel& widget = make();
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        FixedMeasureGState measure(widget, c.width, c.height);
        measure.becomeDelegate(widget.getGState());
        place(widget, 3, 4, 100, 60);
        widget.setText("Title");
        EXPECT_EQ(widget.hasTitle(), c.width != 0);
        EXPECT_EQ(text(widget.titleLabel()->UI_GetLocalRectF()), c.label);
        EXPECT_EQ(widget.titleDrop(), c.drop);
        EXPECT_EQ(text(widget.contentView()->UI_GetLocalRectF()), c.content);
        unsigned width = 0, height = 0;
        widget.getPreferredSize(width, height);
        EXPECT_EQ(width, c.preferredWidth);
        EXPECT_EQ(height, c.preferredHeight);
        widget.getFrameSize(80, 50, width, height);
        EXPECT_EQ(width, 84u);
        EXPECT_EQ(height, c.frameHeight);
        EXPECT_EQ(text(box(widget).GetClipRect()), c.clip);
        EXPECT_EQ(box(widget).GetDrawOutlineBoxParameters().GetTopInset(), c.width ? c.drop : 0);
    }
}

TEST_F(Panel, APanelWhoseTitleIsClearedHasNoTitleDrop) {
    OstrelPanel& widget = make();
    FixedMeasureGState measure(widget, 42, 14);
    measure.becomeDelegate(widget.getGState());
    place(widget, 0, 0, 100, 60);
    widget.setText("Title");
    ASSERT_EQ(widget.titleDrop(), 7);
    widget.setText("");
    EXPECT_FALSE(widget.hasTitle());
    EXPECT_EQ(widget.titleDrop(), 2);
    unsigned width = 0, height = 0;
    widget.getFrameSize(80, 50, width, height);
    EXPECT_EQ(height, 54u);
    widget.getPreferredSize(width, height);
    EXPECT_EQ(width, 0u);
    EXPECT_EQ(text(widget.contentView()->UI_GetLocalRectF()), "2,2 96x56");
    EXPECT_EQ(text(box(widget).GetClipRect()), "0,0 0x0");
    EXPECT_EQ(box(widget).GetDrawOutlineBoxParameters().GetTopInset(), 0);
}

TEST_F(Panel, BeforeItsFirstBoundsAPanelKeepsItsContentViewWhereItWas) {
    OstrelPanel& widget = make();
    FixedMeasureGState measure(widget, 42, 14);
    measure.becomeDelegate(widget.getGState());
    widget.setText("Title");
    EXPECT_EQ(widget.titleDrop(), 7);
    EXPECT_EQ(text(widget.contentView()->UI_GetLocalRectF()), "0,0 0x0");
    place(widget, 0, 0, 100, 60);
    EXPECT_EQ(text(widget.contentView()->UI_GetLocalRectF()), "2,8 96x50");
}

TEST_F(Panel, AThinPanelIsDrawnAsALine) {
    struct Case {
        unsigned width, height;
        const char* bounds; // of the outline box
        const char* line;   // stroked, or "" for none
    };
    // clang-format off
    const Case kCases[] = {
        {50, 1,  "3,4 50x2", "strokeRect 3,4 50x1"},
        {2,  2,  "3,4 2x2",  "strokeRect 3,4 1x1"},
        {1,  0,  "3,4 2x2",  "strokeRect 3,4 1x1"},
        {2,  50, "3,4 2x50", "strokeRect 3,4 1x50"},
        {50, 50, "3,4 50x50", ""},
    };
    // clang-format on
    OstrelPanel& widget = make();
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        place(widget, 3, 4, c.width, c.height);
        EXPECT_EQ(text(box(widget).UI_GetLocalRectF()), c.bounds);
        EXPECT_FALSE(customDraw(box(widget)));
        const std::vector<std::string> ops = drawn();
        ASSERT_EQ(ops.size(), *c.line ? 2u : 1u);
        EXPECT_EQ(ops[0].rfind("fillRect ", 0), 0u) << ops[0];
        if (*c.line) {
            EXPECT_EQ(ops[1], std::string(c.line) + " rgba(0.6,0.6,0.6,1) width 1");
        }
    }
}

TEST_F(Panel, TheBackgroundFillsInsideTheFrameInTheBrushOrTheThemeColour) {
    OstrelPanel& widget = make();
    FixedMeasureGState measure(widget, 42, 14);
    measure.becomeDelegate(widget.getGState());
    place(widget, 3, 4, 100, 60);
    EXPECT_FALSE(customDraw(box(widget)));
    ASSERT_EQ(drawn().size(), 1u);
    EXPECT_EQ(drawn()[0], "fillRect 4.5,4.5 97x58 rgba(0.93,0.93,0.93,1)");

    // A title moves the frame down, not the fill; a brush gives its colour, or black.
    widget.setText("Title");
    UIBrush* red = factory().newBrush(QvCore::Array{0, QvCore::Array{1.0, 0.0, 0.0, 1.0}});
    widget.getGState().setBackgroundColor(red, true);
    red->release();
    customDraw(box(widget));
    EXPECT_EQ(drawn()[0], "fillRect 4.5,4.5 97x58 rgba(1,0,0,1)");
    UIBrush* themed = factory().newBrush(267);
    widget.getGState().setBackgroundColor(themed, true);
    themed->release();
    customDraw(box(widget));
    EXPECT_EQ(drawn()[0], "fillRect 4.5,4.5 97x58 rgba(0,0,0,1)");

    run("panel.onDraw = function () {};");
    EXPECT_TRUE(customDraw(box(widget)));
    EXPECT_TRUE(drawn().empty());
}

TEST_F(Panel, ASkinOfThePanelGivesTheLineColour) {
    moxui::skins::SkinManager::GetDefaultSet().AddSkin("class Trelis::OstrelPanel",
                                                       std::make_unique<moxui::skins::Skin>());
    OstrelPanel& widget = make();
    place(widget, 0, 0, 40, 2);
    customDraw(box(widget));
    ASSERT_EQ(drawn().size(), 2u);
    EXPECT_EQ(drawn()[1], "strokeRect 0,0 40x1 rgba(0.3,0.55,0.95,1) width 1");
}

TEST_F(Panel, ABackgroundChangeRedrawsTheBoxOrWithATitleItsParent) {
    OstrelPanel& widget = make();
    moxui::ui::UI_Node* parent = box(widget).UI_GetParentNode();
    ASSERT_NE(parent, nullptr);
    const int boxCount = box(widget).GetInvalidateCount();
    const int parentCount = parent->GetInvalidateCount();
    widget.applyBackgroundColor({}, true);
    EXPECT_EQ(box(widget).GetInvalidateCount(), boxCount + 1);
    FixedMeasureGState measure(widget, 42, 14);
    measure.becomeDelegate(widget.getGState());
    widget.setText("Title");
    widget.applyBackgroundColor({}, true);
    EXPECT_EQ(parent->GetInvalidateCount(), parentCount + 1);
    EXPECT_EQ(box(widget).GetInvalidateCount(), boxCount + 1);
}

TEST_F(Panel, TheTitleTakesTheHostTextColourOfTheState) {
    OstrelPanel& widget = make();
    const moxui::ui::Theme& theme = *moxui::ui::Theme::Get();
    for (bool enabled : {true, false}) {
        widget.applyForegroundColor({1, 0, 0, 1}, enabled);
        const moxui::ui::ColorRGBA color = widget.titleLabel()->GetCustomTextColor();
        const moxui::ui::ColorRGBA wanted = theme.GetColor(enabled ? 2 : 3);
        EXPECT_EQ(color.red, wanted.red) << enabled;
        EXPECT_EQ(widget.titleLabel()->GetCustomTextColorDisabled(), !enabled);
    }
}

TEST_F(Panel, TheTitleShowsWithoutItsMarkerAndSetsTheMnemonic) {
    struct Case {
        const char* title;
        const char* shown;
        char16_t key; // the key that is the shortcut now, after a title with mnemonic Q
    };
    // clang-format off
    const Case kCases[] = {
        {"&Options", "Options", u'o'},
        {"Opt&ions", "Options", u'i'},
        {"Options&", "Options", u'q'},
        {"a&&b",     "a&b",     u'q'},
        {"plain",    "plain",   u'q'},
    };
    // clang-format on
    OstrelPanel& widget = make();
    moxui::ui::OS_NodeManager manager;
    manager.EnableMnemonics();
    run("panel.onShortcutKey = function () { log.push('shortcut'); };");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.title);
        widget.setText("&Quit");
        widget.setText(c.title);
        EXPECT_EQ(widget.getText().toUTF8(), c.shown);
        run("log = [];");
        EXPECT_TRUE(press(widget, box(widget), c.key));
        EXPECT_EQ(log(), "shortcut");
    }
    EXPECT_TRUE(widget.titleLabel()->IsMnemonicRegisteredForDisplay());
}

TEST_F(Panel, TheMnemonicKeyNotifiesOrFocusesUnlessThePanelCannotTakeIt) {
    OstrelPanel& widget = make("&Options");
    moxui::ui::OS_NodeManager manager;
    manager.EnableMnemonics();
    boost::intrusive_ptr<moxui::controls::UI_TextEdit> edit(new moxui::controls::UI_TextEdit);
    boost::intrusive_ptr<moxui::ui::UI_Node> inside(new moxui::ui::UI_Node);
    edit->ChildPushBack(inside);

    // Without a handler the panel takes the focus.
    EXPECT_TRUE(press(widget, box(widget), u'o'));
    EXPECT_TRUE(box(widget).UI_HasKeyboardFocus(false));
    box(widget).UI_LoseKeyboardFocus();
    run("panel.onShortcutKey = function () { log.push('shortcut'); };");
    EXPECT_FALSE(press(widget, box(widget), u'p'));
    // Typed into an edit field the letter is text, unless the mnemonic modifier is held.
    EXPECT_FALSE(press(widget, *inside, u'o'));
    EXPECT_TRUE(press(widget, *inside, u'o', KeyboardEvent::kModMnemonic));
    manager.SetMnemonicsDisplayed(false);
    EXPECT_FALSE(press(widget, box(widget), u'o'));
    manager.SetMnemonicsDisplayed(true);
    run("panel.enabled = false;");
    EXPECT_FALSE(press(widget, box(widget), u'o'));
    EXPECT_EQ(log(), "shortcut");
    EXPECT_FALSE(box(widget).UI_HasKeyboardFocus(false));
}

TEST_F(Panel, TheCreatorMakesEachKindOnlyWhereItCanLive) {
    run("var tabs = dialog.add('tabbedpanel'); var page = tabs.add('tab', undefined, 'Page');");
    EXPECT_TRUE(dynamic_cast<OstrelPanel*>(elementOf("dialog.add('panel')")->getWidget()));
    EXPECT_EQ(run("try { tabs.add('panel'); 'added' } catch (e) { e.number }").toString().toUTF8(),
              "-33");
    EXPECT_EQ(run("tabs.children.length").toString().toUTF8(), "1");
    // A page needs the tab container of a tabbed panel (scripts cannot add one elsewhere, but a
    // page made under another parent must not get a widget either).
    auto* stray = new PanelElement(elementOf("dialog.add('group')"), "tab", {});
    EXPECT_EQ(codeOf([&] { delete OstrelPanel::newWidget(*stray, nullptr); }), -33);
    stray->release();

    make();
    ElementBase& element = *elementOf("panel");
    boost::intrusive_ptr<moxui::controls::UI_OutlineBox> hostBox(
        new moxui::controls::UI_OutlineBox);
    UIWidget* wrapped = OstrelPanel::newWidget(element, hostBox.get());
    EXPECT_EQ(wrapped->getFrameworkControl(), hostBox.get());
    EXPECT_EQ(hostBox->ChildCount(), 2); // the title label and the content view
    delete wrapped;
    EXPECT_EQ(hostBox->ChildCount(), 0); // the host's box goes back as it came
    boost::intrusive_ptr<moxui::ui::UI_SubView> view(new moxui::ui::UI_SubView);
    EXPECT_EQ(codeOf([&] { delete OstrelPanel::newWidget(element, view.get()); }), -33);
}

} // namespace Trelis
