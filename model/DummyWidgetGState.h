// DummyWidgetGState.h: the one graphics state answered for widgets that have none of their own.
#pragma once

#include "model/UIWidgetGState.h"

namespace Trelis {

// Process-wide: made on first use, deleted by destroyInstance when the toolkit exits (a later use
// makes a new one). No widget, no font or colours, inheritance off, theme colours left as given.
class DummyWidgetGState : public UIWidgetGState {
public:
    static DummyWidgetGState& getInstance();
    static void destroyInstance();
    static bool isInstance(const UIWidgetGState& state) { return &state == sInstance; }

    void getThemeBGColor(int, Color&) const override {}
    void getThemeTextColor(int, Color&) const override {}

private:
    DummyWidgetGState() : UIWidgetGState(nullptr) {}

    static DummyWidgetGState* sInstance; // owned
};

} // namespace Trelis
