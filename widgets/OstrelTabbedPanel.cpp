// OstrelTabbedPanel.cpp: the tabbed panel adapter (creation, sizes and bounds, state and title,
// selection, pages, tab clicks and arrow keys).
#include "widgets/OstrelTabbedPanel.h"

#include "layout/Dimension.h"
#include "model/ElementBase.h"
#include "model/LiveObjectRef.h"
#include "model/PropertyIds.h"
#include "widgets/OstrelTabView.h"

#include <boost/make_shared.hpp>

#include <algorithm>

namespace Trelis {

namespace {

// The host's arrow key codes in keyboard callbacks, and the focus reason of a page reached by
// them.
constexpr short kLeftArrow = -37;
constexpr short kRightArrow = -39;
constexpr int kFocusByArrowKey = 5;
// The tab well's room beyond its tabs.
constexpr unsigned kTabWellExtra = 42;

// The element's own size, or a preferred width, decides the frame width instead of the tabs.
bool hasScriptSize(ElementBase& element) {
    if (element.isPropertyDefined(kWzProperty_Size)) return true;
    if (!element.isPropertyDefined(kWzProperty_PreferredSize)) return false;
    QvCore::Variant preferred;
    element.getPropertyValue(kWzProperty_PreferredSize, preferred);
    QvCore::LiveObject* object = preferred.getLiveObject();
    auto* size = object ? static_cast<Dimension*>(object->getAs(Dimension::kInterfaceID)) : nullptr;
    // A preferred size without a positive width, such as one with width -1 and height 50, does not
    // count, and the tabs still decide.
    return size && size->getWidth() > 0;
}

} // namespace

// ---- Creation ----

OstrelTabbedPanel::OstrelTabbedPanel(QvCore::LiveObject& element)
    : OstrelWidgetCommons(element), UIWidgetSelectionInterface(OstrelWidgetCommons::getElement()),
      Ostrel_TitleLayoutManager(kTitleAndContent) {
    mControl = new moxui::controls::UI_TabContainer();
    attachControl(true);
    mTabsChanged = false;
    // The function holds the shared slot, so it answers false without touching the widget once the
    // destructor has put null there.
    mControl->SetRequestTabClickedNotify(boost::make_shared<moxui::controls::TabClickedFunction>(
        [self = mSlot](moxui::controls::UI_TabContainer* container, int index) {
            return *self && (*self)->handleTabClicked(container, index);
        }));
    attachWidget(this, 0);
    // 63 x 70 is the smallest content, 54 x 40, with the page insets: 54 + 4 + 5 and 40 + 26 + 4.
    // The total that getTotalSize then gives becomes the frame size.
    setFrameSize(63, 70);
    double width = 0, height = 0;
    getTotalSize(width, height);
    setFrameSize(static_cast<int>(width), static_cast<int>(height));
}

OstrelTabbedPanel::~OstrelTabbedPanel() {
    *mSlot = nullptr;
}

void* OstrelTabbedPanel::getInterface(int id) {
    // The cast must come before the conversion to void*: the selection interface is a further base
    // class, and its address can differ from that of the widget.
    if (id == kSelectionInterface) return static_cast<UIWidgetSelectionInterface*>(this);
    return OstrelWidgetCommons::getInterface(id);
}

// ---- Sizes and bounds ----

void OstrelTabbedPanel::getMinimumSize(unsigned& width, unsigned& height) {
    const double insetWidth = static_cast<int>(mPageInsets.left + mPageInsets.right);
    const double insetHeight = static_cast<int>(mPageInsets.top + mPageInsets.bottom);
    totalSizeOfFrame(insetWidth + mMinContentWidth, insetHeight + mMinContentHeight, width, height);
}

// A content of 100 x 100 becomes 100 + 9 + 4 = 113 wide and 100 + 30 + 4 = 134 high; tabs that
// need 192 widen it to 192. The tab well is measured only from here and only after a change, so
// tabWellWidth() can answer an older width until then.
void OstrelTabbedPanel::getFrameSize(unsigned width, unsigned height, unsigned& frameWidth,
                                     unsigned& frameHeight) {
    frameWidth =
        width + static_cast<unsigned>(mPageInsets.left + mPageInsets.right) + 2 * mBorderWidth;
    frameHeight =
        height + static_cast<unsigned>(mPageInsets.top + mPageInsets.bottom) + 2 * mBorderHeight;
    if (!hasScriptSize(OstrelWidgetCommons::getElement())) {
        if (mTabsChanged) measureTabWell();
        frameWidth = std::max({frameWidth, mTabWellWidth, mMinContentWidth});
    }
    totalSizeOfFrame(frameWidth, frameHeight, frameWidth, frameHeight);
}

// Each tab's measures, truncated, summed with the well's own room.
void OstrelTabbedPanel::measureTabWell() {
    mTabsChanged = false;
    unsigned tabs = 0;
    for (int i = 0; i < mTabCount; ++i) {
        const moxui::controls::UI_TabItem* item = mControl->GetTabWell()->GetTabItem(i);
        if (!item) continue;
        tabs += static_cast<unsigned>(item->GetPreTextWidth() + item->GetPostTextWidth() +
                                      moxui::controls::UI_TabItem::GetTabSpacing() +
                                      item->GetTextWidth());
    }
    mTabWellWidth = tabs + kTabWellExtra;
}

void OstrelTabbedPanel::getBounds(QvCore::Rect& bounds) {
    getWidgetRect(bounds);
}

void OstrelTabbedPanel::setBounds(const QvCore::Rect& bounds) {
    TitleLayoutManager::setBounds(bounds);
    QvCore::Rect content;
    getContentAreaRect(content);
    mControl->UI_SetLocalRectF({static_cast<float>(content.left), static_cast<float>(content.top),
                                static_cast<float>(content.width()),
                                static_cast<float>(content.height())});
    mControl->UI_SizeChanged({0, 0, static_cast<float>(content.width() - mBorderWidth),
                              static_cast<float>(content.height() - mBorderHeight)});
}

// A content area of 300 x 200 is cut by the insets to (4, 26, 295, 196), moved back to the origin
// as 291 x 170 and cut by both borders to 287 x 166. OstrelTabView takes this size as its minimum
// and shifts its bounds by this position.
void OstrelTabbedPanel::pageContentRect(QvCore::Rect& rect) const {
    getContentAreaRect(rect);
    rect.moveTo(0, 0);
    rect = {mPageInsets.left, mPageInsets.top, rect.right - mPageInsets.right,
            rect.bottom - mPageInsets.bottom};
    if (mBorderWidth == 0 && mBorderHeight == 0) return;
    rect.moveTo(0, 0);
    rect.right -= 2.0 * mBorderWidth;
    rect.bottom -= 2.0 * mBorderHeight;
}

// ---- State and title ----

void OstrelTabbedPanel::setEnabled(bool enabled) {
    mControl->UI_SetEnabled(enabled);
    setTitleEnabled(enabled);
}

void OstrelTabbedPanel::show(bool shown) {
    mControl->UI_Show(shown);
    showTitle(shown);
}

void OstrelTabbedPanel::parentWidgetRemade() {
    OstrelWidgetCommons::parentWidgetRemade();
    rejoinParentView();
}

void OstrelTabbedPanel::setTitle(const QvCore::String& title) {
    setTitleText(title);
}

// ---- Selection ----

int OstrelTabbedPanel::frontIndex() const {
    const moxui::controls::UI_TabWell* well = mControl->GetTabWell();
    return well->FrontmostIsValid() ? well->GetFrontTabIndex() : -1;
}

QvCore::LiveObject* OstrelTabbedPanel::getSelection() const {
    const auto& children = getSelectionUIElement().getChildren();
    // mSelectedIndex is used here as a position among the element's children, so children and tabs
    // must stand in the same order. A position outside the list, -1 included, answers null.
    if (mSelectedIndex < 0 || mSelectedIndex >= children.length()) return nullptr;
    UIWidget* widget = children[mSelectedIndex]->getWidget();
    return widget ? &widget->getUIElement() : nullptr;
}

bool OstrelTabbedPanel::setSelection(QvCore::LiveObject* child) {
    int index = -1;
    if (child) {
        auto* page = dynamic_cast<OstrelTabView*>(platformWidgetOf(child));
        if (!page || mPages.indexOf(page) < 0) return false; // not a page of this panel
        index = page->getTabIndex();
        if (index == mSelectedIndex) return false;
    }
    mControl->BringTabToFront(index);
    // The index is stored before the property is updated and the script runs, so getSelection
    // already answers the new page to both.
    mSelectedIndex = index;
    ElementBase& element = OstrelWidgetCommons::getElement();
    LiveObjectRef keep(&element); // the script's onChange may drop the last reference
    if (uiElementUpdatePropertyFromWidget(kWzProperty_Selection)) uiElementNotifyEvent("onChange");
    return true;
}

// Unlike setSelection, this does not bring the tab to the front itself, and it returns true even
// when the property did not change.
bool OstrelTabbedPanel::handleTabClicked(moxui::controls::UI_TabContainer*, int index) {
    mSelectedIndex = index;
    LiveObjectRef keep(&OstrelWidgetCommons::getElement());
    if (uiElementUpdatePropertyFromWidget(kWzProperty_Selection)) uiElementNotifyEvent("onChange");
    return true;
}

void OstrelTabbedPanel::doNotifyWithDetails(const QvCore::String& eventName,
                                            const QvCore::Array& details) {
    if (eventName != "onChange")
        return OstrelWidgetCommons::doNotifyWithDetails(eventName, details);
    const int front = frontIndex();
    const auto& children = OstrelWidgetCommons::getElement().getChildren();
    QvCore::LiveObject* page = front >= 0 && front < children.length() ? children[front] : nullptr;
    LiveObjectRef keep(&OstrelWidgetCommons::getElement());
    // False means that setSelection did nothing, as when the front page was already selected, so
    // the requested event is still sent here.
    if (!setSelection(page)) uiElementNotifyEvent("onChange");
}

// ---- Pages ----

int OstrelTabbedPanel::addTabPage(OstrelTabView& page) {
    // The front tab is noted before AddTab and restored after it; for the first page that is -1,
    // none. The new index is the count so far, so the third page gets 2. mPages grows in the same
    // order, which lets a tab index serve as a position in it.
    const int front = mTabCount > 0 ? frontIndex() : -1;
    mControl->AddTab(boost::intrusive_ptr<moxui::controls::UI_TabView>(page.hostTabView()),
                     mTabCount);
    mControl->BringTabToFront(front); // the page in front stays there
    mTabsChanged = true;
    mPages.append(&page);
    return mTabCount++;
}

// The search leaves out the index itself and does not wrap round. -1 with forward starts at page
// 0; with page 1 disabled, going forward from 0 finds 2 and going back from 2 finds 0.
QvCore::LiveObject* OstrelTabbedPanel::findSelectablePage(int index, bool forward) {
    const int step = forward ? 1 : -1;
    for (int i = index + step; i >= 0 && i < mTabCount; i += step)
        if (mPages[i]->getEnabled() && mPages[i]->getVisible()) return &mPages[i]->getUIElement();
    return nullptr;
}

// The page is taken out directly rather than hidden through its tab first: hiding a selected
// tab would select another by indices that no longer match the well.
void OstrelTabbedPanel::removeTabPage(OstrelTabView& page, bool reselect) {
    const int position = mPages.indexOf(&page);
    if (position < 0) return;
    // The front tab and the page's index are read before anything moves. With pages 0, 1 and 2,
    // and page 2 in front and selected, removing page 0 renumbers the others to 0 and 1 and lowers
    // both the front tab and mSelectedIndex to 1.
    const int front = frontIndex();
    const int index = page.getTabIndex();
    const bool wasFront = index == front;
    for (int i = position + 1; i < mPages.length(); ++i)
        mPages[i]->setTabIndex(mPages[i]->getTabIndex() - 1);
    boost::intrusive_ptr<moxui::controls::UI_TabView> view(page.hostTabView());
    view->UI_Show(false);
    mControl->GetTabViewContainer()->ChildRemove(view);
    mControl->GetTabWell()->RemoveTab(index);
    mPages.removeAt(position);
    --mTabCount;
    if (front > index) mControl->GetTabWell()->SetFrontmost(front - 1);
    // The selection follows its page.
    if (index < mSelectedIndex) --mSelectedIndex;
    mTabsChanged = true;
    // A tabbed panel on its way out hands no selection on.
    if (!wasFront || !reselect || !OstrelWidgetCommons::getElement().isValid()) return;
    setSelection(nullptr);
    if (mTabCount > 0 && mControl->UI_IsEnabled()) {
        // The script may have selected a page while hearing of the empty selection. Back at -1,
        // setSelection does not turn the first selectable page away as already selected.
        mSelectedIndex = -1;
        setSelection(findSelectablePage(-1, true));
    }
}

void OstrelTabbedPanel::setTabEnabled(int index, bool enabled) {
    if (moxui::controls::UI_TabItem* item = mControl->GetTabWell()->GetTabItem(index))
        item->UI_SetEnabled(enabled);
    // OstrelTabView stores its new state before it calls here, so findSelectablePage already
    // passes over this page. The search starts at the first page, not at the neighbour. If no page
    // qualifies, null clears the selection.
    if (index == mSelectedIndex && !enabled && mControl->UI_IsEnabled())
        setSelection(findSelectablePage(-1, true));
}

void OstrelTabbedPanel::setTabVisible(int index, bool visible) {
    if (moxui::controls::UI_TabItem* item = mControl->GetTabWell()->GetTabItem(index))
        item->UI_Show(visible);
    if (index == mSelectedIndex && !visible && mControl->UI_IsShown())
        setSelection(findSelectablePage(-1, true));
}

void OstrelTabbedPanel::setTabText(int index, const QvCore::String& text) {
    mControl->GetTabWell()->UpdateTabName(index, text.wstr());
    // The new text can change the tab's width, so the next getFrameSize that depends on the tabs
    // measures again.
    mTabsChanged = true;
}

// ---- Keys ----

bool OstrelTabbedPanel::handleKeyboardEvent(moxui::ui::UI_Node* node,
                                            const moxui::ui::KeyboardEvent& event, bool& handled) {
    handled = false;
    const int front = frontIndex();
    if (front < 0) return false;
    const short code = event.GetOSCode();
    QvCore::LiveObject* page = nullptr;
    if (event.IsActionKeyUp() && mControl->UI_IsEnabled() && mControl->UI_AreAllParentsVisible() &&
        mPages[front]->hostTabView()->UI_HasKeyboardFocus(true)) {
        if (code == kLeftArrow && front > 0) page = findSelectablePage(front, false);
        if (code == kRightArrow && front < mTabCount - 1) page = findSelectablePage(front, true);
    }
    // The selection change can run a script that drops the element and with it this widget; the
    // reference holds both until the key is done.
    LiveObjectRef keep(&OstrelWidgetCommons::getElement());
    if (page) {
        setSelection(page);
        // The script may have changed or cleared the selection meanwhile, so the focus goes to the
        // page selected now, if there is one.
        if (mSelectedIndex >= 0)
            mPages[mSelectedIndex]->hostTabView()->UI_GainKeyboardFocus(kFocusByArrowKey);
        handled = true;
    }
    // The common handling writes into a flag of its own, so it cannot take back the handled set by
    // an arrow key; its answer only joins the return value.
    bool dispatched = false;
    const bool common = OstrelWidgetCommons::handleKeyboardEvent(node, event, dispatched);
    return handled || common;
}

} // namespace Trelis
