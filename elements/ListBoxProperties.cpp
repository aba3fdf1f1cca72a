// ListBoxProperties.cpp: revealing an item named by index, item or text.
#include "elements/ListBoxProperties.h"

#include "elements/ListItemElement.h"
#include "model/ArgumentHelpers.h"
#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/UIWidget.h"
#include "model/UIWidgetListInterface.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

const QvCore::LivePropertyInfo ListBoxProperties::kRows[] = {
    {"revealItem", kWzProperty_RevealItem, kFlagsMethod, "undefined,ListItem"},
    {"columns", kWzProperty_Columns, kFlagsReadOnly, "Object"},
    {}, // end of table
};

int ListBoxProperties::call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
                            QvCore::Variant& result, QvCore::Error* error) {
    result.clear();
    if (id != kWzProperty_RevealItem) return setError(QvCore::kErrNotAFunction, id, error);
    return withElement(object, id, error, [&](ElementBase& list) {
        QvCore::Variant what;
        getRequiredArg(what, args, 0);
        revealItem(list, findItemToReveal(list, what));
        return 0;
    });
}

ElementBase& ListBoxProperties::findItemToReveal(ElementBase& list, const QvCore::Variant& what) {
    const auto& items = list.getChildren();
    if (what.isNumber()) return *items[getCheckedIntInRange(what, 0, items.length() - 1)];
    QvCore::Variant found = what;
    if (!what.isLiveObject() && list.call(kWzProperty_Find, QvCore::Array{what}, found) != 0)
        found.clear();
    QvCore::LiveObject* object = found.getLiveObject();
    auto* item =
        object ? static_cast<ListItemElement*>(object->getAs(ListItemElement::kKindID)) : nullptr;
    if (!item || !list.containsElement(item)) throw RuntimeError(QvCore::kErrBadArgument, what);
    return *item;
}

void ListBoxProperties::revealItem(ElementBase& list, ElementBase& item) {
    UIWidget* listWidget = list.getWidget();
    UIWidget* itemWidget = item.getWidget();
    auto* widgets = listWidget ? static_cast<UIWidgetListInterface*>(
                                     listWidget->getInterface(UIWidget::kListInterface))
                               : nullptr;
    if (!widgets || !itemWidget) throw RuntimeError(kErrNoPlatformObject);
    widgets->revealItem(*itemWidget);
}

} // namespace Trelis
