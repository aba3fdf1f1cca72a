// OstrelSlider.h: the platform widget of the slider: a host slider holding the element's value
// and limits, whose moves by the user become "onChanging" and "onChange".
#pragma once

#include "moxui/controls/UI_Slider.h"
#include "widgets/OstrelWidgetCommons.h"

#include <memory>

namespace Trelis {

// Owned by its element like every widget. The host change functions reach it through a shared
// slot that the destructor empties.
class OstrelSlider : public OstrelWidgetCommons<moxui::controls::UI_Slider> {
public:
    // A host slider cannot be wrapped: a host object is refused with -33.
    static UIWidget* newWidget(ElementBase& element, void* hostObject);

    explicit OstrelSlider(QvCore::LiveObject& element);
    ~OstrelSlider() override;

    // ---- UIWidget ----
    void getPreferredSize(unsigned& width, unsigned& height) override;
    // The host keeps the value within the limits; a NaN value is set as 0.
    void getValueAndLimits(double& value, double& minimum, double& maximum) override;
    void setValueAndLimits(double value, double minimum, double maximum) override;
    void doNotifyWithDetails(const QvCore::String& eventName,
                             const QvCore::Array& details) override;

    // A committed change: the element takes the value, then hears "onChange".
    void onValueChanged();
    // A move while the user drags: "onChanging" only when the element's value changed.
    void onValueChanging();

private:
    std::shared_ptr<OstrelSlider*> mSliderSelf;
};

} // namespace Trelis
