// OstrelSliderCommons.h: what the slider and the scroll bar share over the control adapter: the
// user's moves of the host bar reported as "onChanging" and "onChange".
#pragma once

#include "widgets/OstrelWidgetCommons.h"

#include <memory>

namespace Trelis {

// Owned by its element like every widget; T is a host slider type (a UI_SliderT). The host
// change functions reach it through a shared slot that the destructor empties.
template <typename T> class OstrelSliderCommons : public OstrelWidgetCommons<T> {
public:
    ~OstrelSliderCommons() override;

    // "onChange" is sent without details.
    void doNotifyWithDetails(const QvCore::String& eventName,
                             const QvCore::Array& details) override;

    // A committed change: the element takes the value, then hears "onChange".
    void onValueChanged();
    // A move while the user drags: "onChanging" only when the element's value changed.
    void onValueChanging();

protected:
    explicit OstrelSliderCommons(QvCore::LiveObject& element);
    // Makes the control focusable and gives it the change functions; after each new control.
    void installValueFunctions();

private:
    std::shared_ptr<OstrelSliderCommons*> mValueSelf;
};

} // namespace Trelis
