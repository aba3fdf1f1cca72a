// UIWorkspace.cpp: workspace geometry members and its docking methods without a proxy window.
#include "elements/UIWorkspace.h"

#include "layout/Bounds.h"
#include "layout/Dimension.h"
#include "layout/Point.h"
#include "model/ErrorCodes.h"
#include "model/Factory.h"
#include "model/FrameworkInfo.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/TrelisBase.h"
#include "qvcore/Array.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {} // namespace

const QvCore::LivePropertyInfo UIWorkspace::kRows[] = {
    {"add", kWzProperty_Add, kFlagsMethod, "object,type:string,title:string,optional:any"},
    {"bounds", kWzProperty_Bounds, kFlagsReadOnly, "Bounds"},
    {"findElement", kWzProperty_FindElement, kFlagsMethod, "object,name:string"},
    {"location", kWzProperty_Location, kFlagsReadOnly, "Point"},
    {"name", kWzProperty_Name, kFlagsReadOnly, "string"},
    {"remove", kWzProperty_Remove, kFlagsMethod, "undefined,object"},
    {"size", kWzProperty_Size, kFlagsReadOnly, "Dimension"},
    {}, // end of table
};

UIWorkspace::UIWorkspace(const QvCore::String& name) : PropertyComponent("Workspace"), mName(name) {
    if (TrelisBase* global = TrelisBase::getInstance()) listenTo(*global);
}

UIWorkspace::~UIWorkspace() {
    cleanup();
}

void* UIWorkspace::getAs(std::uint32_t id) {
    return id == kInterfaceID ? this : QvCore::LiveObject::getAs(id);
}

const void* UIWorkspace::getAs(std::uint32_t id) const {
    return id == kInterfaceID ? this : QvCore::LiveObject::getAs(id);
}

// ---- Script members ----

int UIWorkspace::get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error) {
    QvCore::Rect bounds;
    switch (id) {
    case kWzProperty_Name: value = mName; return 0;
    case kWzProperty_Bounds:
        getBounds(bounds);
        value.adoptLiveObject(new Bounds(bounds.left, bounds.top, bounds.right, bounds.bottom));
        return 0;
    case kWzProperty_Location: {
        double x = 0, y = 0;
        getLocation(x, y);
        value.adoptLiveObject(new Point(x, y));
        return 0;
    }
    case kWzProperty_Size: {
        double width = 0, height = 0;
        getSize(width, height);
        value.adoptLiveObject(new Dimension(width, height));
        return 0;
    }
    default: return notMine(id, error);
    }
}

int UIWorkspace::call(std::uint32_t id, const QvCore::Array& args, QvCore::Variant& result,
                      QvCore::Error* error) {
    result.clear();
    switch (id) {
    case kWzProperty_Add:
    case kWzProperty_Remove:
        if (args.isEmpty()) return setError(QvCore::kErrMissingArgument, id, error);
        return setError(kErrNotProvided, id, error);
    case kWzProperty_FindElement:
        if (args.isEmpty()) return setError(QvCore::kErrMissingArgument, id, error);
        return setError(kErrNoPlatformObject, id, error);
    default: return notMine(id, error);
    }
}

// ---- Geometry ----

void UIWorkspace::getBounds(QvCore::Rect& bounds) const {
    Factory* factory = Factory::getInstance();
    if (FrameworkInfo* info = factory ? factory->getFrameworkInfo() : nullptr)
        info->getScreenBounds(bounds);
}

void UIWorkspace::getLocation(double& x, double& y) const {
    QvCore::Rect bounds;
    getBounds(bounds);
    x = bounds.left;
    y = bounds.top;
}

void UIWorkspace::getSize(double& width, double& height) const {
    QvCore::Rect bounds;
    getBounds(bounds);
    width = bounds.width();
    height = bounds.height();
}

// ---- Exit ----

void UIWorkspace::cleanup() {
    if (TrelisBase* global = TrelisBase::getInstance()) stopListening(*global);
}

bool UIWorkspace::notify(QvCore::DataMessage& message) {
    if (message.getID() == TrelisBase::kMsgExit) cleanup();
    QvCore::LiveObject::notify(message);
    return false;
}

} // namespace Trelis
