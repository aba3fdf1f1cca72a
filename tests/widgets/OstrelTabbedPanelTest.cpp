// OstrelTabbedPanelTest.cpp: the tabbed panel and tab page adapters in a dialog on the window
// double: sizes and the tab well, the selection by tab clicks, by the element and by arrow keys,
// disabled, hidden and removed pages, and the pages' texts.
#include "widgets/OstrelTabbedPanel.h"

#include "ContainerFixture.h"
#include "moxui/ui/InputRouter.h"
#include "widgets/OstrelTabView.h"

#include <gtest/gtest.h>

#include <string>

namespace Trelis {

namespace {

using moxui::ui::KeyboardEvent;

class TabbedPanel : public ContainerFixture {
protected:
    // A tabbed panel `tabs` in a group, with pages `pages[i]` of the given texts; each page's
    // change of the selection is logged as "change TEXT".
    OstrelTabbedPanel& make(const std::vector<std::string>& texts) {
        std::string script =
            "var holder = dialog.add('group'); var tabs = holder.add('tabbedpanel');"
            "var pages = [];";
        for (const std::string& text : texts)
            script += "pages.push(tabs.add('tab', undefined, '" + text + "'));";
        script += "tabs.onChange = function () {"
                  "  log.push('change ' + (tabs.selection ? tabs.selection.text : 'none')); };";
        run(script.c_str());
        return widgetOf<OstrelTabbedPanel>("tabs");
    }
    static moxui::controls::UI_TabContainer& container(OstrelTabbedPanel& widget) {
        return *static_cast<moxui::controls::UI_TabContainer*>(widget.getFrameworkControl());
    }
    static int front(OstrelTabbedPanel& widget) {
        return container(widget).GetTabWell()->GetFrontTabIndex();
    }
    OstrelTabView& page(int index) {
        return widgetOf<OstrelTabView>(("pages[" + std::to_string(index) + "]").c_str());
    }
    std::string selected() {
        return run("tabs.selection ? tabs.selection.text : 'none'").toString().toUTF8();
    }
    // The user's click on the tab at index.
    static void clickTab(OstrelTabbedPanel& widget, int index) {
        using moxui::ui::MouseEvent;
        moxui::ui::UI_Node& tab = *container(widget).GetTabWell()->GetTabItem(index);
        for (int action : {int(MouseEvent::kActionDown), int(MouseEvent::kActionUp)})
            moxui::ui::InputRouter::RouteMouseEvent(
                tab, MouseEvent(action, {1, 1}, MouseEvent::kButtonPrimary, 1));
    }
    // An arrow key (-37 left, -39 right) reaching the tab container's keyboard function from
    // the focused page; answers whether it moved the selection.
    static bool arrow(OstrelTabbedPanel& widget, moxui::ui::UI_Node& target, short code,
                      int action = KeyboardEvent::kActionKeyUp) {
        const KeyboardEvent event(action, code, moxui::ui::KeyboardCode::kArrow, 0, 0, {});
        bool handled = false;
        widget.handleKeyboardEvent(&target, event, handled);
        return handled;
    }
};

} // namespace

// The title layout manager keeps a frame that shrank inside its last measured size at that
// size, so each row asks a fresh tabbed panel for a frame no smaller than its minimum.
TEST_F(TabbedPanel, TheFrameAddsTheInsetsAndBordersAndIsAsWideAsTheTabs) {
    struct Case {
        std::vector<std::string> tabs;
        const char* extra; // script run before the frame is asked for
        unsigned width, height;
        unsigned frameWidth, frameHeight;
    };
    // A tab is 7.5 + 7.5 + 1.2 wide besides its text of 5.5 a character: "Tab" 32.7, "Pages"
    // 43.7, "Long title" 71.2; the well adds 42.
    // clang-format off
    const Case kCases[] = {
        {{},                           "",                                 100, 100, 113, 134},
        {{"Tab", "Pages", "Long title"}, "",                                 10,  40,  188, 74},
        {{"Tab", "Pages", "Long title"}, "pages[2].text = 'Short';",         10,  40,  160, 74},
        {{"Tab", "Pages", "Long title"}, "tabs.size = [300, 200];",          100, 40,  113, 74},
        {{"Tab", "Pages", "Long title"}, "tabs.preferredSize = [300, 200];", 100, 40,  113, 74},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.tabs.size()) + " tabs " + c.extra);
        OstrelTabbedPanel& widget = make(c.tabs);
        run(c.extra);
        unsigned width = 0, height = 0;
        widget.getMinimumSize(width, height);
        EXPECT_EQ(width, 63u);
        EXPECT_EQ(height, 70u);
        widget.getPreferredSize(width, height);
        EXPECT_EQ(width, 0u);
        widget.getFrameSize(c.width, c.height, width, height);
        EXPECT_EQ(width, c.frameWidth);
        EXPECT_EQ(height, c.frameHeight);
        run("holder.remove(tabs);");
    }
}

TEST_F(TabbedPanel, TheFirstPageIsSelectedAndATabClickSelectsItsPageOnce) {
    OstrelTabbedPanel& widget = make({"One", "Two", "Three"});
    EXPECT_EQ(selected(), "One");
    EXPECT_EQ(front(widget), 0);
    EXPECT_TRUE(page(0).hostTabView()->UI_IsShown());
    EXPECT_FALSE(page(1).hostTabView()->UI_IsShown());
    clickTab(widget, 2);
    clickTab(widget, 2);
    EXPECT_EQ(log(), "change Three");
    EXPECT_EQ(front(widget), 2);
    EXPECT_TRUE(page(2).hostTabView()->UI_IsShown());
    EXPECT_FALSE(page(0).hostTabView()->UI_IsShown());
    // The script's selection changes the page in front without an onChange.
    run("log = []; tabs.selection = 1;");
    EXPECT_EQ(front(widget), 1);
    EXPECT_FALSE(widget.setSelection(&page(1).getUIElement()));
    EXPECT_EQ(log(), "");
    // notify("onChange") acts as the user would: the page in front is already selected.
    run("tabs.notify('onChange');");
    EXPECT_EQ(log(), "change Two");
}

TEST_F(TabbedPanel, RemovingAPageKeepsTheSelectedPageOrHandsTheSelectionOn) {
    OstrelTabbedPanel& widget = make({"One", "Two", "Three", "Four"});
    clickTab(widget, 2);
    run("log = []; tabs.remove(pages[0]);");
    // The same page stays selected and in front; nothing changed.
    EXPECT_EQ(selected(), "Three");
    EXPECT_EQ(widget.selectedIndex(), 1);
    EXPECT_EQ(front(widget), 1);
    EXPECT_EQ(page(3).getTabIndex(), 2);
    clickTab(widget, 1);
    EXPECT_EQ(log(), "");
    // The selected page goes: the first enabled and shown page takes over.
    run("pages[1].enabled = false; tabs.remove(pages[2]);");
    EXPECT_EQ(selected(), "Four");
    EXPECT_EQ(front(widget), 1);
    EXPECT_EQ(widget.tabCount(), 2);
    EXPECT_EQ(log(), "change none change Four");
    run("log = []; tabs.remove(pages[3]);");
    EXPECT_EQ(selected(), "none"); // only a disabled page is left
    EXPECT_EQ(front(widget), -1);
}

TEST_F(TabbedPanel, DisablingOrHidingTheSelectedPageMovesTheSelection) {
    struct Case {
        const char* change; // applied to the selected page, pages[2]
        const char* others; // applied before to the other pages
        const char* selection;
    };
    // clang-format off
    const Case kCases[] = {
        {"enabled = false", "",                          "One"},
        {"visible = false", "",                          "One"},
        {"enabled = false", "pages[0].enabled = false;", "Two"},
        {"visible = false", "pages[0].visible = false; pages[1].enabled = false;", "none"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.others) + c.change);
        OstrelTabbedPanel& widget = make({"One", "Two", "Three"});
        clickTab(widget, 2);
        run(c.others);
        run((std::string("pages[2].") + c.change).c_str());
        EXPECT_EQ(selected(), c.selection);
        const moxui::controls::UI_TabItem& tab = *container(widget).GetTabWell()->GetTabItem(2);
        EXPECT_EQ(tab.UI_IsEnabled() && tab.UI_IsShown(), false);
        run("holder.remove(tabs); log = [];");
    }
}

TEST_F(TabbedPanel, ArrowKeysMoveToTheNextEnabledAndShownPageWhileAPageHasTheFocus) {
    OstrelTabbedPanel& widget = make({"A", "B", "C", "D"});
    run("pages[1].enabled = false; pages[2].visible = false;");
    moxui::ui::UI_Node& first = *page(0).hostTabView();
    // Without the focus in the page in front, arrows do nothing.
    EXPECT_FALSE(arrow(widget, first, -39));
    first.UI_GainKeyboardFocus(3);
    EXPECT_FALSE(arrow(widget, first, -39, KeyboardEvent::kActionKeyDown));
    EXPECT_FALSE(arrow(widget, first, -37)); // left of the first page
    EXPECT_TRUE(arrow(widget, first, -39));
    EXPECT_EQ(selected(), "D");
    EXPECT_TRUE(page(3).hostTabView()->UI_HasKeyboardFocus(false));
    EXPECT_FALSE(arrow(widget, *page(3).hostTabView(), -39)); // right of the last page
    EXPECT_TRUE(arrow(widget, *page(3).hostTabView(), -37));
    EXPECT_EQ(selected(), "A");
    EXPECT_EQ(log(), "change D change A");
}

TEST_F(TabbedPanel, APagesTextIsItsTabsName) {
    OstrelTabbedPanel& widget = make({"First", "Second"});
    EXPECT_EQ(page(1).getText().toUTF8(), "Second");
    EXPECT_EQ(run("pages[1].text").toString().toUTF8(), "Second");
    run("pages[0].text = 'Renamed';");
    EXPECT_EQ(page(0).hostTabView()->GetName(), u"Renamed");
    EXPECT_EQ(container(widget).GetTabWell()->GetTabItem(0)->GetText(), u"Renamed");
    // The tabbed panel's own text is none; its title is shown beside it.
    EXPECT_EQ(widget.getText().toUTF8(), "");
    run("tabs.title = 'Choose';");
    EXPECT_EQ(widget.titleLabel()->GetValue(), u"Choose");
}

} // namespace Trelis
