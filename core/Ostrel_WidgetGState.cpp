// Ostrel_WidgetGState.cpp: the platform widget graphics state (its font, measuring, and colour
// changes passed to the children's states and the host control).
#include "core/Ostrel_WidgetGState.h"

#include "graphics/UIFont.h"
#include "model/DummyWidgetGState.h"
#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/TrelisBase.h"
#include "model/UIColorSource.h"
#include "model/UIElementInterface.h"
#include "qvcore/LiveObject.h"
#include "qvcore/Variant.h"
#include "widgets/IFrameWidget.h"
#include "widgets/TextMeasuring.h"

namespace Trelis {

namespace {

// Gives a platform widget its starting font and carries colour changes through the element tree.
// At construction the font is found by going from the widget to its window, to that window's type
// and on to the global object's font for the type; a missing link throws. The colour setters share
// one path: passToChildren calls the same setter on the children's states, colorOf turns the brush
// or pen into a plain colour for the host control, and the base class stores the object itself.
// Measuring goes to the delegate when there is one.
QvCore::LiveObject& applicationFontOf(IFrameWidget& widget) {
    QvCore::LiveObject* window = widget.uiElementGetWindow(true);
    if (!window) throw RuntimeError(kErrNoPlatformObject);
    auto* windowElement =
        static_cast<UIElementInterface*>(window->getAs(ElementBase::kElementInterfaceID));
    if (!windowElement) throw RuntimeError(kErrNoPlatformObject);
    QvCore::Variant type;
    windowElement->getElement().get(kWzProperty_Type, type);
    const TrelisBase* global = TrelisBase::getInstance();
    QvCore::LiveObject* font = global ? global->getApplicationFont(type.getString()) : nullptr;
    if (!font) throw RuntimeError(kErrNoPlatformObject);
    return *font;
}

// Opaque black unless the brush or pen holds a colour of its own.
UIWidgetGState::Color colorOf(QvCore::LiveObject* paint) {
    UIWidgetGState::Color color{0, 0, 0, 1};
    const auto* source =
        paint ? static_cast<const UIColorSource*>(paint->getAs(UIColorSource::kInterfaceID))
              : nullptr;
    if (source) source->getColor(color);
    return color;
}

} // namespace

// ---- Construction ----

Ostrel_WidgetGState::Ostrel_WidgetGState(IFrameWidget& widget) : UIWidgetGState(widget) {
    setFont(applicationFontOf(widget));
    // Set last: while this pointer is null, the colour setters only store the brush or pen and
    // touch neither children nor host control.
    mFrameWidget = &widget;
}

// ---- Font ----

void Ostrel_WidgetGState::measureString(const QvCore::String& text, double& width, double& height,
                                        bool flag) {
    // With a delegate, the answer is entirely its own, and this state's font is not consulted.
    if (getDelegate()) return delegateTo().measureString(text, width, height, flag);
    // Zeroed first, so a missing font, or a font object that does not answer as a UIFont, leaves 0
    // x 0.
    width = 0;
    height = 0;
    QvCore::LiveObject* font = getFont();
    auto* platformFont = font ? static_cast<UIFont*>(font->getAs(UIFont::kInterfaceID)) : nullptr;
    if (platformFont)
        platformFont->measureString(getWidget(), stripMnemonicGroups(text), width, height, flag);
}

// ---- Colours ----

void Ostrel_WidgetGState::passToChildren(void (UIWidgetGState::*setter)(QvCore::LiveObject*, bool),
                                         QvCore::LiveObject* paint, bool enabled) {
    // The setter is virtual, so a child with a state of this class runs its own override and walks
    // its own children in turn. For a panel holding a group holding a button, the button's control
    // is coloured first, then the group's, then the panel's.
    for (QvCore::LiveObject* child : mFrameWidget->uiElementGetChildren()) {
        auto* widget = static_cast<UIWidget*>(child->getAs(ElementBase::kWidgetID));
        if (!widget) continue; // already released
        // A widget without a state of its own answers the shared one, which must stay bare.
        UIWidgetGState& state = widget->getGState();
        // A child skipped here also ends the walk on its branch, since its children are reached
        // only through its state's setter.
        if (!DummyWidgetGState::isInstance(state)) (state.*setter)(paint, enabled);
    }
}

void Ostrel_WidgetGState::setBackgroundColor(QvCore::LiveObject* brush, bool enabled) {
    if (mFrameWidget) {
        passToChildren(&UIWidgetGState::setBackgroundColor, brush, enabled);
        // A null brush reaches the host control as opaque black, with enabled passed on unchanged,
        // while the children and the base class receive the null itself.
        mFrameWidget->applyBackgroundColor(colorOf(brush), enabled);
    }
    UIWidgetGState::setBackgroundColor(brush, enabled);
}

void Ostrel_WidgetGState::setForegroundColor(QvCore::LiveObject* pen, bool enabled) {
    if (mFrameWidget) {
        passToChildren(&UIWidgetGState::setForegroundColor, pen, enabled);
        mFrameWidget->applyForegroundColor(colorOf(pen), enabled);
    }
    UIWidgetGState::setForegroundColor(pen, enabled);
}

} // namespace Trelis
