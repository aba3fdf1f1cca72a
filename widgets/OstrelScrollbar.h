// OstrelScrollbar.h: the platform widget of the scroll bar: a host scroll bar holding the
// element's value, limits and steps, horizontal or vertical after the element's shape, whose moves
// by the user become "onChanging" and "onChange".
#pragma once

#include "moxui/controls/UI_ScrollBar.h"
#include "widgets/OstrelWidgetCommons.h"

#include <memory>

namespace Trelis {

// Owned by its element like every widget. A change of shape across the diagonal replaces the
// host control by one of the other orientation; the widget, its graphics state and the
// element's values stay. The host change functions reach it through a shared slot that the
// destructor empties.
class OstrelScrollbar : public OstrelWidgetCommons<moxui::controls::UI_ScrollBar> {
public:
    // A host scroll bar cannot be wrapped: a host object is refused with -33.
    static UIWidget* newWidget(ElementBase& element, void* hostObject);

    explicit OstrelScrollbar(QvCore::LiveObject& element);
    ~OstrelScrollbar() override;

    bool isHorizontal() const { return mHorizontal; }

    // ---- UIWidget ----
    void getPreferredSize(unsigned& width, unsigned& height) override;
    // A horizontal bar taller than wide, or a vertical one at least as wide as tall, is rebuilt
    // in the other orientation first.
    void setBounds(const QvCore::Rect& bounds) override;
    void getScrollDeltas(double& step, double& jump) override;
    void setScrollDeltas(double step, double jump) override;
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
    // A new host bar of the widget's orientation becomes the control.
    void makeControl(unsigned style);
    void rebuild();

    bool mHorizontal = true;
    std::shared_ptr<OstrelScrollbar*> mScrollbarSelf;
};

} // namespace Trelis
