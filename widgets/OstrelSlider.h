// OstrelSlider.h: the platform widget of the slider: a host slider holding the element's value
// and limits, whose moves by the user become "onChanging" and "onChange".
#pragma once

#include "moxui/controls/UI_Slider.h"
#include "widgets/OstrelSliderCommons.h"

namespace Trelis {

// Owned by its element like every widget.
class OstrelSlider : public OstrelSliderCommons<moxui::controls::UI_Slider> {
public:
    // A host slider cannot be wrapped: a host object is refused with -33.
    static UIWidget* newWidget(ElementBase& element, void* hostObject);

    explicit OstrelSlider(QvCore::LiveObject& element);

    // ---- UIWidget ----
    void getPreferredSize(unsigned& width, unsigned& height) override;
    // The host keeps the value within the limits; a NaN value is set as 0.
    void getValueAndLimits(double& value, double& minimum, double& maximum) override;
    void setValueAndLimits(double value, double minimum, double maximum) override;

private:
};

} // namespace Trelis
