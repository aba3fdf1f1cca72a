// TestListWidgets.h: a list widget and a list-item widget that record what the list elements
// and their components tell them, for tests of lists without platform adapters.
#pragma once

#include "model/UIWidgetListInterface.h"
#include "model/UIWidgetListItemInterface.h"
#include "qvcore/LiveObject.h"
#include "support/TestElements.h"

#include <map>
#include <string>
#include <vector>

namespace Trelis {

class TestListItemWidget;

// The widget of a list box, drop-down list, tree view or node: keeps the item states by item
// element, the selection it was last given, the column pushes and the item size. The items
// registered with it are unlinked when it goes.
class TestListWidget : public RecordingWidget, public UIWidgetListInterface {
public:
    explicit TestListWidget(ElementBase& element) : RecordingWidget(element) {}
    ~TestListWidget() override;
    static UIWidget* newWidget(ElementBase& element, void* hostObject);

    void* getInterface(int id) override;
    void getItemSize(unsigned& width, unsigned& height) const override;
    void setItemSize(unsigned width, unsigned height) override;
    bool getSelectedItems(QvCore::TISimpleArray<QvCore::LiveObject>& items) const override;
    bool setSelectedItems(const QvCore::TISimpleArray<QvCore::LiveObject>& items) override;
    void setColumnTitle(unsigned column, const QvCore::String& title) override;
    void setColumnWidth(unsigned column, unsigned width) override;
    void setColumnVisible(unsigned column, bool visible) override;
    void revealItem(const UIWidget& itemWidget) override { revealed.push_back(&itemWidget); }
    void itemAdded(UIWidget& itemWidget, int index) override;
    void itemRemoved(UIWidget& itemWidget, bool removedByScript) override;
    bool itemGetChecked(ElementBase& item) const override { return stateOf(checked, item); }
    void itemSetChecked(ElementBase& item, bool value) override { checked[&item] = value; }
    bool itemGetExpanded(ElementBase& item) const override { return stateOf(expanded, item); }
    void itemSetExpanded(ElementBase& item, bool value) override { expanded[&item] = value; }
    bool itemGetSelected(ElementBase& item) const override;
    void itemInvalidate(ElementBase& item) override { invalidated.push_back(&item); }

    void link(TestListItemWidget& item) { mLinked.push_back(&item); }
    void unlink(TestListItemWidget& item);

    unsigned itemWidth = 0, itemHeight = 0;
    int setItemSizeCalls = 0;
    bool multiSelect = false;
    bool answerChanged = true; // what setSelectedItems answers
    std::vector<QvCore::LiveObject*> selected;
    std::vector<std::vector<QvCore::LiveObject*>> selectionCalls;
    std::vector<std::string> columnPushes; // "title 0 A", "width 1 100", "visible 0 0"
    std::vector<const UIWidget*> revealed;
    std::vector<ElementBase*> invalidated;
    std::vector<int> addedAt;
    std::vector<bool> removedFlags;
    std::map<ElementBase*, bool> checked, expanded;

private:
    static bool stateOf(const std::map<ElementBase*, bool>& states, ElementBase& item);
    std::vector<TestListItemWidget*> mLinked;
};

// The widget of one item: joins its list's widget when made, at the item's place among the
// list's children (the end while it is not among them yet), and leaves it when deleted.
class TestListItemWidget : public RecordingWidget, public UIWidgetListItemInterface {
public:
    explicit TestListItemWidget(ElementBase& element);
    ~TestListItemWidget() override;
    static UIWidget* newWidget(ElementBase& element, void* hostObject);

    void* getInterface(int id) override;
    void subItemSetText(ElementBase& subItem, const QvCore::String& text) override;
    void subItemSetImage(ElementBase& subItem, const UIImage& image) override;

    void unlinkList() { mList = nullptr; }

    std::vector<std::string> subItemTexts;
    int subItemImages = 0;

private:
    TestListWidget* mList = nullptr;
};

} // namespace Trelis
