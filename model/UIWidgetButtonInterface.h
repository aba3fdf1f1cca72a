// UIWidgetButtonInterface.h: what a platform push-button widget offers besides UIWidget: being its
// window's default or cancel button.
#pragma once

namespace Trelis {

// A second base of a platform's push-button widget, reached through UIWidget::getInterface with
// UIWidget::kButtonInterface; it lives as long as that widget and holds nothing.
class UIWidgetButtonInterface {
public:
    virtual ~UIWidgetButtonInterface() = default;

    virtual bool isCancelButton() const = 0;
    virtual void setCancelButton(bool cancel) = 0;
    virtual bool isDefaultButton() const = 0;
    // Also gives the button its default appearance, or takes it away.
    virtual void setDefaultButton(bool isDefault) = 0;

protected:
    UIWidgetButtonInterface() = default;
    UIWidgetButtonInterface(const UIWidgetButtonInterface&) = default;
    UIWidgetButtonInterface& operator=(const UIWidgetButtonInterface&) = default;
};

} // namespace Trelis
