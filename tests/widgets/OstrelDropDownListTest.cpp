// OstrelDropDownListTest.cpp: the drop-down list adapter where scripts cannot look: sizes from the
// host font and the items, the rows of separators, check boxes and icons, and where the opened
// popup stands on the monitors.
#include "widgets/OstrelDropDownList.h"

#include "model/ElementBase.h"
#include "moxui/ui/OS_ScaledView.h"
#include "moxui/ui/OS_Window.h"
#include "moxui/ui/Painter.h"
#include "qvcore/Error.h"
#include "qvscript/Engine.h"
#include "qvscript/InvokeMethod.h"
#include "support/EntryObjectFixture.h"
#include "support/RuntimeErrorCode.h"
#include "widgets/OstrelListItem.h"
#include "win32/Monitors.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Trelis {

namespace {

using moxui::ui::RectT;

// The started platform with its own adapters, a dialog in a script engine, as trelis-host runs
// scripts.
class DropDown : public EntryObjectFixture {
protected:
    void SetUp() override {
        EntryObjectFixture::SetUp();
        ApplicationCallbackFunctions callbacks{nullptr, QvScript::invokeScriptObjMethod, nullptr};
        ASSERT_EQ(makeTrelis(callbacks).start(nullptr), 0);
        ASSERT_EQ(trelis().registerApplicationFont("dialog", "Mox Interface:11", nullptr), 0);
        mEngine = std::make_unique<QvScript::Engine>("dropdown");
        run("var dialog = new Window('dialog', 'Pick');");
    }
    // The engine goes first, so that what its script holds is released before the check that
    // nothing is left.
    void TearDown() override {
        mEngine.reset();
        EntryObjectFixture::TearDown();
    }
    QvCore::Variant run(const char* text) {
        QvCore::Variant result;
        QvCore::Error error;
        EXPECT_EQ(mEngine->evaluate(text, QvCore::Variant(), result, &error, "test.js"), 0)
            << text << "\n"
            << error.getText().toUTF8();
        return result;
    }
    QvCore::Variant run(const std::string& text) { return run(text.c_str()); }
    ElementBase* elementOf(const char* expression) {
        return dynamic_cast<ElementBase*>(run(expression).getLiveObject());
    }
    // A drop-down list of the items (a script array literal), as the global dd.
    OstrelDropDownList& make(const std::string& items) {
        run("var dd = dialog.add('dropdownlist', undefined, " + items + ");");
        ElementBase* element = elementOf("dd");
        auto* widget = element ? dynamic_cast<OstrelDropDownList*>(element->getWidget()) : nullptr;
        EXPECT_TRUE(widget);
        return *widget;
    }
    static moxui::controls::UI_PopupListBox& control(OstrelDropDownList& widget) {
        return *static_cast<moxui::controls::UI_PopupListBox*>(
            static_cast<moxui::ui::UI_Node*>(widget.getFrameworkControl()));
    }
    OstrelListItem& item(const char* expression) {
        ElementBase* element = elementOf(expression);
        auto* widget = element ? dynamic_cast<OstrelListItem*>(element->getWidget()) : nullptr;
        EXPECT_TRUE(widget);
        return *widget;
    }

private:
    std::unique_ptr<QvScript::Engine> mEngine;
};

// Puts the control at the rectangle on the screen, wherever its window is.
void placeOnScreen(moxui::ui::UI_Node& control, const RectT<float>& rect) {
    const moxui::ui::UI_Node* parent = control.UI_GetParentNode();
    const moxui::ui::PointT<float> origin =
        parent ? parent->UI_LocalToGlobalF({0, 0}) : moxui::ui::PointT<float>();
    control.UI_SetLocalRectF({rect.x - origin.x, rect.y - origin.y, rect.width, rect.height});
}

win32sim::Monitor monitor(int x, int y, int width, int height) {
    const RECT rect{x, y, x + width, y + height};
    return {rect, rect, x == 0 && y == 0};
}

} // namespace

// ---- Sizes ----

TEST_F(DropDown, SizesComeFromTheHostFontAndGrowWithTheItems) {
    OstrelDropDownList& widget = make("[]");
    unsigned width = 1, height = 1;
    widget.getPreferredSize(width, height);
    EXPECT_EQ(width, 0u); // the popup's width
    EXPECT_EQ(height, 17u);
    widget.getMinimumSize(width, height);
    EXPECT_EQ(width, 27u);
    EXPECT_EQ(height, 21u); // the 11-point font and 10

    // An item wider than the popup less 17 widens it to the item and 21; rows grow to the
    // tallest item. "ABCDEF" is 6 x 5.5 + 4 = 37 wide, the icon item 32 + 2 + 4 + 5.5 wide.
    struct Case {
        const char* add;
        float popupWidth; // before
        float widened;
        float rowHeight;
    };
    // clang-format off
    const Case kCases[] = {
        {"dd.add('item', 'ABCDEF')",                      50, 58, 17},
        {"dd.add('item', 'AB')",                          50, 50, 17},
        {"dd.add('item', 'A').image = Trelis.newImage('SystemErrorIcon')", 80, 80, 36},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.add);
        control(widget).SetPopupWidth(c.popupWidth);
        run(c.add);
        EXPECT_EQ(control(widget).GetPopupWidth(), c.widened);
        EXPECT_EQ(control(widget).GetPopupList()->GetRowHeight(), c.rowHeight);
    }
}

TEST_F(DropDown, TheControlTakesTheRoomTheTitleLeavesAndThePopupIsAtLeastAsWide) {
    OstrelDropDownList& widget = make("['One']");
    run("dd.title = 'Size:';");
    widget.setBounds({10, 5, 130, 26});
    const RectT<float> label = widget.titleLabel()->UI_GetLocalRectF();
    const RectT<float> box = control(widget).UI_GetLocalRectF();
    EXPECT_EQ(label.x, 10);
    EXPECT_GE(box.x, label.x + label.width);
    EXPECT_EQ(box.x + box.width, 130);
    EXPECT_EQ(control(widget).GetPopupWidth(), static_cast<float>(static_cast<int>(box.width)));
    QvCore::Rect bounds;
    widget.getBounds(bounds);
    EXPECT_EQ(bounds, (QvCore::Rect{10, 5, 130, 26}));
    // A rectangle without width changes nothing.
    widget.setBounds({50, 0, 50, 40});
    EXPECT_EQ(control(widget).UI_GetLocalRectF(), box);
}

// ---- Items ----

TEST_F(DropDown, ItemsBecomeEntriesAndRowsInTheirOrder) {
    OstrelDropDownList& widget = make("['One', '-', 'Three']");
    run("dd.add('item', 'Zero', 0); dd.add('item', 'Far', 99);");
    moxui::controls::UI_ListBox& list = *control(widget).GetPopupList();
    ASSERT_EQ(list.CountItems(), 5);
    ASSERT_EQ(control(widget).Size(), 5);
    const char16_t* kTexts[] = {u"Zero", u"One", u"", u"Three", u"Far"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(control(widget).GetItemString(i), kTexts[i]);
        EXPECT_FALSE(control(widget).IsItemIncrementable(i));
    }
    // The separator is a disabled divider as wide as the popup and one row high; its own row
    // stays out of the list.
    const moxui::controls::UI_ListBoxItem* divider = list.GetItem(2);
    EXPECT_FALSE(divider->UI_IsEnabled());
    EXPECT_FALSE(divider->IsSelectable());
    EXPECT_EQ(divider->GetItemLabel(), nullptr);
    EXPECT_NE(item("dd.find('One')").getHostListBoxItem().get(), divider);
    unsigned width = 1, height = 1;
    widget.itemGetPreferredSize(*elementOf("dd")->getChildren()[2], width, height);
    EXPECT_EQ(width, 0u);
    EXPECT_EQ(height, 10u);
}

TEST_F(DropDown, TheChosenEntryFollowsTheSelectionThroughRemovals) {
    struct Case {
        int selected;
        int removed;
        int value; // the popup's chosen entry afterwards
        int selectedRow;
    };
    // clang-format off
    const Case kCases[] = {
        {2, 0, 1, 1},    // an item above: the same item, one row up
        {0, 2, 0, 0},    // an item below: nothing moves
        {1, 1, -1, -1},  // the selected item: no entry is shown as chosen
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.removed);
        OstrelDropDownList& widget = make("['A', 'B', 'C']");
        run("dd.selection = " + std::to_string(c.selected) + ";");
        run("dd.remove(" + std::to_string(c.removed) + ");");
        EXPECT_EQ(control(widget).GetValue(), c.value);
        const std::set<int> rows = control(widget).GetPopupList()->GetSelectedItems();
        EXPECT_EQ(rows.empty() ? -1 : *rows.begin(), c.selectedRow);
        EXPECT_EQ(control(widget).Size(), 2);
    }
}

TEST_F(DropDown, AddingAnItemKeepsTheListDisabled) {
    OstrelDropDownList& widget = make("['One']");
    run("dd.enabled = false; dd.add('item', 'Two');");
    EXPECT_FALSE(control(widget).UI_IsEnabled());
}

TEST_F(DropDown, ItemWidgetsAreMadeForDropDownItemsOnly) {
    make("['One']");
    ElementBase* one = elementOf("dd.find('One')");
    EXPECT_EQ(codeOf([&] { OstrelListItem::newWidget(*one, one); }), -33);
    // The dialog is no drop-down list.
    EXPECT_EQ(codeOf([&] { OstrelListItem::newWidget(*elementOf("dd"), nullptr); }), -33);
}

// ---- Check boxes and icons ----

TEST_F(DropDown, ACheckMarkIsADisabledBoxInFrontOfTheLabel) {
    OstrelDropDownList& widget = make("['One', 'Two']");
    run("dd.find('Two').checked = true;");
    OstrelListItem& two = item("dd.find('Two')");
    const IFrameWidget::CheckboxP box = two.getItemCheckbox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetValue(), moxui::controls::UI_Checkbox::CheckboxValue);
    EXPECT_TRUE(box->UI_IsDisabled());
    EXPECT_EQ(box->UI_GetLocalRectF(), (RectT<float>{2, 2, 13, 13}));
    EXPECT_TRUE(control(widget).IsItemChecked(1));
    run("dd.find('Two').checked = false;");
    EXPECT_EQ(two.getItemCheckbox(), box);
    EXPECT_EQ(box->GetValue(), 0);
    EXPECT_FALSE(control(widget).IsItemChecked(1));
}

TEST_F(DropDown, RowPartsStandInFrontOfTheLabelHoweverOftenTheRowIsDrawn) {
    OstrelDropDownList& widget = make("['One']");
    run("var one = dd.find('One'); one.checked = true;"
        "one.image = Trelis.newImage('SystemErrorIcon');");
    OstrelListItem& one = item("one");
    moxui::controls::UI_ListBoxItem& row = *one.getHostListBoxItem();
    // The icon raised the row to 36: the 13-unit box is centred below its margin, the 32-pixel
    // icon fills the row less its margins, and the label follows both.
    const float rowHeight = control(widget).GetPopupList()->GetRowHeight();
    ASSERT_EQ(rowHeight, 36);
    for (int draw = 0; draw < 2; ++draw) {
        SCOPED_TRACE(draw);
        moxui::ui::Painter::PaintTree(row);
        EXPECT_EQ(one.getItemCheckbox()->UI_GetLocalRectF(), (RectT<float>{2, 13.5f, 13, 13}));
        const moxui::ui::UI_Node* icon = row.ChildGet(2);
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->UI_GetLocalRectF(), (RectT<float>{17, 2, 32, 32}));
        EXPECT_EQ(row.GetItemLabel()->UI_GetLocalRectF().x, 15 + 34 + 2);
    }
}

TEST_F(DropDown, IconsAreSuppliedForItemsThatHaveOne) {
    OstrelDropDownList& widget = make("['One', 'Two']");
    run("dd.find('Two').image = Trelis.newImage('SystemErrorIcon');");
    struct Case {
        int index;
        unsigned stateFlags;
        bool supplied;
    };
    // clang-format off
    const Case kCases[] = {
        {1, 0x0, true},
        {1, 0x4, true},   // rolled over: the normal image stands in
        {1, 0x2, true},
        {0, 0x0, false},  // no image
        {5, 0x0, false},  // no entry
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.index);
        SCOPED_TRACE(c.stateFlags);
        const inkrig::ImageP image = control(widget).SupplyItemIcon(c.index, c.stateFlags);
        EXPECT_EQ(image != nullptr, c.supplied);
        if (image) {
            EXPECT_EQ(image->GetWidth(), 32);
        }
    }
    EXPECT_EQ(control(widget).GetIconColumnWidth(), 32);
    auto* icon = dynamic_cast<moxui::controls::UI_StaticImage*>(
        item("dd.find('Two')").getHostListBoxItem()->ChildGet(1));
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->SupplyPicture(*icon, 0));
}

// ---- Popup placement ----

TEST_F(DropDown, ThePopupStaysOnItsMonitorBelowOrAboveTheControl) {
    struct Case {
        const char* what;
        std::vector<win32sim::Monitor> monitors;
        RectT<float> control; // on the screen
        float popupWidth;
        RectT<int> popup; // ten rows of 20: 200 high when it fits
    };
    const std::vector<win32sim::Monitor> kOne = {monitor(0, 0, 1000, 600)};
    const std::vector<win32sim::Monitor> kShort = {monitor(0, 0, 1000, 300)};
    const std::vector<win32sim::Monitor> kTwo = {monitor(0, 0, 1000, 600),
                                                 monitor(1000, 0, 800, 400)};
    // clang-format off
    const Case kCases[] = {
        {"below",                    kOne,   {100, 100, 80, 20},   150,  {100, 120, 150, 200}},
        {"above: bottom at the top", kOne,   {100, 500, 80, 20},   150,  {100, 300, 150, 200}},
        {"neither: the room above",  kShort, {100, 150, 80, 20},   150,  {100, 0, 150, 150}},
        {"neither: the room below",  kShort, {100, 130, 80, 20},   150,  {100, 150, 150, 150}},
        {"equal rooms: below",       kShort, {100, 140, 80, 20},   150,  {100, 160, 150, 140}},
        {"past the left edge",       kOne,   {-10, 100, 80, 20},   150,  {0, 120, 150, 200}},
        {"past the right edge",      kOne,   {900, 100, 80, 20},   300,  {700, 120, 300, 200}},
        {"wider than the monitor",   kOne,   {50, 100, 80, 20},    1200, {0, 120, 1000, 200}},
        {"on the second monitor",    kTwo,   {1700, 250, 50, 20},  150,  {1650, 50, 150, 200}},
        {"rounded to the nearest",   kOne,   {99.5f, 99.6f, 80, 20}, 150, {100, 120, 150, 200}},
    };
    // clang-format on
    OstrelDropDownList& widget = make("['0','1','2','3','4','5','6','7','8','9']");
    moxui::controls::UI_PopupListBox& popup = control(widget);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        win32sim::SetMonitors(c.monitors);
        placeOnScreen(popup, c.control);
        popup.SetPopupWidth(c.popupWidth);
        popup.GetPopupList()->SetRowHeight(20);
        popup.OpenPopup();
        EXPECT_EQ(popup.GetPopupWindow()->UI_GetGlobalStructureRect(), c.popup);
        EXPECT_EQ(popup.GetPopupList()->UI_GetLocalRectF(),
                  (RectT<float>{0, 0, static_cast<float>(c.popup.width),
                                static_cast<float>(c.popup.height)}));
        popup.ClosePopup();
    }
}

TEST_F(DropDown, ThePopupWindowTakesTheScaleOfItsViewOrNoneWithoutOne) {
    OstrelDropDownList& widget = make("['0','1','2','3','4']");
    moxui::controls::UI_PopupListBox& popup = control(widget);
    placeOnScreen(popup, {100, 100, 80, 20});
    popup.SetPopupWidth(150);
    popup.GetPopupList()->SetRowHeight(20);
    auto* view = static_cast<moxui::ui::OS_ScaledView*>(popup.GetPopupWindow()->ChildGet(0));
    view->UI_SetScaleMatrix({5, 7, 2, 1.5f});
    popup.OpenPopup();
    EXPECT_EQ(popup.GetPopupWindow()->UI_GetGlobalStructureRect(),
              (RectT<int>{100, 120, 300, 150}));
    EXPECT_EQ(view->UI_GetLocalRectF(), (RectT<float>{0, 0, 300, 150}));
    EXPECT_EQ(popup.GetPopupList()->UI_GetLocalRectF(), (RectT<float>{0, 0, 150, 100}));
    popup.ClosePopup();

    // A popup window whose first child is no scaled view keeps the popup's own size.
    const boost::intrusive_ptr<moxui::ui::OS_Window> window(new moxui::ui::OS_Window());
    const boost::intrusive_ptr<moxui::ui::UI_Container> plain(new moxui::ui::UI_Container());
    window->ChildPushBack(moxui::ui::UI_NodeP(plain.get()));
    plain->ChildPushBack(moxui::ui::UI_NodeP(popup.GetPopupList()));
    (*popup.GetPopupList()->GetCustomDrawFunction())(popup.GetPopupList(), nullptr);
    EXPECT_EQ(window->UI_GetGlobalStructureRect(), (RectT<int>{100, 120, 150, 100}));
    view->ChildPushBack(moxui::ui::UI_NodeP(popup.GetPopupList()));
}

TEST_F(DropDown, TheFirstOpeningWithoutAChoiceShowsTheFirstRow) {
    OstrelDropDownList& widget = make("['One', 'Two']");
    moxui::controls::UI_PopupListBox& popup = control(widget);
    popup.SetPopupWidth(90);
    const moxui::controls::UI_ScrollView& scroll = *popup.GetPopupList()->GetScrollView();
    popup.OpenPopup();
    popup.ClosePopup();
    EXPECT_EQ(scroll.GetScrollCount(), 1);
    EXPECT_EQ(scroll.GetLastScrollRect(), (RectT<float>{0, 0, 90, 17}));
    popup.OpenPopup();
    popup.ClosePopup();
    EXPECT_EQ(scroll.GetScrollCount(), 1);

    // With a chosen entry the list stays where it is, and the chosen row is not highlighted.
    OstrelDropDownList& chosen = make("['One', 'Two']");
    run("dd.selection = 1;");
    control(chosen).GetPopupList()->GetItem(1)->SetHighlighted(true);
    control(chosen).OpenPopup();
    EXPECT_EQ(control(chosen).GetPopupList()->GetScrollView()->GetScrollCount(), 0);
    EXPECT_FALSE(control(chosen).GetPopupList()->GetItem(1)->IsHighlighted());
    control(chosen).ClosePopup();
}

} // namespace Trelis
