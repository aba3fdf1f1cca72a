// WindowProperties.cpp: checks of the window members, their pushes to the window widget
// interface, and the center, close, findElement and update methods.
#include "elements/WindowProperties.h"

#include "elements/WindowElementBase.h"
#include "layout/Dimension.h"
#include "layout/GeometryValue.h"
#include "layout/Point.h"
#include "model/ArgumentHelpers.h"
#include "model/CoordinateScale.h"
#include "model/ErrorCodes.h"
#include "model/Factory.h"
#include "model/FrameworkInfo.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/UIWidget.h"
#include "model/UIWidgetWindowInterface.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

WindowElementBase* asWindow(QvCore::LiveObject& object) {
    return static_cast<WindowElementBase*>(object.getAs(WindowElementBase::kWindowKindID));
}

// The window interface of the element's widget, or null without widget or interface.
UIWidgetWindowInterface* windowInterfaceOf(ElementBase& element) {
    UIWidget* widget = element.getWidget();
    return widget ? static_cast<UIWidgetWindowInterface*>(
                        widget->getInterface(UIWidget::kWindowInterface))
                  : nullptr;
}

ElementBase* elementOf(const QvCore::Variant& value) {
    QvCore::LiveObject* object = value.getLiveObject();
    return object ? static_cast<ElementBase*>(object->getAs(ElementBase::kInterfaceID)) : nullptr;
}

FrameworkInfo& frameworkInfo() {
    Factory* factory = Factory::getInstance();
    FrameworkInfo* info = factory ? factory->getFrameworkInfo() : nullptr;
    if (!info) throw RuntimeError(kErrNoPlatformObject);
    return *info;
}

} // namespace

const QvCore::LivePropertyInfo WindowProperties::kRows[] = {
    {"cancelElement", kWzProperty_CancelElement, kFlagsReadWrite, "object"},
    {"center", kWzProperty_Center, kFlagsMethod, "undefined,window:object"},
    {"close", kWzProperty_Close, kFlagsMethod, "undefined,return:any"},
    {"defaultElement", kWzProperty_DefaultElement, kFlagsReadWrite, "object"},
    {"findElement", kWzProperty_FindElement, kFlagsMethod, "object,name:string"},
    {"maximized", kWzProperty_Maximized, kFlagsReadWrite, "boolean;;;false"},
    {"minimized", kWzProperty_Minimized, kFlagsReadWrite, "boolean;;;false"},
    {"opacity", kWzProperty_Opacity, kFlagsReadWrite, "number;0;1;1"},
    {"update", kWzProperty_Update, kFlagsMethod, "undefined"},
    {}, // end of table
};

void WindowProperties::initialize(ElementBase&) {
    setDefaultValue(kWzProperty_Maximized, QvCore::Variant(false));
    setDefaultValue(kWzProperty_Minimized, QvCore::Variant(false));
    setDefaultValue(kWzProperty_Opacity, QvCore::Variant(1.0));
}

// ---- put ----

// Null clears the element; otherwise only an element that is not a container will do.
void WindowProperties::checkDefaultOrCancel(const QvCore::Variant& value) {
    if (value.isNull()) return;
    if (const int code = value.validate(QvCore::Variant::kLiveObject)) throw RuntimeError(code);
    const ElementBase* element = elementOf(value);
    if (!element || element->getAs(ElementBase::kContainerID))
        throw RuntimeError(QvCore::kErrBadArgument);
}

int WindowProperties::put(QvCore::LiveObject& object, std::uint32_t id,
                          const QvCore::Variant& value, QvCore::Error* error) {
    return catchAtBoundary(error, [&] {
        QvCore::Variant converted = value;
        switch (id) {
        case kWzProperty_DefaultElement:
        case kWzProperty_CancelElement: checkDefaultOrCancel(value); break;
        case kWzProperty_Maximized:
        case kWzProperty_Minimized: converted = QvCore::Variant(value.toBoolean()); break;
        case kWzProperty_Opacity: {
            if (const int code = value.validate(QvCore::Variant::kNumber))
                throw RuntimeError(code, value);
            const double opacity = value.getDouble();
            if (!(opacity >= 0 && opacity <= 1)) // also refuses NaN
                throw RuntimeError(QvCore::kErrOutOfRange, value);
            break;
        }
        default: return notMine(id, error);
        }
        return UIElementProperties::put(object, id, converted, error);
    });
}

// ---- View ----

void WindowProperties::getViewProperty(ElementBase& element, std::uint32_t id,
                                       QvCore::Variant& value) {
    UIWidgetWindowInterface* window = windowInterfaceOf(element);
    if (!window) return;
    switch (id) {
    case kWzProperty_Minimized: value = QvCore::Variant(window->getMinimized()); break;
    case kWzProperty_Maximized: value = QvCore::Variant(window->getMaximized()); break;
    case kWzProperty_Opacity: value = QvCore::Variant(window->getOpacity()); break;
    default: break;
    }
}

bool WindowProperties::setViewProperty(ElementBase& element, std::uint32_t id,
                                       const QvCore::Variant& value) {
    if (!element.getWidget()) return false;
    auto* windowElement =
        static_cast<WindowElementBase*>(element.getAs(WindowElementBase::kWindowKindID));
    switch (id) {
    case kWzProperty_DefaultElement:
    case kWzProperty_CancelElement:
        if (!windowElement) return false;
        if (id == kWzProperty_DefaultElement)
            windowElement->setDefaultElement(elementOf(value));
        else
            windowElement->setCancelElement(elementOf(value));
        return true;
    default: break;
    }
    UIWidgetWindowInterface* window = windowInterfaceOf(element);
    if (!window) return false;
    switch (id) {
    case kWzProperty_Minimized: window->setMinimized(value.toBoolean()); return true;
    case kWzProperty_Maximized: window->setMaximized(value.toBoolean()); return true;
    case kWzProperty_Opacity: window->setOpacity(value.toNumber()); return true;
    default: return false;
    }
}

// ---- Methods ----

int WindowProperties::call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
                           QvCore::Variant& result, QvCore::Error* error) {
    WindowElementBase* window = asWindow(object);
    if (!window) return setError(QvCore::kErrNotAFunction, id, error);
    return catchAtBoundary(error, [&] {
        result.clear();
        switch (id) {
        case kWzProperty_Center: return center(*window, args, error);
        case kWzProperty_Close: return close(*window, args, error);
        case kWzProperty_FindElement: findElement(*window, args, result); return 0;
        case kWzProperty_Update: {
            UIWidget* widget = window->getWidget();
            if (!widget) return setError(kErrNotProvided, id, error);
            widget->getWindowInterface()->update();
            return 0;
        }
        default: return setError(QvCore::kErrNotAFunction, id, error);
        }
    });
}

// Centres the frame on the reference window's frame or on the main screen, kept on the screen;
// a window never laid out is centred when it is shown.
int WindowProperties::center(WindowElementBase& window, const QvCore::Array& args,
                             QvCore::Error* error) {
    QvCore::Variant size;
    window.getPropertyValue(kWzProperty_Size, size);
    if (size.isUndefined()) {
        window.requestCenter(args.hasIndex(0) ? args[0] : QvCore::Variant());
        return 0;
    }
    FrameworkInfo& info = frameworkInfo();
    QvCore::Rect screen;
    info.getScreenBounds(screen);
    CoordinateScale::divideByScale(screen);

    QvCore::Rect reference;
    bool haveReference = false;
    if (ElementBase* other = args.hasIndex(0) ? elementOf(args[0]) : nullptr) {
        if (other->getAs(WindowElementBase::kWindowKindID)) {
            QvCore::Variant frame;
            other->get(kWzProperty_FrameBounds, frame);
            double quad[4] = {};
            if (frame.isDefined() && getGeometryQuad(frame, quad)) {
                reference = {quad[0], quad[1], quad[2], quad[3]};
                haveReference = true;
            }
        }
    }
    if (!haveReference) {
        info.getDefaultScreenBounds(reference);
        CoordinateScale::divideByScale(reference);
    }

    window.refreshPropertyFromView(kWzProperty_FrameSize);
    QvCore::Variant frameSize;
    window.get(kWzProperty_FrameSize, frameSize);
    QvCore::LiveObject* sizeObject = frameSize.getLiveObject();
    const auto* frame =
        sizeObject ? static_cast<Dimension*>(sizeObject->getAs(Dimension::kInterfaceID)) : nullptr;
    if (!frame) return setError(QvCore::kErrBadArgument, kWzProperty_Center, error);
    const int width = frame->getWidth(), height = frame->getHeight();

    int x = static_cast<int>(reference.width() * 0.5 + reference.left) - width / 2;
    int y = static_cast<int>(reference.height() * 0.5 + reference.top) - height / 2;
    // The left and top edges win for a frame larger than the screen.
    if (x + width > screen.right) x = static_cast<int>(screen.right) - width;
    if (y + height > screen.bottom) y = static_cast<int>(screen.bottom) - height;
    if (x < screen.left) x = static_cast<int>(screen.left);
    if (y < screen.top) y = static_cast<int>(screen.top);

    QvCore::Variant location;
    location.adoptLiveObject(new Point(x, y));
    return window.put(kWzProperty_FrameLocation, location, error);
}

// A shown window closes through its widget (a dialog with its result); one without widget only
// tells its script.
int WindowProperties::close(WindowElementBase& window, const QvCore::Array& args,
                            QvCore::Error* error) {
    if (UIWidget* widget = window.getWidget()) {
        if (window.isDialog()) {
            const bool given = args.hasIndex(0) && args[0].isDefined();
            window.setModalResult(given ? static_cast<std::uint32_t>(args[0].getInteger()) : 0);
        }
        widget->getWindowInterface()->close();
        return 0;
    }
    QvCore::Variant ignored;
    const int code = window.notify("onClose", QvCore::Array(), ignored, error);
    return code == QvCore::kErrNotAFunction ? 0 : code;
}

void WindowProperties::findElement(WindowElementBase& window, const QvCore::Array& args,
                                   QvCore::Variant& result) {
    QvCore::Variant name;
    getRequiredArg(name, args, 0);
    QvCore::Variant own;
    window.get(kWzProperty_Name, own);
    if (own == name) {
        result = QvCore::Variant(static_cast<QvCore::LiveObject*>(&window));
        return;
    }
    ElementBase* found = window.findElementByProperty(kWzProperty_Name, name, nullptr, nullptr);
    result =
        found ? QvCore::Variant(static_cast<QvCore::LiveObject*>(found)) : QvCore::Variant::null();
}

} // namespace Trelis
