// UIWidgetListInterface.cpp: the base behaviour of the list widget interface: the register of
// item widgets and their indexes, the enabled state read from the item, and "not provided" for
// everything only a platform list can do.
#include "model/UIWidgetListInterface.h"

#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/UIWidget.h"
#include "model/UIWidgetListItemInterface.h"

namespace Trelis {

namespace {

// Being noreturn, it lets the methods below that promise a value end without a return statement.
[[noreturn]] void notProvided() {
    throw RuntimeError(kErrNotProvided);
}

// The cast relies on the widget answering this id with a UIWidgetListItemInterface pointer.
// Callers must test for null, the answer of a widget that has no such interface.
UIWidgetListItemInterface* listItemInterfaceOf(UIWidget& widget) {
    return static_cast<UIWidgetListItemInterface*>(
        widget.getInterface(UIWidget::kListItemInterface));
}

} // namespace

// ---- Item size, selection and columns ----

void UIWidgetListInterface::getItemSize(unsigned&, unsigned&) const {
    notProvided();
}
void UIWidgetListInterface::setItemSize(unsigned, unsigned) {
    notProvided();
}
// The bool is never used to report the missing support: callers of the base get the exception, not
// false.
bool UIWidgetListInterface::getSelectedItems(QvCore::TISimpleArray<QvCore::LiveObject>&) const {
    notProvided();
}
bool UIWidgetListInterface::setSelectedItems(const QvCore::TISimpleArray<QvCore::LiveObject>&) {
    notProvided();
}
void UIWidgetListInterface::setColumnTitle(unsigned, const QvCore::String&) {
    notProvided();
}
void UIWidgetListInterface::setColumnWidth(unsigned, unsigned) {
    notProvided();
}
void UIWidgetListInterface::setColumnVisible(unsigned, bool) {
    notProvided();
}
UIWidgetGState* UIWidgetListInterface::newItemGState(UIWidget&) {
    notProvided();
}

// ---- Item widgets ----

UIWidget* UIWidgetListInterface::getChild(int index) const {
    // Counts in the register's own order, where addItem appends at the end. This is not the index
    // an item widget stores, which indexOf reads.
    return index >= 0 && index < mItemWidgets.length() ? mItemWidgets[index] : nullptr;
}

int UIWidgetListInterface::indexOf(UIWidget& itemWidget) {
    const UIWidgetListItemInterface* item = listItemInterfaceOf(itemWidget);
    return item ? item->getIndex() : -1;
}

// Moves the stored indexes only; the register keeps its order. Items with an index below from stay
// as they are, and so do those without an item interface.
void UIWidgetListInterface::shiftIndexes(int from, int delta, const UIWidget* except) {
    for (UIWidget* widget : mItemWidgets) {
        if (widget == except) continue;
        UIWidgetListItemInterface* item = listItemInterfaceOf(*widget);
        if (item && item->getIndex() >= from) item->setIndex(item->getIndex() + delta);
    }
}

void UIWidgetListInterface::addItem(UIWidget& itemWidget, int index) {
    // Makes room before the new widget is registered, so its own index is not shifted. Inserting
    // at 1 among 0, 1, 2 turns 1 and 2 into 2 and 3. An index of -1, or one equal to the length,
    // moves nothing.
    if (index >= 0 && index < mItemWidgets.length()) shiftIndexes(index, 1, nullptr);
    mItemWidgets.append(&itemWidget);
    itemAdded(itemWidget, index);
}

void UIWidgetListInterface::removeItem(UIWidget& itemWidget, bool removedByScript) {
    // A widget that is not registered ends the call here, with no shift and no itemRemoved. The
    // index can still be read afterwards because the item widget stores it: removing index 1 of 0
    // to 3 turns 2 and 3 into 1 and 2.
    if (!mItemWidgets.remove(&itemWidget)) return;
    // An item that never learnt its place leaves the others where they are.
    if (const int index = indexOf(itemWidget); index >= 0) shiftIndexes(index + 1, -1, &itemWidget);
    itemWidget.invalidate();
    itemRemoved(itemWidget, removedByScript);
}

// Goes through the elements and does not itself call removeItem or shorten the register. Walking
// backwards with a fresh length test copes with several leaving at once: if releasing the last of
// three also drops the second, index 1 is skipped and index 0 follows.
void UIWidgetListInterface::removeAllItems() {
    // A platform item widget may leave the register while its element lets it go.
    for (int i = mItemWidgets.length() - 1; i >= 0; --i)
        if (i < mItemWidgets.length()) mItemWidgets[i]->getElement().releaseWidget();
}

void UIWidgetListInterface::revealItem(const UIWidget&) {
    notProvided();
}

// ---- Item state ----

void UIWidgetListInterface::itemGetPreferredSize(ElementBase&, unsigned&, unsigned&) const {
    notProvided();
}
bool UIWidgetListInterface::itemGetChecked(ElementBase&) const {
    notProvided();
}
void UIWidgetListInterface::itemSetChecked(ElementBase&, bool) {
    notProvided();
}
bool UIWidgetListInterface::itemGetExpanded(ElementBase&) const {
    notProvided();
}
void UIWidgetListInterface::itemSetExpanded(ElementBase&, bool) {
    notProvided();
}
void UIWidgetListInterface::itemSetImage(ElementBase&, const UIImage&) {
    notProvided();
}
bool UIWidgetListInterface::itemGetSelected(ElementBase&) const {
    notProvided();
}
void UIWidgetListInterface::itemSetSelected(ElementBase&, bool) {
    notProvided();
}
QvCore::String UIWidgetListInterface::itemGetText(ElementBase&) {
    notProvided();
}
void UIWidgetListInterface::itemSetText(ElementBase&, const QvCore::String&) {
    notProvided();
}

bool UIWidgetListInterface::itemGetEnabled(ElementBase& item) const {
    QvCore::Variant enabled;
    item.get(kWzProperty_Enabled, enabled);
    // An item that has no enabled value counts as enabled; only a defined value that converts to
    // false disables it.
    return enabled.isUndefined() || enabled.toBoolean();
}

// Unlike the getter, the base has no fallback here and does not write the property.
void UIWidgetListInterface::itemSetEnabled(ElementBase&, bool) {
    notProvided();
}
void UIWidgetListInterface::itemInvalidate(ElementBase&) {
    notProvided();
}

} // namespace Trelis
