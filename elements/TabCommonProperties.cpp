// TabCommonProperties.cpp: a page's activity, its forced alignment, and showing and closing it.
#include "elements/TabCommonProperties.h"

#include "elements/PanelElement.h"
#include "model/ForcedValues.h"
#include "model/LiveObjectRef.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/UIWidget.h"
#include "model/UIWidgetTabInterface.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

const QvCore::LivePropertyInfo TabCommonProperties::kRows[] = {
    {"active", kWzProperty_Active, kFlagsReadWrite, "boolean;;;false"},
    {"alignment", kWzProperty_Alignment, kFlagsReadWrite, "string;;;center"},
    {"close", kWzProperty_Close, kFlagsMethod, "undefined,return:any"},
    {"show", kWzProperty_Show, kFlagsMethod, "any"},
    {}, // end of table
};

namespace {

UIWidgetTabInterface* tabInterfaceOf(UIWidget& widget) {
    return static_cast<UIWidgetTabInterface*>(widget.getInterface(UIWidget::kTabInterface));
}

UIWidget& requireWidget(ElementBase& element) {
    UIWidget* widget = element.getWidget();
    if (!widget) throw RuntimeError(kErrNoPlatformObject);
    return *widget;
}

} // namespace

void TabCommonProperties::initialize(ElementBase&) {
    setDefaultValue(kWzProperty_Active, QvCore::Variant(false));
    setDefaultValue(kWzProperty_Alignment, fillInBothDirections());
}

int TabCommonProperties::put(QvCore::LiveObject& object, std::uint32_t id,
                             const QvCore::Variant& value, QvCore::Error* error) {
    return withElement(object, id, error, [&](ElementBase&) {
        switch (id) {
        case kWzProperty_Active:
            return UIElementProperties::put(object, id, QvCore::Variant(value.toBoolean()), error);
        // A page always fills its tabbed panel.
        case kWzProperty_Alignment:
            return putThroughNextComponent(object, *this, id, fillInBothDirections(), error);
        default: return notMine(id, error);
        }
    });
}

int TabCommonProperties::call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array&,
                              QvCore::Variant& result, QvCore::Error* error) {
    result.clear();
    ElementBase* element = asElement(object);
    auto* panel =
        element ? static_cast<PanelElement*>(element->getAs(PanelElement::kKindID)) : nullptr;
    if (!panel || (id != kWzProperty_Show && id != kWzProperty_Close))
        return setError(QvCore::kErrNotAFunction, id, error);
    return catchAtBoundary(error, [&] {
        UIWidget& widget = requireWidget(*panel);
        if (id == kWzProperty_Close) {
            UIWidgetTabInterface* tab = tabInterfaceOf(widget);
            if (!tab) throw RuntimeError(kErrNoPlatformObject);
            tab->close();
            return 0;
        }
        if (const int code = panel->prepareShow(error)) return code;
        LiveObjectRef keep(panel); // the script's onShow may drop the last reference
        panel->notify("onShow");
        if (UIWidget* shown = panel->getWidget()) shown->show(true);
        result = QvCore::Variant(0);
        panel->refreshPropertyFromView(kWzProperty_Visible);
        return 0;
    });
}

// ---- View ----

// A widget without the tab interface leaves the page's own record as the answer.
void TabCommonProperties::getViewProperty(ElementBase& element, std::uint32_t id,
                                          QvCore::Variant& value) {
    UIWidget* widget = element.getWidget();
    if (widget && id == kWzProperty_Active && tabInterfaceOf(*widget))
        value = QvCore::Variant(widget->getActive());
}

bool TabCommonProperties::setViewProperty(ElementBase& element, std::uint32_t id,
                                          const QvCore::Variant& value) {
    UIWidget* widget = element.getWidget();
    if (!widget) return false;
    if (id == kWzProperty_Active) widget->setActive(value.toBoolean());
    return true;
}

} // namespace Trelis
