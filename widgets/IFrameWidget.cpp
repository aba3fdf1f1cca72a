// IFrameWidget.cpp: the defaults that receive a host node and keep nothing, and the platform
// widget of an element.
#include "widgets/IFrameWidget.h"

#include "model/ElementBase.h"

namespace Trelis {

// The by-value references go when these return.

void IFrameWidget::ChildPushBack(NodeP) {}

void IFrameWidget::setRowCellText(TreeRowP, const QvCore::String&, int) {}

void IFrameWidget::setRowCellImage(TreeRowP, UIImage*, int) {}

IFrameWidget* platformWidgetOf(QvCore::LiveObject* element) {
    if (!element) return nullptr;
    return dynamic_cast<IFrameWidget*>(
        static_cast<UIWidget*>(element->getAs(ElementBase::kWidgetID)));
}

} // namespace Trelis
