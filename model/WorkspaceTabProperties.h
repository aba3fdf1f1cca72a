// WorkspaceTabProperties.h: the members of a tab docked in a workspace: `menu`, `minimized`.
#pragma once

#include "model/PropertyComponent.h"
#include "model/UIElementProperties.h"
#include "qvcore/FourCC.h"

namespace Trelis {

// One instance per workspace tab, owned by the tab's component list while the tab is of that
// kind; the class's manager is shared. The live values belong to the tab's widget.
class WorkspaceTabProperties
    : public PropertyComponent<WorkspaceTabProperties, UIElementProperties> {
public:
    static const QvCore::LivePropertyInfo kRows[];
    // The kind id that menu elements answer getAs with.
    static constexpr std::uint32_t kMenuElementID = 0x4D20202E;

    int put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override;
    void initialize(ElementBase& element) override;
    void getViewProperty(ElementBase& element, std::uint32_t id, QvCore::Variant& value) override;
    bool setViewProperty(ElementBase& element, std::uint32_t id,
                         const QvCore::Variant& value) override;
};

} // namespace Trelis
