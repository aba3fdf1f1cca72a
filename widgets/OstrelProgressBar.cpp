// OstrelProgressBar.cpp: the progress bar adapter (creation, size, scaled value and limits).
#include "widgets/OstrelProgressBar.h"

#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/RuntimeError.h"

#include <cstdint>

namespace Trelis {

namespace {

constexpr unsigned kPreferredWidth = 100;
constexpr unsigned kPreferredHeight = 17;
// Every range of 1 or more is shown in hundredths.
constexpr double kMinimumScale = 100.0;

// NaN and negative amounts give 0, amounts above the limit the limit.
unsigned clampedUnsigned(double amount, double limit) {
    if (!(amount > 0)) return 0;
    if (amount >= limit) return static_cast<unsigned>(limit);
    return static_cast<unsigned>(amount);
}

// A power of ten that shows short ranges with at least two digits after their last whole one.
double scaleFor(double range) {
    double power = 1.0;
    if (range > 0 && range < 100) {
        for (double x = 100 / range; x > 1; x /= 10)
            power *= 10;
    }
    return power > kMinimumScale ? power : kMinimumScale;
}

} // namespace

// ---- Creation ----

UIWidget* OstrelProgressBar::newWidget(ElementBase& element, void* hostObject) {
    if (hostObject) throw RuntimeError(kErrNoPlatformObject);
    return new OstrelProgressBar(element);
}

OstrelProgressBar::OstrelProgressBar(QvCore::LiveObject& element) : OstrelWidgetCommons(element) {
    mControl = new moxui::controls::UI_ProgressBar();
    attachControl(true);
}

// ---- UIWidget ----

void OstrelProgressBar::getPreferredSize(unsigned& width, unsigned& height) {
    width = kPreferredWidth;
    height = kPreferredHeight;
}

void OstrelProgressBar::setBounds(const QvCore::Rect& bounds) {
    const moxui::ui::RectT<float> old = mControl->UI_GetLocalRectF(false);
    setControlBounds(bounds);
    if (old.width != static_cast<float>(bounds.right - bounds.left) ||
        old.height != static_cast<float>(bounds.bottom - bounds.top))
        mControl->SetProgress(mControl->GetAmount(), mControl->GetTotal());
}

void OstrelProgressBar::getValueAndLimits(double& value, double& minimum, double& maximum) {
    minimum = mMinimum;
    maximum = mControl->GetTotal() / mScale + mMinimum;
    value = mControl->GetAmount() / mScale + mMinimum;
}

void OstrelProgressBar::setValueAndLimits(double value, double minimum, double maximum) {
    const double range = maximum - minimum;
    mMinimum = minimum;
    mScale = scaleFor(range);
    const unsigned total = clampedUnsigned(range * mScale, UINT32_MAX);
    mControl->SetProgress(clampedUnsigned((value - minimum) * mScale, total), total);
}

} // namespace Trelis
