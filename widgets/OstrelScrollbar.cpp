// OstrelScrollbar.cpp: the scroll bar adapter (creation, orientation, steps, value and limits,
// change reports).
#include "widgets/OstrelScrollbar.h"

#include "layout/GeometryValue.h"
#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/LiveObjectRef.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "moxui/ui/UI_Container.h"

#include <boost/make_shared.hpp>

#include <cfloat>
#include <cmath>

namespace Trelis {

namespace {

constexpr unsigned kPreferredWidth = 100;
constexpr unsigned kPreferredHeight = 17;
// The host's styles: no orientation asked for, horizontal, vertical.
constexpr unsigned kStyleUnset = 0;
constexpr unsigned kStyleHorizontal = 2;
constexpr unsigned kStyleVertical = 4;

// The host bar keeps floats: numbers beyond their range go to the nearest end (NaN stays).
float hostFloat(double value) {
    // Converting a double outside the float range is undefined in C++, so the ends are tested
    // first: 1e40 becomes FLT_MAX. NaN fails both comparisons and reaches the cast.
    if (value > FLT_MAX) return FLT_MAX;
    if (value < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(value);
}

// The style the element's size asks for, else its preferred size's (as stored).
unsigned styleOf(ElementBase& element) {
    QvCore::Variant size;
    element.getPropertyValue(kWzProperty_Size, size);
    // The preferred size counts only when the size is undefined. A size that is defined but yields
    // no pair ends as kStyleUnset, without a second try.
    if (size.isUndefined()) element.getPropertyValue(kWzProperty_PreferredSize, size);
    int width = 0, height = 0;
    if (!getGeometryPair(size, width, height)) return kStyleUnset;
    // A square is horizontal: 50 by 50 gives kStyleHorizontal, 20 by 100 kStyleVertical. setBounds
    // draws the line at the same place.
    return height > width ? kStyleVertical : kStyleHorizontal;
}

} // namespace

// ---- Creation ----

UIWidget* OstrelScrollbar::newWidget(ElementBase& element, void* hostObject) {
    if (hostObject) throw RuntimeError(kErrNoPlatformObject);
    return new OstrelScrollbar(element);
}

OstrelScrollbar::OstrelScrollbar(QvCore::LiveObject& element)
    : OstrelWidgetCommons(element), mScrollbarSelf(std::make_shared<OstrelScrollbar*>(this)) {
    const unsigned style = styleOf(getElement());
    // An unset style counts as horizontal until setBounds brings a real shape. The slot is already
    // filled at this point, which makeControl relies on when it copies it into the host's
    // functions.
    mHorizontal = style != kStyleVertical;
    makeControl(style);
}

// Functions given to earlier bars share this one slot, so emptying it silences those of replaced
// bars as well.
OstrelScrollbar::~OstrelScrollbar() {
    *mScrollbarSelf = nullptr;
}

// Runs in the constructor and again for each rebuild, since a new host bar starts without the
// focus setting and the two change functions.
void OstrelScrollbar::makeControl(unsigned style) {
    mControl = new moxui::controls::UI_ScrollBar(style);
    attachControl(true);
    mControl->SetWantsKeyboardFocus(true);
    const std::shared_ptr<OstrelScrollbar*> self = mScrollbarSelf;
    mControl->NotifyWhenChanged(
        boost::make_shared<moxui::controls::ChangedFunction>([self](moxui::ui::Message*) {
            if (*self) (*self)->onValueChanged();
        }));
    mControl->NotifyWhenChangedInteractively(
        boost::make_shared<moxui::controls::ChangedFunction>([self](moxui::ui::Message*) {
            if (*self) (*self)->onValueChanging();
        }));
}

// ---- Orientation ----

void OstrelScrollbar::setBounds(const QvCore::Rect& bounds) {
    const double width = bounds.right - bounds.left;
    const double height = bounds.bottom - bounds.top;
    // A horizontal bar given 20 by 100 is rebuilt, as is a vertical one given 50 by 50. This comes
    // before setControlBounds so that the bounds reach the new bar.
    if (mHorizontal ? height > width : width >= height) rebuild();
    setControlBounds(bounds);
}

void OstrelScrollbar::rebuild() {
    // All state is read from the old bar up front, because makeControl overwrites mControl and the
    // old numbers could not be asked for afterwards.
    const bool active = getActive();
    const bool enabled = getEnabled();
    // Visibility is carried over only if the element defines it; otherwise setVisible is not
    // called on the new bar.
    const bool keepVisibility = getElement().isPropertyDefined(kWzProperty_Visible);
    const bool visible = keepVisibility && getVisible();
    double step = 0, jump = 0, value = 0, minimum = 0, maximum = 0;
    getScrollDeltas(step, jump);
    getValueAndLimits(value, minimum, maximum);

    mHorizontal = !mHorizontal;
    // The old bar must leave its parent while mControl still points to it. A bar without a parent
    // fails the cast and is simply replaced.
    if (auto* parent = dynamic_cast<moxui::ui::UI_Container*>(mControl->UI_GetParentNode()))
        parent->ChildRemove(moxui::ui::UI_NodeP(mControl.get()));
    makeControl(mHorizontal ? kStyleHorizontal : kStyleVertical);
    mControl->SetSnapLinesOnThumbScroll(true);

    setActive(active);
    setEnabled(enabled);
    if (keepVisibility) setVisible(visible);
    setScrollDeltas(step, jump);
    setValueAndLimits(value, minimum, maximum);
}

// ---- UIWidget ----

void OstrelScrollbar::getPreferredSize(unsigned& width, unsigned& height) {
    width = kPreferredWidth;
    height = kPreferredHeight;
}

void OstrelScrollbar::getScrollDeltas(double& step, double& jump) {
    step = mControl->GetLineSize();
    jump = mControl->GetPageSize();
}

void OstrelScrollbar::setScrollDeltas(double step, double jump) {
    mControl->SetLineSize(hostFloat(step));
    mControl->SetPageSize(hostFloat(jump));
}

void OstrelScrollbar::getValueAndLimits(double& value, double& minimum, double& maximum) {
    // setValueAndLimits sets both ends of the value range alike, so the first one is the value.
    // Numbers return with float precision: 0.1 reads as about 0.1000000015.
    value = mControl->GetValueRange().first;
    minimum = mControl->GetExtent().first;
    maximum = mControl->GetExtent().second;
}

void OstrelScrollbar::setValueAndLimits(double value, double minimum, double maximum) {
    // The limits go first because the host holds the value within them. On a change from 0..10 to
    // 0..100, a value of 50 set earlier would be held to 10.
    mControl->SetExtent({hostFloat(minimum), hostFloat(maximum)});
    // hostFloat lets NaN through, so the value is tested here; the limits get no such test.
    const float shown = std::isnan(value) ? 0.0f : hostFloat(value);
    mControl->SetValue({shown, shown});
}

void OstrelScrollbar::doNotifyWithDetails(const QvCore::String& eventName,
                                          const QvCore::Array& details) {
    // Only the event is passed on; the element's value is not updated from the bar as
    // onValueChanged does.
    if (eventName == QvCore::String("onChange")) {
        uiElementNotifyEvent(eventName);
        return;
    }
    OstrelWidgetCommons::doNotifyWithDetails(eventName, details);
}

// ---- Changes ----

void OstrelScrollbar::onValueChanged() {
    LiveObjectRef keep(&getElement()); // the script's handler may drop the last reference
    // The result is ignored on purpose of order alone: the element is updated first, and
    // "onChange" follows even if dragging had already delivered the same value.
    uiElementUpdatePropertyFromWidget(kWzProperty_Value);
    uiElementNotifyEvent(QvCore::String("onChange"));
}

void OstrelScrollbar::onValueChanging() {
    LiveObjectRef keep(&getElement());
    if (uiElementUpdatePropertyFromWidget(kWzProperty_Value))
        uiElementNotifyEvent(QvCore::String("onChanging"));
}

} // namespace Trelis
