// OwnComponent.h: property components made for one element alone, which the element's component
// list holds; kinds whose components follow their type attach and detach them.
#pragma once

#include "model/ElementBase.h"

namespace Trelis {

// Made, initialised with the element and attached; the component list holds the only reference,
// the answer only names the component.
template <class Component> Component* attachOwnComponent(ElementBase& element) {
    auto* component = new Component();
    component->initialize(element);
    element.addComponent(component);
    component->release();
    return component;
}

// Detached (and so destroyed) when attached; the name is cleared.
template <class Component> void detachOwnComponent(ElementBase& element, Component*& component) {
    if (!component) return;
    element.removeComponent(component);
    component = nullptr;
}

} // namespace Trelis
