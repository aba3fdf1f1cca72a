// ListBoxColumns.h: the columns object of a list box (`columns`) and its three arrays, through
// which scripts set the titles, preferred widths and visibility of the columns.
#pragma once

#include "model/PropertyComponent.h"
#include "qvcore/LiveArray.h"
#include "qvcore/LiveObject.h"

#include <cstdint>

namespace Trelis {

class ElementBase;
class UIWidgetListInterface;

// One column setting per column, with the length fixed at the column count. A value written is
// stored; when it has the array's type and the list box has a list widget, it is shown there at
// once. Counted by the script runtime: held by its columns object and by scripts. It remembers
// its list box without holding it and forgets it when the list box goes.
class ListBoxColumnArray : public QvCore::LiveArray {
public:
    ~ListBoxColumnArray() override = default;

    // The length stays as it is; writing it is accepted.
    int putLength(std::uint32_t length, QvCore::Error* error) override;
    // Past the end: 2, nothing stored.
    int putByIndex(std::uint32_t index, const QvCore::Variant& value,
                   QvCore::Error* error) override;
    bool notify(QvCore::DataMessage& message) override;

protected:
    ListBoxColumnArray(ElementBase& listBox, int columnCount, const QvCore::Variant& initial);
    // Shows a value of the array's type in the list widget; other values are not shown.
    virtual void pushToList(UIWidgetListInterface& list, unsigned column,
                            const QvCore::Variant& value) = 0;

private:
    ElementBase* mListBox; // cleared when the list box goes
};

// Titles, shown as texts (empty at first).
class ListBoxColTitles : public ListBoxColumnArray {
public:
    ListBoxColTitles(ElementBase& listBox, int columnCount);

protected:
    void pushToList(UIWidgetListInterface& list, unsigned column,
                    const QvCore::Variant& value) override;
};

// Preferred widths, shown when they are numbers.
class ListBoxColPreferredWidths : public ListBoxColumnArray {
public:
    ListBoxColPreferredWidths(ElementBase& listBox, int columnCount);

protected:
    void pushToList(UIWidgetListInterface& list, unsigned column,
                    const QvCore::Variant& value) override;
};

// Visibility, shown when it is a boolean.
class ListBoxColVisible : public ListBoxColumnArray {
public:
    ListBoxColVisible(ElementBase& listBox, int columnCount);

protected:
    void pushToList(UIWidgetListInterface& list, unsigned column,
                    const QvCore::Variant& value) override;
};

// The value of a list box's `columns`: `titles`, `preferredWidths` and `visible`, all
// read-only. Counted by the script runtime: held by the list box's stored value and by scripts;
// it holds one reference on each array.
class ListBoxColumns : public PropertyComponent<ListBoxColumns, QvCore::LiveObject> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    ListBoxColumns(ElementBase& listBox, int columnCount);
    ListBoxColumns(const ListBoxColumns&) = delete; // one per list box and column count
    ListBoxColumns& operator=(const ListBoxColumns&) = delete;

    using QvCore::LiveObject::get;
    int get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error = nullptr) override;

private:
    QvCore::Variant mTitles;
    QvCore::Variant mPreferredWidths;
    QvCore::Variant mVisible;
};

} // namespace Trelis
