// IFrameWidget.cpp: the defaults that receive a host node and keep nothing.
#include "widgets/IFrameWidget.h"

namespace Trelis {

// The by-value references go when these return.

void IFrameWidget::ChildPushBack(NodeP) {}

void IFrameWidget::setRowCellText(TreeRowP, const QvCore::String&, int) {}

void IFrameWidget::setRowCellImage(TreeRowP, UIImage*, int) {}

} // namespace Trelis
