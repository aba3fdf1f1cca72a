// OstrelSliderCommons.cpp: value changes of the host bars, instantiated for the slider and the
// scroll bar.
#include "widgets/OstrelSliderCommons.h"

#include "model/ElementBase.h"
#include "model/LiveObjectRef.h"
#include "model/PropertyIds.h"
#include "moxui/controls/UI_ScrollBar.h"
#include "moxui/controls/UI_Slider.h"

#include <boost/make_shared.hpp>

namespace Trelis {

template <typename T>
OstrelSliderCommons<T>::OstrelSliderCommons(QvCore::LiveObject& element)
    : OstrelWidgetCommons<T>(element), mValueSelf(std::make_shared<OstrelSliderCommons*>(this)) {}

// Runs before the destructor of OstrelWidgetCommons, so a change the host reports during that
// later teardown already finds the slot empty.
template <typename T> OstrelSliderCommons<T>::~OstrelSliderCommons() {
    *mValueSelf = nullptr;
}

// To be called by the derived constructor once it has made the control; this class's own
// constructor runs too early for that.
template <typename T> void OstrelSliderCommons<T>::installValueFunctions() {
    T& control = *this->mControl;
    control.SetWantsKeyboardFocus(true);
    const std::shared_ptr<OstrelSliderCommons*> self = mValueSelf;
    control.NotifyWhenChanged(
        boost::make_shared<moxui::controls::ChangedFunction>([self](moxui::ui::Message*) {
            if (*self) (*self)->onValueChanged();
        }));
    control.NotifyWhenChangedInteractively(
        boost::make_shared<moxui::controls::ChangedFunction>([self](moxui::ui::Message*) {
            if (*self) (*self)->onValueChanging();
        }));
}

template <typename T>
void OstrelSliderCommons<T>::doNotifyWithDetails(const QvCore::String& eventName,
                                                 const QvCore::Array& details) {
    // A notified "onChange" reaches the element without reading the bar's value, and the common
    // handling is skipped.
    if (eventName == QvCore::String("onChange")) {
        this->uiElementNotifyEvent(eventName);
        return;
    }
    OstrelWidgetCommons<T>::doNotifyWithDetails(eventName, details);
}

template <typename T> void OstrelSliderCommons<T>::onValueChanged() {
    LiveObjectRef keep(&this->getElement()); // the script's handler may drop the last reference
    // The update comes first so that the handler reads the new value. Its result is not tested: a
    // committed change is reported even when the element already had the value.
    this->uiElementUpdatePropertyFromWidget(kWzProperty_Value);
    this->uiElementNotifyEvent(QvCore::String("onChange"));
}

template <typename T> void OstrelSliderCommons<T>::onValueChanging() {
    LiveObjectRef keep(&this->getElement());
    // Here the result decides: a drag step that leaves the element's value as it was stays silent.
    if (this->uiElementUpdatePropertyFromWidget(kWzProperty_Value))
        this->uiElementNotifyEvent(QvCore::String("onChanging"));
}

// The member bodies are in this .cpp, so a further control type needs its own line here, or its
// users fail to link.
template class OstrelSliderCommons<moxui::controls::UI_ScrollBar>;
template class OstrelSliderCommons<moxui::controls::UI_Slider>;

} // namespace Trelis
