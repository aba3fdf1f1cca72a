// ListItemSubItem.cpp: construction and destruction of sub-items with their shared components.
#include "elements/ListItemSubItem.h"

#include "elements/ListItemElement.h"
#include "elements/SubItemImageProperties.h"
#include "model/SharedComponentSet.h"
#include "model/SubItemProperties.h"
#include "model/SubItemTextProperties.h"

namespace Trelis {

namespace {

// Ties one shared set of property components to the number of living sub-items: each constructor
// acquires and attaches the set, and each destructor detaches and releases it.
SharedComponentSet<SubItemProperties, SubItemTextProperties, SubItemImageProperties> sComponents;

} // namespace

int ListItemSubItem::sInstances = 0;

ListItemSubItem::ListItemSubItem(ListItemElement& item, int index)
    : ElementBase(QvCore::String(), QvCore::String(), QvCore::String(),
                  ListItemElement::kAttributes, &item),
      mIndex(index) {
    ++sInstances;
    // Defaults are set only when acquire reports a new set; later sub-items just attach.
    if (sComponents.acquire()) sComponents.initializeAll(*this);
    sComponents.attachTo(*this);
}

ListItemSubItem::~ListItemSubItem() {
    forgetParent();
    // Detaching precedes the release, which may destroy the components.
    sComponents.detachFrom(*this);
    sComponents.release();
    --sInstances;
}

} // namespace Trelis
