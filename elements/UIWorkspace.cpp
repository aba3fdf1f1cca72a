// UIWorkspace.cpp: the workspace's geometry members, its script methods and the docking
// operations over the platform's proxy window.
#include "elements/UIWorkspace.h"

#include "layout/Bounds.h"
#include "layout/Dimension.h"
#include "layout/Point.h"
#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/Factory.h"
#include "model/FrameworkInfo.h"
#include "model/LiveObjectRef.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/TrelisBase.h"
#include "model/UIWidget.h"
#include "qvcore/Array.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"

#include <utility>

namespace Trelis {

namespace {

// A failed call on a docked element or the proxy window, with what it reported.
[[noreturn]] void throwCallFailure(int code, const QvCore::Error& error) {
    if (error.getCode() != 0) throw RuntimeError(error);
    throw RuntimeError(code);
}

// Calls the method with one argument and answers its result; a failure throws.
QvCore::Variant callWith(QvCore::LiveObject& object, std::uint32_t id,
                         const QvCore::Variant& argument) {
    QvCore::Array args;
    args.append(argument);
    QvCore::Variant result;
    QvCore::Error error;
    if (const int code = object.call(id, args, result, &error)) throwCallFailure(code, error);
    return result;
}

// The element a script method answers; none means the request named nothing known.
QvCore::Variant foundElement(QvCore::LiveObject* element, const QvCore::Variant& request) {
    if (!element) throw RuntimeError(kErrUnknownType, request);
    return QvCore::Variant(element);
}

ElementBase* asElement(QvCore::LiveObject* object) {
    return object ? static_cast<ElementBase*>(object->getAs(ElementBase::kInterfaceID)) : nullptr;
}

QvCore::String readString(QvCore::LiveObject& object, std::uint32_t id) {
    QvCore::Variant value;
    object.get(id, value);
    return value.isDefined() ? value.toString() : QvCore::String();
}

} // namespace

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
    case kWzProperty_Name: value = getName(); return 0;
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
    if (id != kWzProperty_Add && id != kWzProperty_FindElement && id != kWzProperty_Remove)
        return notMine(id, error);
    LiveObjectRef keep(this); // the docked element's scripts may drop the last reference
    return catchAtBoundary(error, [&] { callMethod(id, args, result); });
}

void UIWorkspace::callMethod(std::uint32_t id, const QvCore::Array& args, QvCore::Variant& result) {
    if (args.isEmpty()) throw RuntimeError(QvCore::kErrMissingArgument, QvCore::Variant(args));
    if (id == kWzProperty_Add)
        result = foundElement(addElement(args), args[0]);
    else if (id == kWzProperty_FindElement)
        result = foundElement(findElementForName(args[0].toString()), args[0]);
    else
        removeElement(args[0]);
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

// ---- Docking ----

ElementBase* UIWorkspace::getProxyWindow() {
    if (!mProxyWindow) mProxyWindow = createProxyWindow();
    return mProxyWindow;
}

ElementBase& UIWorkspace::requireProxyWindow(int code) {
    ElementBase* proxy = getProxyWindow();
    if (!proxy) throw RuntimeError(code);
    return *proxy;
}

QvCore::LiveObject* UIWorkspace::addElement(const QvCore::Array& arguments) {
    ElementBase& proxy = requireProxyWindow(kErrNotProvided);
    LiveObjectRef keep(&proxy);
    // The proxy window's add takes (type, bounds, text, creation properties): a docked element
    // never gets bounds from the script.
    QvCore::Array request;
    for (int i = 0; i < arguments.length(); ++i) {
        if (i == 1) request.append(QvCore::Variant());
        request.append(arguments[i]);
    }
    QvCore::Variant added;
    QvCore::Error error;
    if (const int code = proxy.call(kWzProperty_Add, request, added, &error))
        throwCallFailure(code, error);
    return added.getLiveObject();
}

void UIWorkspace::removeElement(const QvCore::Variant& value) {
    ElementBase& proxy = requireProxyWindow(kErrNotProvided);
    LiveObjectRef keep(&proxy);
    callWith(proxy, kWzProperty_Remove, value);
}

QvCore::TSimpleArray<UIWorkspace::ElementStatus>
UIWorkspace::getStatusForElements(const QvCore::String& type) {
    const ElementBase& proxy = requireProxyWindow(kErrNoPlatformObject);
    QvCore::TSimpleArray<ElementStatus> statuses;
    for (ElementBase* child : proxy.getChildren())
        if (type.isEmpty() || child->getType() == type)
            statuses.append(ElementStatus{child, child->getName(), true});
    return statuses;
}

void UIWorkspace::getDockingLocation(const QvCore::String&, const QvCore::String&, void*& location,
                                     void*& anchor) {
    location = nullptr;
    anchor = nullptr;
}

QvCore::LiveObject* UIWorkspace::findElementForName(const QvCore::String& name) {
    ElementBase& proxy = requireProxyWindow(kErrNoPlatformObject);
    LiveObjectRef keep(&proxy);
    return callWith(proxy, kWzProperty_FindElement, QvCore::Variant(name)).getLiveObject();
}

ElementBase* UIWorkspace::findElementForControl(const void* hostControl) {
    const ElementBase& proxy = requireProxyWindow(kErrNoPlatformObject);
    if (!hostControl) return nullptr;
    for (ElementBase* child : proxy.getChildren()) {
        const UIWidget* widget = child->getWidget();
        if (widget && widget->getFrameworkControl() == hostControl) return child;
    }
    return nullptr;
}

QvCore::String UIWorkspace::getElementType(QvCore::LiveObject* element) {
    return elementExists(element) ? readString(*element, kWzProperty_Type) : QvCore::String();
}

QvCore::String UIWorkspace::getElementTitle(QvCore::LiveObject* element) {
    return elementExists(element) ? readString(*element, kWzProperty_Text) : QvCore::String();
}

void UIWorkspace::setElementConfiguration(QvCore::LiveObject& element, const QvCore::String& text) {
    LiveObjectRef keep(&element); // its script method may drop the last reference
    QvCore::Array args;
    args.append(QvCore::Variant(text));
    QvCore::Variant result;
    QvCore::Error error;
    if (const int code = element.call(QvCore::String("setConfiguration"), args, result, &error))
        throwCallFailure(code, error);
}

bool UIWorkspace::elementExists(QvCore::LiveObject* object) {
    const ElementBase* element = asElement(object);
    if (!element) return false;
    return requireProxyWindow(kErrNoPlatformObject).containsElement(element);
}

// ---- Exit ----

void UIWorkspace::cleanup() {
    if (ElementBase* proxy = std::exchange(mProxyWindow, nullptr)) proxy->release();
    if (TrelisBase* global = TrelisBase::getInstance()) stopListening(*global);
}

bool UIWorkspace::notify(QvCore::DataMessage& message) {
    if (message.getID() == TrelisBase::kMsgExit) cleanup();
    QvCore::LiveObject::notify(message);
    return false;
}

} // namespace Trelis
