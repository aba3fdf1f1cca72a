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

// What lists and items show besides their list state: a text, a title and an image.
class ListRecordingWidget : public RecordingWidget {
public:
    using RecordingWidget::RecordingWidget;
    QvCore::String getText() override { return text; }
    void setText(const QvCore::String& value) override { text = value; }
    QvCore::String getTitle() override { return title; }
    void setTitle(const QvCore::String& value) override { title = value; }
    QvCore::String getTextJustify() override { return justify; }
    void setTextJustify(const QvCore::String& value) override { justify = value; }
    void setTitleLayout(QvCore::LiveObject&) override {}
    void setImage(UIImage*) override { ++images; }
    void show(bool value) override { visible = value; }

    QvCore::String text, title, justify;
    int images = 0;
};

// The widget of a list box, drop-down list, tree view or node: keeps the item states by item
// element, the selection it was last given, the column pushes, the item size and the
// notifications it was told to send; its own preferred size and frame are set by a test. The
// items registered with it are unlinked when it goes.
class TestListWidget : public ListRecordingWidget, public UIWidgetListInterface {
public:
    explicit TestListWidget(ElementBase& element) : ListRecordingWidget(element) {}
    ~TestListWidget() override;
    static UIWidget* newWidget(ElementBase& element, void* hostObject);

    void* getInterface(int id) override;
    void getPreferredSize(unsigned& width, unsigned& height) override;
    void getFrameSize(unsigned width, unsigned height, unsigned& frameWidth,
                      unsigned& frameHeight) override;
    void doNotifyWithDetails(const QvCore::String& name, const QvCore::Array&) override {
        notified.push_back(name.toUTF8());
    }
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

    unsigned preferredWidth = 120, preferredHeight = 22; // the widget's own
    unsigned frameWidth = 0, frameHeight = 0;            // added around any size
    std::vector<std::string> notified;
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

// The widget of one item, with a preferred size a test sets. The widget of an item of the list
// joins the list's widget when made, at the item's place among the list's children (the end
// while it is not among them yet), and leaves it when deleted. A node's widget answers the list
// interface of its tree's widget, which keeps the states of the items below it too.
class TestListItemWidget : public ListRecordingWidget, public UIWidgetListItemInterface {
public:
    explicit TestListItemWidget(ElementBase& element);
    ~TestListItemWidget() override;
    static UIWidget* newWidget(ElementBase& element, void* hostObject);

    void* getInterface(int id) override;
    void getPreferredSize(unsigned& width, unsigned& height) override {
        width = preferredWidth;
        height = preferredHeight;
    }
    void subItemSetText(ElementBase& subItem, const QvCore::String& text) override;
    void subItemSetImage(ElementBase& subItem, const UIImage& image) override;

    void unlinkList() { mList = nullptr; }

    unsigned preferredWidth = 80, preferredHeight = 20;
    std::vector<std::string> subItemTexts;
    int subItemImages = 0;

private:
    TestListWidget* mList = nullptr; // the widget of the list the item is in, at any depth
    bool mRegistered = false;        // a row of mList
};

} // namespace Trelis
