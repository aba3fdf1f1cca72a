// Ostrel_WidgetGState.h: the platform's widget graphics state: the application font of the
// widget's window, measuring in the host font, and colour changes handed down the element tree.
#pragma once

#include "model/UIWidgetGState.h"

namespace Trelis {

class IFrameWidget;

// Owned by its platform widget, made once when the widget's first host control is attached and
// kept when the control is replaced, so a rebuilt control keeps the script's font and colours.
// It keeps the widget for its colour hooks (not owned; the widget deletes this state).
class Ostrel_WidgetGState : public UIWidgetGState {
public:
    // Takes the application font of the widget's window type ("dialog" when that type has
    // none). No window, no element behind it, or no font at all: RuntimeError -33.
    explicit Ostrel_WidgetGState(IFrameWidget& widget);

    // 0 x 0 without a font; mnemonic markers are not measured.
    void measureString(const QvCore::String& text, double& width, double& height,
                       bool flag) override;
    // The children's states are told first, then the widget's host control, then this state
    // stores the brush or pen: a change reaches the deepest descendants first.
    void setBackgroundColor(QvCore::LiveObject* brush, bool enabled) override;
    void setForegroundColor(QvCore::LiveObject* pen, bool enabled) override;
    // The host controls paint their own theme colours: the colour is left as given.
    void getThemeBGColor(int, Color&) const override {}
    void getThemeTextColor(int, Color&) const override {}

private:
    // Calls the setter on the state of each child element's widget that has one of its own.
    void passToChildren(void (UIWidgetGState::*setter)(QvCore::LiveObject*, bool),
                        QvCore::LiveObject* paint, bool enabled);

    IFrameWidget* mFrameWidget = nullptr;
};

} // namespace Trelis
