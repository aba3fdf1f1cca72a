// UIWidgetListItemInterface.h: the operations that the widget of one list item offers besides
// UIWidget (index, check mark, open state, selection, sub-item texts and images), by default
// answered by the owning list's interface.
#pragma once

#include "qvcore/String.h"

namespace Trelis {

class ElementBase;
class UIImage;
class UIWidget;
class UIWidgetListInterface;

// A second base of a platform's item widget, which lives as long as that widget. It remembers
// its item element and the widget the item's list had when it was made (an item widget exists
// only while its list has one); it owns neither, nor its delegate. With a delegate, every
// operation from setInvalid on is handed to it; without one, the item-state operations go to
// the list's interface and raise RuntimeError -36 when the list widget has none.
class UIWidgetListItemInterface {
public:
    explicit UIWidgetListItemInterface(ElementBase& item);
    virtual ~UIWidgetListItemInterface() = default;
    UIWidgetListItemInterface(const UIWidgetListItemInterface&) = delete; // one per item widget
    UIWidgetListItemInterface& operator=(const UIWidgetListItemInterface&) = delete;

    // ---- Delegation ----
    // The delegate becomes the widget's list-item interface, or null when it has none.
    virtual void initListItemInterfaceDelegation(const UIWidget& widget);
    virtual UIWidgetListItemInterface* getDelegateListItemInterface() const { return mDelegate; }
    virtual UIWidgetListItemInterface& delegateToListItemInterface() const { return *mDelegate; }

    // ---- Item state ----
    // Redraws the item's row.
    virtual void setInvalid();
    // The item's position in its list, -1 until its list widget gives it one.
    virtual int getIndex() const;
    virtual void setIndex(int index);
    virtual bool getChecked() const;
    virtual void setChecked(bool checked);
    virtual bool getExpanded() const;
    virtual void setExpanded(bool expanded);
    virtual bool getSelected() const;
    virtual void setSelected(bool selected);
    // A sub-item's image or text changed; the base only redraws the item.
    virtual void subItemSetImage(ElementBase& subItem, const UIImage& image);
    virtual void subItemSetText(ElementBase& subItem, const QvCore::String& text);

private:
    // The list interface of the list widget, or RuntimeError -36.
    UIWidgetListInterface& list() const;

    ElementBase& mItem;
    UIWidget* mListWidget;
    UIWidgetListItemInterface* mDelegate = nullptr;
    int mIndex = -1;
};

} // namespace Trelis
