// SubItemProperties.cpp: the sub-item's text form and the way to its owning item's widget.
#include "model/SubItemProperties.h"

#include "model/ElementBase.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/UIWidget.h"
#include "model/UIWidgetListItemInterface.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

const QvCore::LivePropertyInfo SubItemProperties::kRows[] = {
    {"parent", kWzProperty_Parent, kFlagsReadOnly, "object"},
    {"toString", kWzProperty_ToString, kFlagsMethod, "string"},
    {}, // end of table
};

int SubItemProperties::call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array&,
                            QvCore::Variant& result, QvCore::Error* error) {
    result.clear();
    if (id != kWzProperty_ToString) return setError(QvCore::kErrNotAFunction, id, error);
    return withElement(object, id, error, [&](ElementBase& subItem) {
        QvCore::Variant text;
        if (const int code = subItem.get(kWzProperty_Text, text, error)) return code;
        if (!text.toString().isEmpty()) {
            result = QvCore::Variant(text.toString());
            return 0;
        }
        // A column that shows only an image: its text form, so that toString stays a text.
        QvCore::Variant image;
        if (const int code = subItem.get(kWzProperty_Icon, image, error)) return code;
        result = QvCore::Variant(image.isDefined() ? image.toString() : QvCore::String());
        return 0;
    });
}

UIWidgetListItemInterface* SubItemProperties::getOwnerItemInterface(ElementBase& subItem) {
    ElementBase* item = subItem.getParent();
    UIWidget* widget = item ? item->getWidget() : nullptr;
    return widget ? static_cast<UIWidgetListItemInterface*>(
                        widget->getInterface(UIWidget::kListItemInterface))
                  : nullptr;
}

} // namespace Trelis
