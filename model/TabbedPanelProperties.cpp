// TabbedPanelProperties.cpp: the selection of a tabbed panel by index or element, finding a page
// by its text, the forced layout members, and the selection in the widget.
#include "model/TabbedPanelProperties.h"

#include "model/ElementBase.h"
#include "model/ForcedValues.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/UIWidget.h"
#include "model/UIWidgetSelectionInterface.h"
#include "qvcore/ErrorCodes.h"

#include <cmath>

namespace Trelis {

const QvCore::LivePropertyInfo TabbedPanelProperties::kRows[] = {
    {"alignChildren", kWzProperty_AlignChildren, kFlagsReadWrite, "array;;;fill"},
    {"find", kWzProperty_Find, kFlagsMethod, "Object,text:string"},
    {"orientation", kWzProperty_Orientation, kFlagsReadWrite, "string"},
    {"selection", kWzProperty_Selection, kFlagsReadWrite, "Object"},
    {}, // end of table
};

namespace {

UIWidgetSelectionInterface* selectionInterfaceOf(ElementBase& element) {
    UIWidget* widget = element.getWidget();
    return widget ? static_cast<UIWidgetSelectionInterface*>(
                        widget->getInterface(UIWidget::kSelectionInterface))
                  : nullptr;
}

// The child the value names: itself when it is one of the panel's children, else the child at
// its index; null for anything else.
ElementBase* resolveChild(ElementBase& panel, const QvCore::Variant& value) {
    if (QvCore::LiveObject* object = value.getLiveObject()) {
        auto* child = UIElementProperties::asElement(*object);
        return child && child->getParent() == &panel ? child : nullptr;
    }
    const double index = value.toNumber();
    const auto& children = panel.getChildren();
    if (!(index >= 0 && index < children.length()) || std::floor(index) != index) return nullptr;
    return children[static_cast<int>(index)];
}

bool isSelectable(ElementBase& panel, ElementBase& child) {
    if (!panel.canAddChildType(child.getType())) return false;
    QvCore::Variant enabled;
    return child.get(kWzProperty_Enabled, enabled) == 0 && enabled.isDefined() &&
           enabled.toBoolean();
}

} // namespace

void TabbedPanelProperties::initialize(ElementBase&) {
    setDefaultValue(kWzProperty_AlignChildren, fillInBothDirections());
    setDefaultValue(kWzProperty_Orientation, QvCore::Variant("stack"));
    setDefaultValue(kWzProperty_Selection, QvCore::Variant::null());
}

// ---- Members ----

int TabbedPanelProperties::put(QvCore::LiveObject& object, std::uint32_t id,
                               const QvCore::Variant& value, QvCore::Error* error) {
    return withElement(object, id, error, [&](ElementBase& panel) {
        switch (id) {
        case kWzProperty_AlignChildren:
            return putThroughNextComponent(object, *this, id, fillInBothDirections(), error);
        case kWzProperty_Orientation:
            return putThroughNextComponent(object, *this, id, QvCore::Variant("stack"), error);
        case kWzProperty_Selection: return putSelection(panel, value, error);
        default: return notMine(id, error);
        }
    });
}

int TabbedPanelProperties::putSelection(ElementBase& panel, const QvCore::Variant& value,
                                        QvCore::Error* error) {
    if (value.isNull()) return UIElementProperties::put(panel, kWzProperty_Selection, value, error);
    ElementBase* child = resolveChild(panel, value);
    if (!child || !isSelectable(panel, *child)) throw RuntimeError(QvCore::kErrBadArgument, value);
    const QvCore::Variant selected(static_cast<QvCore::LiveObject*>(child));
    return UIElementProperties::put(panel, kWzProperty_Selection, selected, error);
}

int TabbedPanelProperties::call(QvCore::LiveObject& object, std::uint32_t id,
                                const QvCore::Array& args, QvCore::Variant& result,
                                QvCore::Error* error) {
    result.clear();
    ElementBase* panel = asElement(object);
    if (!panel || id != kWzProperty_Find) return setError(QvCore::kErrNotAFunction, id, error);
    return catchAtBoundary(error, [&] { return find(*panel, args, result); });
}

int TabbedPanelProperties::find(ElementBase& panel, const QvCore::Array& args,
                                QvCore::Variant& result) {
    if (args.length() == 0) throw RuntimeError(QvCore::kErrMissingArgument, QvCore::Variant(args));
    result.setNull();
    const QvCore::String wanted = args[0].toString();
    int code = 0;
    for (ElementBase* child : panel.getChildren()) {
        QvCore::Variant text;
        code = child->get(kWzProperty_Text, text);
        if (code == QvCore::kErrNotHandled) code = 0; // a child without text matches nothing
        if (code != 0 || !text.isDefined() || text.toString() != wanted) continue;
        result = QvCore::Variant(static_cast<QvCore::LiveObject*>(child));
        break;
    }
    return code;
}

// ---- View ----

// A widget without the selection interface leaves the panel's own record as the answer.
void TabbedPanelProperties::getViewProperty(ElementBase& element, std::uint32_t id,
                                            QvCore::Variant& value) {
    if (id != kWzProperty_Selection) return;
    UIWidgetSelectionInterface* selection = selectionInterfaceOf(element);
    if (!selection) return;
    if (QvCore::LiveObject* child = selection->getSelection())
        value = QvCore::Variant(child);
    else
        value.setNull();
}

// Only a missing widget refuses: one without the interface has nothing to be told, and
// refusing would keep the push pending for ever.
bool TabbedPanelProperties::setViewProperty(ElementBase& element, std::uint32_t id,
                                            const QvCore::Variant& value) {
    if (!element.getWidget()) return false;
    if (id != kWzProperty_Selection) return true;
    UIWidgetSelectionInterface* selection = selectionInterfaceOf(element);
    if (selection && !selection->setSelection(value.getLiveObject()))
        element.refreshPropertyFromView(kWzProperty_Selection); // the widget kept its own
    return true;
}

} // namespace Trelis
