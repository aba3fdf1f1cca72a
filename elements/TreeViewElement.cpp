// TreeViewElement.cpp: the tree view: construction with the shared tree components, and its
// items made as nodes.
#include "elements/TreeViewElement.h"

#include "elements/GeometryProperties.h"
#include "elements/ListKindNames.h"
#include "elements/TreeViewProperties.h"
#include "model/ComponentProperties.h"
#include "model/ControlProperties.h"
#include "model/DisplayProperties.h"
#include "model/ListNodeProperties.h"
#include "model/SharedComponentSet.h"

namespace Trelis {

namespace {

SharedComponentSet<ComponentProperties, GeometryProperties, DisplayProperties, ControlProperties,
                   TreeViewProperties, ListNodeProperties>
    sComponents;

} // namespace

int TreeViewElement::sInstances = 0;

// ---- Construction ----

TreeViewElement::TreeViewElement(WidgetCreator creator)
    : ListElementBase(kWzTreeViewClassName, kTreeViewElement, kAttributes, creator) {
    attachSharedComponents();
    registerPrototype(kTreeViewElement);
}

TreeViewElement::TreeViewElement(ElementBase* parent, const QvCore::String& type)
    : ListElementBase(kWzTreeViewClassName, type, kAttributes, parent) {
    attachSharedComponents();
}

TreeViewElement::~TreeViewElement() {
    logTrace("Begin destruction");
    sComponents.detachFrom(*this);
    sComponents.release();
    --sInstances;
}

void TreeViewElement::attachSharedComponents() {
    ++sInstances;
    if (sComponents.acquire()) sComponents.initializeAll(*this);
    sComponents.attachTo(*this);
}

ElementBase* TreeViewElement::newElement(ElementBase* parent, const QvCore::String& type,
                                         const QvCore::Array& arguments) {
    return readListArguments(new TreeViewElement(parent, type), arguments);
}

void* TreeViewElement::getAs(std::uint32_t id) {
    return id == kKindID ? this : ElementBase::getAs(id);
}

const void* TreeViewElement::getAs(std::uint32_t id) const {
    return id == kKindID ? this : ElementBase::getAs(id);
}

// ---- Items ----

void TreeViewElement::applyListCreationProperties() {
    addCreationItems(0); // a tree has no creation flag for its items
}

const char* TreeViewElement::getItemTypeFor(const QvCore::Variant&) const {
    return kListNodeItemElement;
}

} // namespace Trelis
