// UIWidgetWindowInterface.cpp: the base behaviour of the window widget interface: every operation
// goes to the delegate, or fails as not provided.
#include "model/UIWidgetWindowInterface.h"

#include "model/ErrorCodes.h"
#include "model/RuntimeError.h"
#include "model/UIWidget.h"

namespace Trelis {

namespace {} // namespace

// ---- Delegation ----

void UIWidgetWindowInterface::initWindowInterfaceDelegation(const UIWidget& widget) {
    // getInterface is not const in the widget; asking for an interface changes nothing.
    mDelegate = static_cast<UIWidgetWindowInterface*>(
        const_cast<UIWidget&>(widget).getInterface(UIWidget::kWindowInterface));
}

UIWidgetWindowInterface& UIWidgetWindowInterface::forward() const {
    if (!mDelegate) throw RuntimeError(kErrNotProvided);
    return *mDelegate;
}

// ---- Default and cancel buttons ----

UIWidget* UIWidgetWindowInterface::getCancelWidget() const {
    return forward().getCancelWidget();
}
void UIWidgetWindowInterface::setCancelWidget(const UIWidget* widget) {
    forward().setCancelWidget(widget);
}
UIWidget* UIWidgetWindowInterface::getDefaultWidget() const {
    return forward().getDefaultWidget();
}
void UIWidgetWindowInterface::setDefaultWidget(const UIWidget* widget) {
    forward().setDefaultWidget(widget);
}

// ---- Frame ----

void UIWidgetWindowInterface::getFrameBounds(QvCore::Rect& bounds) const {
    forward().getFrameBounds(bounds);
}
void UIWidgetWindowInterface::setFrameBounds(const QvCore::Rect& bounds) {
    forward().setFrameBounds(bounds);
}
void UIWidgetWindowInterface::getFrameLocation(int& x, int& y) const {
    forward().getFrameLocation(x, y);
}
void UIWidgetWindowInterface::setFrameLocation(int x, int y) {
    forward().setFrameLocation(x, y);
}

// ---- States ----

bool UIWidgetWindowInterface::getMaximized() const {
    return forward().getMaximized();
}
void UIWidgetWindowInterface::setMaximized(bool maximized) {
    forward().setMaximized(maximized);
}
bool UIWidgetWindowInterface::getMinimized() const {
    return forward().getMinimized();
}
void UIWidgetWindowInterface::setMinimized(bool minimized) {
    forward().setMinimized(minimized);
}
double UIWidgetWindowInterface::getOpacity() const {
    return forward().getOpacity();
}
void UIWidgetWindowInterface::setOpacity(double opacity) {
    forward().setOpacity(opacity);
}

// ---- Closing, the modal run and redrawing ----

void UIWidgetWindowInterface::close() {
    forward().close();
}
int UIWidgetWindowInterface::runModal() {
    return forward().runModal();
}
void UIWidgetWindowInterface::exitModal(int result) {
    forward().exitModal(result);
}
void UIWidgetWindowInterface::update() {
    forward().update();
}

// ---- Keyboard cues ----

void UIWidgetWindowInterface::setKeyboardFocusVisible(bool visible) const {
    forward().setKeyboardFocusVisible(visible);
}
bool UIWidgetWindowInterface::isKeyboardFocusVisible() const {
    return forward().isKeyboardFocusVisible();
}
void UIWidgetWindowInterface::setKeyboardShortcutsVisible(bool visible) const {
    forward().setKeyboardShortcutsVisible(visible);
}
bool UIWidgetWindowInterface::areShortcutKeysVisible() const {
    return forward().areShortcutKeysVisible();
}

} // namespace Trelis
