// PanelContainerProperties.h: the container members of panels: a tabbed panel takes only pages,
// and a child that joins a panel is checked by it.
#pragma once

#include "elements/ContainerProperties.h"

namespace Trelis {

// One instance serves every panel (see ContainerProperties); only panels carry it.
class PanelContainerProperties : public ContainerProperties {
public:
    // The base insertion, then the panel's coordinate check or first selection.
    void addChild(ElementBase& container, ElementBase* child) override;
};

} // namespace Trelis
