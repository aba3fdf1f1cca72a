// UIWidgetDocumentInterface.cpp: the base behaviour of the document widget interface: every
// operation goes to the delegate, or fails as not provided.
#include "model/UIWidgetDocumentInterface.h"

#include "model/ErrorCodes.h"
#include "model/RuntimeError.h"
#include "model/UIWidget.h"

namespace Trelis {

void UIWidgetDocumentInterface::initDocumentInterfaceDelegation(const UIWidget& widget) {
    // getInterface is not const in the widget; asking for an interface changes nothing.
    mDelegate = static_cast<UIWidgetDocumentInterface*>(
        const_cast<UIWidget&>(widget).getInterface(UIWidget::kDocumentInterface));
}

UIWidgetDocumentInterface& UIWidgetDocumentInterface::forward() const {
    if (!mDelegate) throw RuntimeError(kErrNotProvided);
    return *mDelegate;
}

QvCore::String UIWidgetDocumentInterface::getExtendedTitle() const {
    return forward().getExtendedTitle();
}
void UIWidgetDocumentInterface::setExtendedTitle(const QvCore::String& title) {
    forward().setExtendedTitle(title);
}
QvCore::String UIWidgetDocumentInterface::getFilePath() const {
    return forward().getFilePath();
}
void UIWidgetDocumentInterface::setFilePath(const QvCore::String& path) {
    forward().setFilePath(path);
}
bool UIWidgetDocumentInterface::getModified() const {
    return forward().getModified();
}
void UIWidgetDocumentInterface::setModified(bool modified) {
    forward().setModified(modified);
}
const QvCore::FileSpec* UIWidgetDocumentInterface::getProxy() const {
    return forward().getProxy();
}
void UIWidgetDocumentInterface::setProxy(const QvCore::FileSpec* proxy) {
    forward().setProxy(proxy);
}
ElementBase* UIWidgetDocumentInterface::getStatusbarElement() const {
    return forward().getStatusbarElement();
}

} // namespace Trelis
