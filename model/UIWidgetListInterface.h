// UIWidgetListInterface.h: the list-only operations that the widget of a list box, drop-down
// list, tree view or node offers besides UIWidget (item widgets, item size, selection, columns,
// item state).
#pragma once

#include "qvcore/Forward.h"
#include "qvcore/SimpleArray.h"
#include "qvcore/String.h"

namespace Trelis {

class ElementBase;
class UIImage;
class UIWidget;
class UIWidgetGState;

// A second base of a platform's list widget, which lives as long as that widget. It keeps the
// widgets of the list's items in the order they joined, without owning them; an item widget
// leaves through removeItem before it goes. Item arguments are the item elements. Sizes are in
// widget coordinates. Operations that only a platform list can answer raise RuntimeError -36.
class UIWidgetListInterface {
public:
    UIWidgetListInterface() = default;
    virtual ~UIWidgetListInterface() = default;
    UIWidgetListInterface(const UIWidgetListInterface&) = delete; // one per list widget
    UIWidgetListInterface& operator=(const UIWidgetListInterface&) = delete;

    // ---- Item size, selection and columns (the platform's) ----
    virtual void getItemSize(unsigned& width, unsigned& height) const;
    virtual void setItemSize(unsigned width, unsigned height);
    // Appends the selected item elements; answers whether several may be selected.
    virtual bool getSelectedItems(QvCore::TISimpleArray<QvCore::LiveObject>& items) const;
    // Makes exactly the given items selected (none: all deselected); answers whether the
    // widget's selection changed.
    virtual bool setSelectedItems(const QvCore::TISimpleArray<QvCore::LiveObject>& items);
    virtual void setColumnTitle(unsigned column, const QvCore::String& title);
    virtual void setColumnWidth(unsigned column, unsigned width);
    virtual void setColumnVisible(unsigned column, bool visible);
    virtual UIWidgetGState* newItemGState(UIWidget& itemWidget);

    // ---- Item widgets ----
    virtual int length() const { return mItemWidgets.length(); }
    virtual UIWidget* getChild(int index) const;
    // Registers the widget of an item that joins at index; the items at or past it move up
    // one. The new widget's own index is set by its caller.
    virtual void addItem(UIWidget& itemWidget, int index);
    // Takes the widget out; the items after it move down one. A widget that is not registered
    // changes nothing.
    virtual void removeItem(UIWidget& itemWidget, bool removedByScript);
    // Every registered item's element releases its widget, the last first.
    virtual void removeAllItems();
    virtual void revealItem(const UIWidget& itemWidget);
    virtual void itemAdded(UIWidget& /*itemWidget*/, int /*index*/) {}
    virtual void itemRemoved(UIWidget& /*itemWidget*/, bool /*removedByScript*/) {}

    // ---- Item state (the platform's, except the enabled state) ----
    virtual void itemGetPreferredSize(ElementBase& item, unsigned& width, unsigned& height) const;
    virtual bool itemGetChecked(ElementBase& item) const;
    virtual void itemSetChecked(ElementBase& item, bool checked);
    virtual bool itemGetExpanded(ElementBase& item) const;
    virtual void itemSetExpanded(ElementBase& item, bool expanded);
    virtual void itemSetImage(ElementBase& item, const UIImage& image);
    virtual bool itemGetSelected(ElementBase& item) const;
    virtual void itemSetSelected(ElementBase& item, bool selected);
    virtual QvCore::String itemGetText(ElementBase& item);
    virtual void itemSetText(ElementBase& item, const QvCore::String& text);
    // The item's `enabled`; true while it is undefined.
    virtual bool itemGetEnabled(ElementBase& item) const;
    virtual void itemSetEnabled(ElementBase& item, bool enabled);
    virtual void itemInvalidate(ElementBase& item);

private:
    // The list-item index of a registered widget, -1 when it has no list-item interface.
    static int indexOf(UIWidget& itemWidget);
    // Every registered widget other than except whose index is at or past from moves by delta.
    void shiftIndexes(int from, int delta, const UIWidget* except);

    QvCore::TISimpleArray<UIWidget> mItemWidgets; // not owned
};

} // namespace Trelis
