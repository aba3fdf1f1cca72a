// OstrelListBox.h: the platform widget of list boxes and tree views: one host multi-column
// tree, whose rows the item widgets bring, whose cells the adapter draws and measures, and whose
// selection, double clicks and opened or closed rows become "onChange", "onDoubleClick",
// "onExpand" and "onCollapse".
#pragma once

#include "model/UIWidgetListInterface.h"
#include "moxui/controls/UI_MultiColumnTree.h"
#include "widgets/OstrelWidgetCommons.h"

#include <map>
#include <memory>
#include <vector>

namespace Trelis {

// Owned by its element like every widget. Per host row it keeps the item widget (not owned: the
// item's element owns it, and the item widget takes its row out before it goes) and the texts of
// the row's cells. The host callbacks reach it through a shared slot that the destructor
// empties. Column count, headers and tree mode are fixed when it is made.
class OstrelListBox : public OstrelWidgetCommons<moxui::controls::UI_MultiColumnTree>,
                      public UIWidgetListInterface {
public:
    using Tree = moxui::controls::UI_MultiColumnTree;

    // "treeview" (the element's type) makes a tree; a host object is refused with -33.
    static UIWidget* newWidget(ElementBase& element, void* hostObject);

    OstrelListBox(ElementBase& element, bool treeMode);
    ~OstrelListBox() override;

    // ---- UIWidget ----
    void* getInterface(int id) override;
    void getMinimumSize(unsigned& width, unsigned& height) override;
    // The content size plus the frame; with headers at least as wide as they are, and higher by
    // the header row.
    void getFrameSize(unsigned width, unsigned height, unsigned& frameWidth,
                      unsigned& frameHeight) override;
    void setTitle(const QvCore::String&) override {}
    void doNotifyWithDetails(const QvCore::String& eventName,
                             const QvCore::Array& details) override;
    bool handleKeyDownEvent(UIEvent&, const KeyState&) override { return false; }

    // ---- IFrameWidget ----
    // Rows the list does not hold and columns past its last are ignored.
    void setRowCellText(TreeRowP row, const QvCore::String& text, int column) override;
    void setRowCellImage(TreeRowP row, UIImage* image, int column) override;
    void applyForegroundColor(Color color, bool enabled) override;
    void applyBackgroundColor(Color color, bool enabled) override;
    // What the frame adds around the rows: 4 across, 15 plus one for each top-level row after
    // the first down.
    virtual void getFrameExtra(unsigned& width, unsigned& height);

    // ---- UIWidgetListInterface ----
    void getItemSize(unsigned&, unsigned&) const override {}
    void setItemSize(unsigned width, unsigned height) override;
    // The items of enabled widgets, in the host's order.
    bool getSelectedItems(QvCore::TISimpleArray<QvCore::LiveObject>& items) const override;
    bool setSelectedItems(const QvCore::TISimpleArray<QvCore::LiveObject>& items) override;
    void setColumnWidth(unsigned column, unsigned width) override;
    UIWidgetGState* newItemGState(UIWidget& itemWidget) override;
    void revealItem(const UIWidget& itemWidget) override;
    void itemAdded(UIWidget& itemWidget, int index) override;
    void itemRemoved(UIWidget& itemWidget, bool removedByScript) override;
    void itemGetPreferredSize(ElementBase& item, unsigned& width, unsigned& height) const override;
    bool itemGetChecked(ElementBase&) const override { return false; }
    void itemSetChecked(ElementBase& item, bool checked) override;
    bool itemGetExpanded(ElementBase& item) const override;
    void itemSetExpanded(ElementBase& item, bool expanded) override;
    void itemSetImage(ElementBase& item, const UIImage& image) override;
    bool itemGetSelected(ElementBase& item) const override;
    void itemSetSelected(ElementBase& item, bool selected) override;
    QvCore::String itemGetText(ElementBase&) override { return QvCore::String(); }
    void itemSetText(ElementBase& item, const QvCore::String& text) override;
    void itemSetEnabled(ElementBase& item, bool enabled) override;
    void itemInvalidate(ElementBase&) override {}

    // ---- Host callbacks ----
    void drawCell(inkrig::Inkrig& context, TreeRowP row, unsigned column,
                  moxui::ui::RectT<float> rect);
    void onSelectionChanged();
    void onRowDoubleClicked();
    void onRowOpenStateChanged(const TreeRowP& row, bool open);

    // ---- Measuring (OstrelListBoxCells.cpp) ----
    // Column widths and the row height only grow.
    void ensureCellSize(unsigned width, unsigned height, unsigned column);
    // The text plus 8 across and 4 down, and the row's hierarchy indent when a row is given.
    void measureCellText(const QvCore::String& text, unsigned& width, unsigned& height,
                         const TreeRowP& row) const;
    // 0 x 0 for an empty text without image; an image adds its width plus 2.
    void measureCellContent(const QvCore::String& text, const UIImage* image, unsigned& width,
                            unsigned& height) const;
    // The item's text, check box and image in its row.
    void measureFirstColumn(ElementBase& item, unsigned& width, unsigned& height) const;
    // One width per column (a preferred width given for it, else what the item and the title
    // need) and the item's height.
    void measureColumns(ElementBase& item, std::vector<unsigned>& widths, unsigned& height) const;

    unsigned getNumberOfColumns() const { return mNumberOfColumns; }
    unsigned getHeaderWidth() const { return mHeaderWidth; }

private:
    struct RowEntry {
        IFrameWidget* itemWidget = nullptr;
        std::vector<QvCore::String> cellTexts;
    };

    void buildHeaderRow();
    void installTreeCallbacks();
    // The row of an item element's widget, null without one.
    static TreeRowP rowOf(ElementBase& item);
    static IFrameWidget* widgetOf(ElementBase& item);
    RowEntry* entryOf(const moxui::controls::UI_MultiColumnTreeRow* row);
    const RowEntry* entryOf(const moxui::controls::UI_MultiColumnTreeRow* row) const;
    // The item's first cell measured again; column 0 and the row height grow to fit.
    void remeasureFirstColumn(ElementBase& item);
    bool itemEnabled(ElementBase& item) const;

    unsigned mNumberOfColumns = 1;
    unsigned mHeaderWidth = 0;
    bool mMultiselect = false;
    bool mShowHeaders = false;
    bool mTreeMode;
    bool mAllowChildren = false;
    bool mNotifyEnabled = false;
    std::map<const moxui::controls::UI_MultiColumnTreeRow*, RowEntry> mRowTable;
    moxui::controls::UI_MultiColumnTreeHeaderRow* mHeaderRow = nullptr; // the tree's
    std::shared_ptr<OstrelListBox*> mListSelf;
};

} // namespace Trelis
