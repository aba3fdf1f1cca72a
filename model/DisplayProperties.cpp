// DisplayProperties.cpp: `visible` with its pushes, and the `show` and `hide` methods.
#include "model/DisplayProperties.h"

#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/UIWidget.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

const QvCore::LivePropertyInfo DisplayProperties::kRows[] = {
    {"graphics", kWzProperty_Graphics, kFlagsReadOnly, "object"},
    {"visible", kWzProperty_Visible, kFlagsReadWrite, "boolean;;;true"},
    {"show", kWzProperty_Show, kFlagsMethod, "any"},
    {"hide", kWzProperty_Hide, kFlagsMethod, "undefined"},
    {}, // end of table
};

void DisplayProperties::initialize(ElementBase&) {
    setDefaultValue(kWzProperty_Visible, QvCore::Variant(true));
}

int DisplayProperties::put(QvCore::LiveObject& object, std::uint32_t id,
                           const QvCore::Variant& value, QvCore::Error* error) {
    // `visible` is the only member written here; its value is reduced to a boolean before it is
    // stored, so 1 is kept as true.
    if (id != kWzProperty_Visible) return notMine(id, error);
    return catchAtBoundary(error, [&] {
        return UIElementProperties::put(object, id, QvCore::Variant(value.toBoolean()), error);
    });
}

int DisplayProperties::call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array&,
                            QvCore::Variant& result, QvCore::Error* error) {
    if (id != kWzProperty_Show && id != kWzProperty_Hide)
        return setError(QvCore::kErrNotAFunction, id, error);
    // Both methods share one path and differ only in this flag; their arguments are ignored.
    const bool show = id == kWzProperty_Show;
    return withElement(object, id, error, [&](ElementBase& element) {
        result.clear();
        if (UIWidget* widget = element.getWidget()) {
            widget->show(show);
            // The widget has already changed, so the value is stored with no push wanted. A push
            // would reach setViewProperty, which calls this method again.
            element.setPropertyValue(kWzProperty_Visible, QvCore::Variant(show), false, nullptr);
        } else if (const int code =
                       put(object, kWzProperty_Visible, QvCore::Variant(show), error)) {
            return code;
        }
        // `show` answers 0, while `hide` leaves the cleared result.
        if (show) result = QvCore::Variant(0);
        return 0;
    });
}

void DisplayProperties::getViewProperty(ElementBase& element, std::uint32_t id,
                                        QvCore::Variant& value) {
    if (id != kWzProperty_Visible) return;
    // The widget's own state replaces the value; without a widget, or for another id, the value is
    // left as it came.
    if (UIWidget* widget = element.getWidget()) value = QvCore::Variant(widget->getVisible());
}

bool DisplayProperties::setViewProperty(ElementBase& element, std::uint32_t id,
                                        const QvCore::Variant& value) {
    UIWidget* widget = element.getWidget();
    if (!widget) return false;
    // Other ids count as accepted although nothing is done, since false is kept for a missing
    // widget.
    if (id != kWzProperty_Visible) return true;
    const bool show = value.toBoolean();
    // A window's own show prepares it, builds its widgets and pushes its members (this one
    // again), and runs a dialog modally: a pushed value only shows or hides its widget.
    if (element.getAttributes() & ElementBase::kAttrTopLevel) {
        widget->show(show);
        return true;
    }
    QvCore::Variant ignored;
    // Calling by id runs whichever show or hide the element answers with. When that is the one
    // above, it finds the widget, shows or hides it and stores without a push, so the round ends
    // there. The returned code is dropped and the push counts as taken.
    element.call(show ? kWzProperty_Show : kWzProperty_Hide, QvCore::Array(), ignored);
    return true;
}

} // namespace Trelis
