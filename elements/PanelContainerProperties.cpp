// PanelContainerProperties.cpp: a child added to a panel is handed to the panel.
#include "elements/PanelContainerProperties.h"

#include "elements/PanelElement.h"

namespace Trelis {

void PanelContainerProperties::addChild(ElementBase& container, ElementBase* child) {
    ContainerProperties::addChild(container, child);
    if (auto* panel = static_cast<PanelElement*>(container.getAs(PanelElement::kKindID)))
        panel->childAdded(*child);
}

} // namespace Trelis
