// OstrelSlider.cpp: the slider adapter (creation, size, value and limits, change reports).
#include "widgets/OstrelSlider.h"

#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"

#include <boost/make_shared.hpp>

#include <cmath>

namespace Trelis {

namespace {

constexpr unsigned kPreferredWidth = 100;
constexpr unsigned kPreferredHeight = 17;
constexpr int kHorizontal = 2;
// Both steps are fixed amounts, not scaled to the limits: with limits of 0 to 10, a page is larger
// than the whole range.
constexpr double kLineSize = 1.0;
constexpr double kPageSize = 20.0;

} // namespace

// ---- Creation ----

UIWidget* OstrelSlider::newWidget(ElementBase& element, void* hostObject) {
    if (hostObject) throw RuntimeError(kErrNoPlatformObject);
    return new OstrelSlider(element);
}

OstrelSlider::OstrelSlider(QvCore::LiveObject& element) : OstrelSliderCommons(element) {
    mControl = new moxui::controls::UI_Slider(kHorizontal, false);
    attachControl(true);
    // Needs mControl to be set, because it dereferences the control to register the change
    // functions.
    installValueFunctions();
    mControl->SetLineSize(kLineSize);
    mControl->SetPageSize(kPageSize);
}

// ---- UIWidget ----

void OstrelSlider::getPreferredSize(unsigned& width, unsigned& height) {
    width = kPreferredWidth;
    height = kPreferredHeight;
}

void OstrelSlider::getValueAndLimits(double& value, double& minimum, double& maximum) {
    value = mControl->GetValue();
    minimum = mControl->GetExtent().first;
    maximum = mControl->GetExtent().second;
}

void OstrelSlider::setValueAndLimits(double value, double minimum, double maximum) {
    // The limits must precede the value, which the host holds within them: going from 0..1 to
    // 0..5, a value of 3 set first would end as 1.
    mControl->SetExtent({minimum, maximum});
    // Only the value is guarded against NaN; the limits are handed over as given.
    mControl->SetValue(std::isnan(value) ? 0 : value);
}

} // namespace Trelis
