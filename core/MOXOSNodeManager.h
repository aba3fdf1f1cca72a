// MOXOSNodeManager.h: the node manager the toolkit gives the host framework when it sets the
// framework up itself.
#pragma once

#include "moxui/ui/UI_NodeManager.h"

namespace moxtrelis {

// Owned by the host-framework set-up; while it exists it is the framework's node manager.
class MOXOSNodeManager : public moxui::ui::OS_NodeManager {
public:
    MOXOSNodeManager() = default;
    ~MOXOSNodeManager() override = default;
};

} // namespace moxtrelis
