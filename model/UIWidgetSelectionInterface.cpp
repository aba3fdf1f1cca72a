// UIWidgetSelectionInterface.cpp: the base behaviour of the selection widget interface: every
// operation goes to the delegate, or fails as not provided.
#include "model/UIWidgetSelectionInterface.h"

#include "model/ErrorCodes.h"
#include "model/RuntimeError.h"
#include "model/UIWidget.h"

namespace Trelis {

void UIWidgetSelectionInterface::initSelectionInterfaceDelegation(const UIWidget& widget) {
    // getInterface is not const in the widget; asking for an interface changes nothing.
    mDelegate = static_cast<UIWidgetSelectionInterface*>(
        const_cast<UIWidget&>(widget).getInterface(UIWidget::kSelectionInterface));
}

UIWidgetSelectionInterface& UIWidgetSelectionInterface::forward() const {
    if (!mDelegate) throw RuntimeError(kErrNotProvided);
    return *mDelegate;
}

QvCore::LiveObject* UIWidgetSelectionInterface::getSelection() const {
    return forward().getSelection();
}
bool UIWidgetSelectionInterface::setSelection(QvCore::LiveObject* child) {
    return forward().setSelection(child);
}

} // namespace Trelis
