// OstrelDropDownList.h: the platform widget of the drop-down list: a host popup list box whose
// entries and popup rows are the element's items, its selection as "selection" with "onChange",
// arrow keys and the wheel moving it, and the title beside the control.
#pragma once

#include "model/UIWidgetListInterface.h"
#include "moxui/controls/UI_PopupListBox.h"
#include "widgets/OstrelWidgetCommons.h"
#include "widgets/Ostrel_TitleLayoutManager.h"

#include <memory>

namespace Trelis {

// Owned by its element like every widget; the item widgets register with it while they exist.
// The host callbacks reach it through a shared slot that the destructor empties.
class OstrelDropDownList : public OstrelWidgetCommons<moxui::controls::UI_PopupListBox>,
                           public UIWidgetListInterface,
                           public Ostrel_TitleLayoutManager {
public:
    // A host popup cannot be wrapped: a host object is refused with -33.
    static UIWidget* newWidget(ElementBase& element, void* hostObject);

    explicit OstrelDropDownList(ElementBase& element);
    ~OstrelDropDownList() override;

    // ---- UIWidget ----
    void* getInterface(int id) override;
    void getMinimumSize(unsigned& width, unsigned& height) override;
    // The popup's width and one row's height.
    void getPreferredSize(unsigned& width, unsigned& height) override;
    void getFrameSize(unsigned width, unsigned height, unsigned& frameWidth,
                      unsigned& frameHeight) override;
    // With a title, the control and the title together.
    void getBounds(QvCore::Rect& bounds) override;
    // The control goes into the content rectangle the title leaves; an empty width is ignored.
    void setBounds(const QvCore::Rect& bounds) override;
    void setEnabled(bool enabled) override;
    void setTitle(const QvCore::String& title) override;
    void show(bool shown) override;
    // The title label goes back with the control.
    void parentWidgetRemade() override;
    // "onChange" is notified whenever an item is selected, changed or not.
    void doNotifyWithDetails(const QvCore::String& eventName,
                             const QvCore::Array& details) override;
    bool handleKeyDownEvent(UIEvent&, const KeyState&) override { return false; }

    // ---- The control ----
    // The release of an arrow key moves the selection to the next selectable item.
    bool handleKeyboardEvent(moxui::ui::UI_Node* node, const moxui::ui::KeyboardEvent& event,
                             bool& handled) override;
    // The vertical wheel moves the selection by as many selectable items as it turned.
    bool handleMouseEvent(moxui::ui::UI_Node* node, const moxui::ui::MouseEvent& event,
                          bool& handled) override;

    // ---- UIWidgetListInterface ----
    void getItemSize(unsigned& width, unsigned& height) const override;
    void setItemSize(unsigned width, unsigned height) override;
    // At most the first selected item; several are never allowed.
    bool getSelectedItems(QvCore::TISimpleArray<QvCore::LiveObject>& items) const override;
    // Only the first item counts; a separator, a hidden or disabled item, or the selected one
    // changes nothing.
    bool setSelectedItems(const QvCore::TISimpleArray<QvCore::LiveObject>& items) override;
    UIWidgetGState* newItemGState(UIWidget& itemWidget) override;
    void addItem(UIWidget& itemWidget, int index) override;
    void removeItem(UIWidget& itemWidget, bool removedByScript) override;
    void itemGetPreferredSize(ElementBase& item, unsigned& width, unsigned& height) const override;
    bool itemGetChecked(ElementBase& item) const override;
    void itemSetChecked(ElementBase& item, bool checked) override;
    bool itemGetExpanded(ElementBase&) const override { return false; }
    void itemSetExpanded(ElementBase&, bool) override {}
    void itemSetImage(ElementBase& item, const UIImage& image) override;
    bool itemGetSelected(ElementBase& item) const override;
    void itemSetSelected(ElementBase& item, bool selected) override;
    // The element keeps its items' texts.
    QvCore::String itemGetText(ElementBase&) override { return QvCore::String(); }
    void itemSetText(ElementBase& item, const QvCore::String& text) override;
    // Disabling the selected item clears the selection.
    void itemSetEnabled(ElementBase& item, bool enabled) override;

    // Room for the popup's arrow and border, and the least content height, from the host font.
    virtual void ensureDefaultMetrics();

    // ---- Popup placement (OstrelDropDownListPopup.cpp) ----
    // Runs before the host draws the opened popup list: places and sizes the popup window below
    // or above the control on its monitor. Always false: the host draws the list.
    bool placePopup(moxui::ui::UI_Node* node, inkrig::Inkrig* context);

private:
    moxui::controls::UI_ListBox& popupList() const { return *mControl->GetPopupList(); }
    // The popup grows to hold an item of that size.
    void ensureItemSize(unsigned width, unsigned height);
    void ensureItemSizeOf(ElementBase& item);
    bool isSeparatorItem(int index);
    bool isSelectableItem(int index);
    int lowestSelectedIndex() const;
    // The list index of an item element's widget, -1 without one.
    static int indexOfItem(QvCore::LiveObject& item);
    // The element's selection becomes the child at the index, as a script's write would.
    void selectChild(int index);
    // "onChange" when the selection read back from the host differs from the element's.
    void notifyIfSelectionChanged();
    void onItemSelected(unsigned flags);
    void supplyMenuItemIcon(moxui::controls::UI_PictureSupplyMessage& message, int index);

    unsigned mExtraWidth = 0;
    unsigned mMinContentHeight = 0;
    unsigned mItemHeight = 17;
    int mPopupHeight = 0;
    bool mIsMultiSelect = false;
    bool mNotifySelectionChanges = true;
    bool mScrollToTopPending = true;
    std::shared_ptr<OstrelDropDownList*> mListSelf;
};

} // namespace Trelis
