// OstrelProgressBar.h: the platform widget of the progress bar: a host progress bar showing the
// element's value between its limits as a scaled amount of a scaled total.
#pragma once

#include "moxui/controls/UI_ProgressBar.h"
#include "widgets/OstrelWidgetCommons.h"

namespace Trelis {

// Owned by its element like every widget.
class OstrelProgressBar : public OstrelWidgetCommons<moxui::controls::UI_ProgressBar> {
public:
    // A host progress bar cannot be wrapped: a host object is refused with -33.
    static UIWidget* newWidget(ElementBase& element, void* hostObject);

    explicit OstrelProgressBar(QvCore::LiveObject& element);

    // ---- UIWidget ----
    void getPreferredSize(unsigned& width, unsigned& height) override;
    // The bar redraws when its size changed.
    void setBounds(const QvCore::Rect& bounds) override;
    // Read back quantised to 1 / scale.
    void getValueAndLimits(double& value, double& minimum, double& maximum) override;
    // Also while disabled, so that the element's value and the bar never disagree. A value
    // outside the limits shows as an empty or a full bar.
    void setValueAndLimits(double value, double minimum, double maximum) override;

private:
    double mMinimum = 0;
    double mScale = 1.0;
};

} // namespace Trelis
