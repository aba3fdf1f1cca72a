// UIWidgetListItemInterface.cpp: the base behaviour of the list-item widget interface: the
// delegate, else the owning list's interface.
#include "model/UIWidgetListItemInterface.h"

#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/RuntimeError.h"
#include "model/UIWidget.h"
#include "model/UIWidgetListInterface.h"

namespace Trelis {

namespace {

UIWidget* widgetOfParent(ElementBase& item) {
    ElementBase* parent = item.getParent();
    return parent ? parent->getWidget() : nullptr;
}

} // namespace

UIWidgetListItemInterface::UIWidgetListItemInterface(ElementBase& item)
    : mItem(item), mListWidget(widgetOfParent(item)) {}

// ---- Delegation ----

void UIWidgetListItemInterface::initListItemInterfaceDelegation(const UIWidget& widget) {
    // getInterface is not const in the widget; asking for an interface changes nothing.
    mDelegate = static_cast<UIWidgetListItemInterface*>(
        const_cast<UIWidget&>(widget).getInterface(UIWidget::kListItemInterface));
}

UIWidgetListInterface& UIWidgetListItemInterface::list() const {
    auto* list = mListWidget ? static_cast<UIWidgetListInterface*>(
                                   mListWidget->getInterface(UIWidget::kListInterface))
                             : nullptr;
    if (!list) throw RuntimeError(kErrNotProvided);
    return *list;
}

// ---- Item state ----

void UIWidgetListItemInterface::setInvalid() {
    if (mDelegate) return mDelegate->setInvalid();
    list().itemInvalidate(mItem);
}

int UIWidgetListItemInterface::getIndex() const {
    return mDelegate ? mDelegate->getIndex() : mIndex;
}

void UIWidgetListItemInterface::setIndex(int index) {
    if (mDelegate) return mDelegate->setIndex(index);
    mIndex = index;
}

bool UIWidgetListItemInterface::getChecked() const {
    return mDelegate ? mDelegate->getChecked() : list().itemGetChecked(mItem);
}

void UIWidgetListItemInterface::setChecked(bool checked) {
    if (mDelegate) return mDelegate->setChecked(checked);
    list().itemSetChecked(mItem, checked);
}

bool UIWidgetListItemInterface::getExpanded() const {
    return mDelegate ? mDelegate->getExpanded() : list().itemGetExpanded(mItem);
}

void UIWidgetListItemInterface::setExpanded(bool expanded) {
    if (mDelegate) return mDelegate->setExpanded(expanded);
    list().itemSetExpanded(mItem, expanded);
}

bool UIWidgetListItemInterface::getSelected() const {
    return mDelegate ? mDelegate->getSelected() : list().itemGetSelected(mItem);
}

void UIWidgetListItemInterface::setSelected(bool selected) {
    if (mDelegate) return mDelegate->setSelected(selected);
    list().itemSetSelected(mItem, selected);
}

void UIWidgetListItemInterface::subItemSetImage(ElementBase& subItem, const UIImage& image) {
    if (mDelegate) return mDelegate->subItemSetImage(subItem, image);
    setInvalid();
}

void UIWidgetListItemInterface::subItemSetText(ElementBase& subItem, const QvCore::String& text) {
    if (mDelegate) return mDelegate->subItemSetText(subItem, text);
    setInvalid();
}

} // namespace Trelis
