// UIWidgetTabInterface.cpp: the base behaviour of the tab widget interface: every operation goes
// to the delegate, or fails as not provided.
#include "model/UIWidgetTabInterface.h"

#include "model/ErrorCodes.h"
#include "model/RuntimeError.h"
#include "model/UIWidget.h"

namespace Trelis {

void UIWidgetTabInterface::initTabInterfaceDelegation(const UIWidget& widget) {
    // getInterface is not const in the widget; asking for an interface changes nothing.
    mDelegate = static_cast<UIWidgetTabInterface*>(
        const_cast<UIWidget&>(widget).getInterface(UIWidget::kTabInterface));
}

UIWidgetTabInterface& UIWidgetTabInterface::forward() const {
    if (!mDelegate) throw RuntimeError(kErrNotProvided);
    return *mDelegate;
}

void UIWidgetTabInterface::setMenu(const QvCore::LiveObject* menu) {
    forward().setMenu(menu);
}
bool UIWidgetTabInterface::getMinimized() const {
    return forward().getMinimized();
}
void UIWidgetTabInterface::setMinimized(bool minimized) {
    forward().setMinimized(minimized);
}
void UIWidgetTabInterface::close() {
    forward().close();
}

} // namespace Trelis
