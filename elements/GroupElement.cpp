// GroupElement.cpp: the group element: construction with its shared components.
#include "elements/GroupElement.h"

#include "elements/ContainerProperties.h"
#include "elements/GeometryProperties.h"
#include "elements/PanelElement.h"
#include "model/ChildnameProperties.h"
#include "model/ComponentProperties.h"
#include "model/DisplayProperties.h"
#include "model/SharedComponent.h"

namespace Trelis {

namespace {

// The components every group carries, one instance each for all groups.
SharedComponent<ComponentProperties> sComponent;
SharedComponent<ContainerProperties> sContainer;
SharedComponent<DisplayProperties> sDisplay;
SharedComponent<GeometryProperties> sGeometry;

} // namespace

int GroupElement::sInstances = 0;

// ---- Construction ----

GroupElement::GroupElement(WidgetCreator creator)
    : ElementBase(kWzGroupClassName, "group", "", kAttributes, nullptr, nullptr, creator) {
    ++sInstances;
    attachSharedComponents();
    registerClass(kWzGroupClassName, this);
    registerType("group", kWzGroupClassName, nullptr, nullptr);
}

GroupElement::GroupElement(ElementBase* parent, const QvCore::String& type,
                           const QvCore::Array& arguments)
    : ElementBase(kWzGroupClassName, type, "", kAttributes, parent) {
    ++sInstances;
    attachSharedComponents();
    if (putCreationPropertiesArgument(0, arguments)) applyCreationProperties();
}

GroupElement::~GroupElement() {
    logTrace("Begin destruction");
    detachSharedComponents();
    --sInstances;
}

void GroupElement::attachSharedComponents() {
    const bool first = sComponent.getInstanceCount() == 0;
    ComponentProperties* component = sComponent.acquire();
    ContainerProperties* container = sContainer.acquire();
    DisplayProperties* display = sDisplay.acquire();
    GeometryProperties* geometry = sGeometry.acquire();
    if (first) {
        component->initialize(*this);
        display->initialize(*this);
        geometry->initialize(*this);
    }
    mChildNames = new ChildnameProperties();
    addComponent(mChildNames);
    mChildNames->initialize(*this);
    addComponent(component);
    addComponent(container);
    container->initialize(*this); // each group gets its own layout object, once it can take it
    addComponent(geometry);
    addComponent(display);
}

void GroupElement::detachSharedComponents() {
    removeComponent(mChildNames);
    mChildNames->release();
    mChildNames = nullptr;
    removeComponent(sComponent.get());
    removeComponent(sContainer.get());
    removeComponent(sGeometry.get());
    removeComponent(sDisplay.get());
    sComponent.release();
    sContainer.release();
    sDisplay.release();
    sGeometry.release();
}

void* GroupElement::getAs(std::uint32_t id) {
    return id == kKindID ? this : ElementBase::getAs(id);
}

const void* GroupElement::getAs(std::uint32_t id) const {
    return id == kKindID ? this : ElementBase::getAs(id);
}

ElementBase* GroupElement::newElement(ElementBase* parent, const QvCore::String& type,
                                      const QvCore::Array& arguments) {
    return new GroupElement(parent, type, arguments);
}

} // namespace Trelis
