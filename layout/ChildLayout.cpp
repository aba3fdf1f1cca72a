// ChildLayout.cpp: the calls of an element's own layout object.
#include "layout/ChildLayout.h"

#include "model/ElementBase.h"
#include "model/LiveObjectRef.h"
#include "model/PropertyIds.h"
#include "model/TrelisBase.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

int runChildLayout(ElementBase& element, int mode, bool strict, QvCore::Error* error) {
    QvCore::Variant layout;
    element.get(kWzProperty_Layout, layout);
    if (layout.isUndefined()) return 0;
    if (QvCore::LiveObject* manager = layout.getLiveObject()) {
        LiveObjectRef keep(&element); // a script layout may drop the element's last reference
        QvCore::Variant result;
        return manager->call(kWzProperty_Layout,
                             QvCore::Array{QvCore::Variant(mode), QvCore::Variant(strict)}, result,
                             error);
    }
    if (layout.isScriptObject()) {
        LiveObjectRef keep(&element);
        const QvCore::Array args{QvCore::Variant(mode)};
        QvCore::Variant result;
        return TrelisBase::callInvokeScriptObjMethod(&layout, "layout", &args, &result, error);
    }
    if (error) error->push(QvCore::kErrNotAnObject, "layout");
    return QvCore::kErrNotAnObject;
}

int runChildLayoutDefault(ElementBase& element, QvCore::Error* error) {
    return runChildLayout(element, 0, false, error);
}

int runChildResize(ElementBase& element, bool strict, QvCore::Error* error) {
    QvCore::Variant layout;
    element.get(kWzProperty_Layout, layout);
    if (layout.isUndefined()) return 0;
    if (QvCore::LiveObject* manager = layout.getLiveObject()) {
        LiveObjectRef keep(&element);
        QvCore::Variant result;
        return manager->call(QvCore::String("resize"), QvCore::Array{QvCore::Variant(strict)},
                             result, error);
    }
    if (layout.isScriptObject()) {
        LiveObjectRef keep(&element);
        const QvCore::Array args;
        QvCore::Variant result;
        return TrelisBase::callInvokeScriptObjMethod(&layout, "resize", &args, &result, error);
    }
    if (error) error->push(QvCore::kErrNotAnObject, "resize");
    return QvCore::kErrNotAnObject;
}

} // namespace Trelis
