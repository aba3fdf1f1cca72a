// TestListWidgets.cpp: the recording list and list-item widgets.
#include "support/TestListWidgets.h"

#include "model/ElementBase.h"
#include "model/ListNodeProperties.h"
#include "model/RuntimeError.h"

#include <algorithm>

namespace Trelis {

// ---- TestListWidget ----

TestListWidget::~TestListWidget() {
    // Items can outlive the list. Clearing their pointer makes their destructors return early
    // instead of calling unlink on a destroyed widget. unlinkList leaves mLinked alone, so the
    // loop may run over it directly.
    for (TestListItemWidget* item : mLinked)
        item->unlinkList();
}

UIWidget* TestListWidget::newWidget(ElementBase& element, void* hostObject) {
    if (hostObject) throw RuntimeError(-33);
    return new TestListWidget(element);
}

void* TestListWidget::getInterface(int id) {
    // The cast matters because the class has two bases: a void pointer made straight from this
    // would not carry the address of the list interface part.
    return id == kListInterface ? static_cast<UIWidgetListInterface*>(this) : nullptr;
}

void TestListWidget::getPreferredSize(unsigned& width, unsigned& height) {
    width = preferredWidth;
    height = preferredHeight;
}

void TestListWidget::getFrameSize(unsigned width, unsigned height, unsigned& outWidth,
                                  unsigned& outHeight) {
    outWidth = width + frameWidth;
    outHeight = height + frameHeight;
}

void TestListWidget::getItemSize(unsigned& width, unsigned& height) const {
    width = itemWidth;
    height = itemHeight;
}

void TestListWidget::setItemSize(unsigned width, unsigned height) {
    itemWidth = width;
    itemHeight = height;
    ++setItemSizeCalls;
}

bool TestListWidget::getSelectedItems(QvCore::TISimpleArray<QvCore::LiveObject>& items) const {
    // Appends to what the caller passed in without clearing it. The result tells whether the list
    // is multi-select, not whether something is selected.
    for (QvCore::LiveObject* item : selected)
        items.append(item);
    return multiSelect;
}

bool TestListWidget::setSelectedItems(const QvCore::TISimpleArray<QvCore::LiveObject>& items) {
    // Replaces the whole selection, then keeps a copy of it for each call. The answer is whatever
    // the test put in answerChanged, even when the selection stays the same.
    selected.assign(items.begin(), items.end());
    selectionCalls.push_back(selected);
    return answerChanged;
}

void TestListWidget::setColumnTitle(unsigned column, const QvCore::String& title) {
    columnPushes.push_back("title " + std::to_string(column) + " " + title.toUTF8());
}

void TestListWidget::setColumnWidth(unsigned column, unsigned width) {
    columnPushes.push_back("width " + std::to_string(column) + " " + std::to_string(width));
}

void TestListWidget::setColumnVisible(unsigned column, bool visible) {
    columnPushes.push_back("visible " + std::to_string(column) + " " + std::to_string(visible));
}

void TestListWidget::itemAdded(UIWidget&, int index) {
    addedAt.push_back(index);
}

void TestListWidget::itemRemoved(UIWidget&, bool removedByScript) {
    removedFlags.push_back(removedByScript);
}

bool TestListWidget::itemGetSelected(ElementBase& item) const {
    return std::find(selected.begin(), selected.end(), &item) != selected.end();
}

void TestListWidget::unlink(TestListItemWidget& item) {
    // Removing an item that is not linked changes nothing.
    mLinked.erase(std::remove(mLinked.begin(), mLinked.end(), &item), mLinked.end());
}

bool TestListWidget::stateOf(const std::map<ElementBase*, bool>& states, ElementBase& item) {
    // Looks up without inserting, so asking about an item adds no entry; one whose state was never
    // set answers false.
    const auto found = states.find(&item);
    return found != states.end() && found->second;
}

// ---- TestListItemWidget ----

TestListItemWidget::TestListItemWidget(ElementBase& element)
    : ListRecordingWidget(element), UIWidgetListItemInterface(element) {
    ElementBase* parent = element.getParent();
    // Climbs past ancestors whose widget is missing or of another kind, such as nodes, until a
    // list widget turns up. An item two nodes deep thus still finds its tree's widget.
    for (ElementBase* owner = parent; owner && !mList; owner = owner->getParent())
        mList = dynamic_cast<TestListWidget*>(owner->getWidget());
    if (!mList) return;
    // Links items at every depth, rows or not, so that the list's destructor can reach each one
    // holding a pointer to it.
    mList->link(*this);
    if (parent->getWidget() != mList) return; // below a node: the tree's widget keeps no row
    mRegistered = true;
    // An element already third among the children gets index 2; one not yet among them goes to the
    // end, so index 3 when the list has three rows.
    const int place = parent->getChildren().indexOf(&element);
    const int index = place >= 0 ? place : mList->length();
    setIndex(index);
    mList->addItem(*this, index);
}

TestListItemWidget::~TestListItemWidget() {
    // Null when no list was found at construction or when the list went first; either way there is
    // nothing to leave.
    if (!mList) return;
    mList->unlink(*this);
    // Only rows were given to addItem, so items below a node must skip this.
    if (mRegistered) mList->removeItem(*this, false);
}

UIWidget* TestListItemWidget::newWidget(ElementBase& element, void* hostObject) {
    if (hostObject) throw RuntimeError(-33);
    return new TestListItemWidget(element);
}

void* TestListItemWidget::getInterface(int id) {
    if (id == kListItemInterface) return static_cast<UIWidgetListItemInterface*>(this);
    // A node's widget answers for its items through the tree's widget.
    const bool isNode = getElement().getAttributes() & ListNodeProperties::kAttrHoldsItems;
    // A node outside any list, or one whose list is gone, falls through to null.
    if (id == kListInterface && isNode && mList) return static_cast<UIWidgetListInterface*>(mList);
    return nullptr;
}

void TestListItemWidget::subItemSetText(ElementBase&, const QvCore::String& text) {
    subItemTexts.push_back(text.toUTF8());
}

void TestListItemWidget::subItemSetImage(ElementBase&, const UIImage&) {
    ++subItemImages;
}

} // namespace Trelis
