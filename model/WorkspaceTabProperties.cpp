// WorkspaceTabProperties.cpp: the checks of a workspace tab's menu and minimized state, and
// their reads from and pushes to the tab interface of the widget.
#include "model/WorkspaceTabProperties.h"

#include "model/ElementBase.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/UIWidget.h"
#include "model/UIWidgetTabInterface.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

const QvCore::LivePropertyInfo WorkspaceTabProperties::kRows[] = {
    {"menu", kWzProperty_Menu, kFlagsReadWrite, "Object"},
    {"minimized", kWzProperty_Minimized, kFlagsReadWrite, "boolean;;;false"},
    {}, // end of table
};

namespace {

UIWidgetTabInterface* tabInterfaceOf(ElementBase& element) {
    UIWidget* widget = element.getWidget();
    return widget
               ? static_cast<UIWidgetTabInterface*>(widget->getInterface(UIWidget::kTabInterface))
               : nullptr;
}

} // namespace

void WorkspaceTabProperties::initialize(ElementBase&) {
    setDefaultValue(kWzProperty_Minimized, QvCore::Variant(false));
}

int WorkspaceTabProperties::put(QvCore::LiveObject& object, std::uint32_t id,
                                const QvCore::Variant& value, QvCore::Error* error) {
    return withElement(object, id, error, [&](ElementBase&) {
        QvCore::Variant converted = value;
        switch (id) {
        case kWzProperty_Menu: {
            QvCore::LiveObject* menu = value.getLiveObject();
            if (!value.isNull() && !(menu && menu->getAs(kMenuElementID)))
                throw RuntimeError(QvCore::kErrBadGeometry, value);
            break;
        }
        case kWzProperty_Minimized: converted = QvCore::Variant(value.toBoolean()); break;
        default: return notMine(id, error);
        }
        return UIElementProperties::put(object, id, converted, error);
    });
}

// ---- View ----

// A widget without the tab interface leaves the tab's own record as the answer.
void WorkspaceTabProperties::getViewProperty(ElementBase& element, std::uint32_t id,
                                             QvCore::Variant& value) {
    UIWidgetTabInterface* tab = tabInterfaceOf(element);
    if (tab && id == kWzProperty_Minimized) value = QvCore::Variant(tab->getMinimized());
}

// Only a missing widget refuses: one without the interface has nothing to be told.
bool WorkspaceTabProperties::setViewProperty(ElementBase& element, std::uint32_t id,
                                             const QvCore::Variant& value) {
    if (!element.getWidget()) return false;
    UIWidgetTabInterface* tab = tabInterfaceOf(element);
    if (!tab) return true;
    if (id == kWzProperty_Menu)
        tab->setMenu(value.getLiveObject());
    else if (id == kWzProperty_Minimized)
        tab->setMinimized(value.toBoolean());
    return true;
}

} // namespace Trelis
