// ListBoxColumns.cpp: the column arrays, their pushes to the list widget, and the columns object.
#include "elements/ListBoxColumns.h"

#include "model/ElementBase.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/UIWidget.h"
#include "model/UIWidgetListInterface.h"
#include "qvcore/ErrorCodes.h"

#include <algorithm>

namespace Trelis {

// ---- Column arrays ----

ListBoxColumnArray::ListBoxColumnArray(ElementBase& listBox, int columnCount,
                                       const QvCore::Variant& initial)
    : mListBox(&listBox) {
    for (int i = 0; i < columnCount; ++i)
        getArray().append(initial);
    listenTo(listBox);
}

int ListBoxColumnArray::putLength(std::uint32_t, QvCore::Error*) {
    return 0;
}

int ListBoxColumnArray::putByIndex(std::uint32_t index, const QvCore::Variant& value,
                                   QvCore::Error* error) {
    if (index >= getLength()) return QvCore::kErrNotHandled;
    if (const int code = QvCore::LiveArray::putByIndex(index, value, error)) return code;
    UIWidget* widget = mListBox ? mListBox->getWidget() : nullptr;
    auto* list =
        widget ? static_cast<UIWidgetListInterface*>(widget->getInterface(UIWidget::kListInterface))
               : nullptr;
    // A list widget without columns keeps the value only here; the write still succeeds.
    if (list) catchAtBoundary(nullptr, [&] { pushToList(*list, index, value); });
    return 0;
}

bool ListBoxColumnArray::notify(QvCore::DataMessage& message) {
    const bool fromListBox =
        mListBox && message.getSender() == static_cast<QvCore::Broadcaster*>(mListBox);
    if (fromListBox && (message.getID() == kMsgInvalidated || message.getID() == kMsgDeleted)) {
        stopListening(*mListBox);
        mListBox = nullptr;
    }
    return QvCore::LiveArray::notify(message);
}

ListBoxColTitles::ListBoxColTitles(ElementBase& listBox, int columnCount)
    : ListBoxColumnArray(listBox, columnCount, QvCore::Variant(QvCore::String())) {}

void ListBoxColTitles::pushToList(UIWidgetListInterface& list, unsigned column,
                                  const QvCore::Variant& value) {
    list.setColumnTitle(column, value.toString());
}

ListBoxColPreferredWidths::ListBoxColPreferredWidths(ElementBase& listBox, int columnCount)
    : ListBoxColumnArray(listBox, columnCount, QvCore::Variant()) {}

void ListBoxColPreferredWidths::pushToList(UIWidgetListInterface& list, unsigned column,
                                           const QvCore::Variant& value) {
    if (value.isNumber())
        list.setColumnWidth(column, static_cast<unsigned>(std::max(value.getInteger(), 0)));
}

ListBoxColVisible::ListBoxColVisible(ElementBase& listBox, int columnCount)
    : ListBoxColumnArray(listBox, columnCount, QvCore::Variant()) {}

void ListBoxColVisible::pushToList(UIWidgetListInterface& list, unsigned column,
                                   const QvCore::Variant& value) {
    if (value.isBoolean()) list.setColumnVisible(column, value.getBoolean());
}

// ---- Columns object ----

const QvCore::LivePropertyInfo ListBoxColumns::kRows[] = {
    {"titles", kWzProperty_ColumnTitles, kFlagsReadOnly, "Array"},
    {"preferredWidths", kWzProperty_ColumnPreferredWidths, kFlagsReadOnly, "Array"},
    {"visible", kWzProperty_Visible, kFlagsReadOnly, "Array"},
    {}, // end of table
};

ListBoxColumns::ListBoxColumns(ElementBase& listBox, int columnCount)
    : PropertyComponent(QvCore::String()) {
    mTitles.adoptLiveObject(new ListBoxColTitles(listBox, columnCount));
    mPreferredWidths.adoptLiveObject(new ListBoxColPreferredWidths(listBox, columnCount));
    mVisible.adoptLiveObject(new ListBoxColVisible(listBox, columnCount));
}

int ListBoxColumns::get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error) {
    switch (id) {
    case kWzProperty_ColumnTitles: value = mTitles; return 0;
    case kWzProperty_ColumnPreferredWidths: value = mPreferredWidths; return 0;
    case kWzProperty_Visible: value = mVisible; return 0;
    default: return QvCore::LiveObject::get(id, value, error);
    }
}

} // namespace Trelis
