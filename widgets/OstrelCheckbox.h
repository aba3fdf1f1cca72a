// OstrelCheckbox.h: the platform widget of the check box: a host check box whose value is the
// element's boolean value, with clicks reported as "onClick".
#pragma once

#include "moxui/controls/UI_Checkbox.h"
#include "widgets/OstrelButtonCommons.h"

#include <memory>

namespace Trelis {

// Owned by its element like every widget. The host change function reaches it through a shared
// slot that the destructor empties.
class OstrelCheckbox : public OstrelButtonCommons<moxui::controls::UI_Checkbox> {
public:
    // A host check box cannot be wrapped: a host object is refused with -33.
    static UIWidget* newWidget(ElementBase& element, void* hostObject);

    explicit OstrelCheckbox(QvCore::LiveObject& element);
    ~OstrelCheckbox() override;

    // ---- UIWidget ----
    // The text's measure with room for the box.
    void getPreferredSize(unsigned& width, unsigned& height) override;
    // On only for the host value 1; a mixed box reads as off.
    bool getState() override;
    void setState(bool state) override;
    // "onClick" toggles the box as a click of the user does.
    void doNotifyWithDetails(const QvCore::String& eventName,
                             const QvCore::Array& details) override;

    // ---- IFrameWidget ----
    // The text's colour for the state, through the host's default text colour ids.
    void applyForegroundColor(Color color, bool enabled) override;

    // The host box has toggled: the element takes the value, then hears "onClick".
    void onControlChanged();

private:
    std::shared_ptr<OstrelCheckbox*> mBoxSelf;
};

} // namespace Trelis
