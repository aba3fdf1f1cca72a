// ListItemSubItem.h: the text and image of one extra column of a list box item.
#pragma once

#include "model/ElementBase.h"

namespace Trelis {

class ListItemElement;

// A counted element held by its item (and by scripts that read it). Its parent is the owning
// item, which does not count it among its children and makes it forget the parent before the
// item goes. The shared components are created by the first sub-item and dropped by the last.
class ListItemSubItem : public ElementBase {
public:
    ListItemSubItem(ListItemElement& item, int index);
    ~ListItemSubItem() override;
    ListItemSubItem(const ListItemSubItem&) = delete; // counted: made by its item
    ListItemSubItem& operator=(const ListItemSubItem&) = delete;

    // Nothing is ever made under a sub-item.
    ElementBase* newElement(ElementBase*, const QvCore::String&, const QvCore::Array&) override {
        return nullptr;
    }

    // 0 for the first extra column (column 1 of the list).
    int getIndex() const { return mIndex; }
    // The owning item is going.
    void detachFromItem() { forgetParent(); }

    static int getInstanceCount() { return sInstances; }

private:
    static int sInstances;
    int mIndex;
};

} // namespace Trelis
