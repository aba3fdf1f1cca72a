// WindowElement.cpp: the window element: construction with the shared window components,
// creation with its style flags and widget tree, preparation for showing, default and cancel
// widgets, activation, and the current window with the modal-disable stack.
#include "elements/WindowElement.h"

#include "elements/ContainerProperties.h"
#include "elements/WindowDisplayProperties.h"
#include "elements/WindowGeometryProperties.h"
#include "elements/WindowProperties.h"
#include "layout/Dimension.h"
#include "layout/GeometryValue.h"
#include "model/ChildnameProperties.h"
#include "model/ComponentProperties.h"
#include "model/ControlProperties.h"
#include "model/CoordinateScale.h"
#include "model/ErrorCodes.h"
#include "model/Factory.h"
#include "model/FrameworkInfo.h"
#include "model/LiveObjectRef.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/SharedComponentSet.h"
#include "model/TextProperties.h"
#include "model/UIWidget.h"
#include "model/UIWidgetWindowInterface.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"

#include <algorithm>
#include <new>
#include <vector>

namespace Trelis {

namespace {

constexpr int kScreenMargin = 50;

// The components every window carries, one instance each for all windows.
// In the order they are attached.
SharedComponentSet<ComponentProperties, ContainerProperties, WindowProperties, ControlProperties,
                   TextProperties, WindowGeometryProperties, WindowDisplayProperties>
    sComponents;

using WindowList = std::vector<WindowElementBase*>;
std::vector<WindowList>* sModalStack = nullptr; // one list per modal run in progress
WindowElementBase* sCurrentWindow = nullptr;

FrameworkInfo& frameworkInfo() {
    Factory* factory = Factory::getInstance();
    FrameworkInfo* info = factory ? factory->getFrameworkInfo() : nullptr;
    if (!info) throw RuntimeError(kErrNoPlatformObject);
    return *info;
}

UIWidgetWindowInterface* windowInterfaceOf(UIWidget* widget) {
    return widget ? static_cast<UIWidgetWindowInterface*>(
                        widget->getInterface(UIWidget::kWindowInterface))
                  : nullptr;
}

bool readsEnabled(ElementBase& window) {
    QvCore::Variant enabled;
    window.get(kWzProperty_Enabled, enabled);
    return enabled.toBoolean();
}

} // namespace

int WindowElement::sInstances = 0;

// ---- Construction ----

WindowElement::WindowElement(WidgetCreator creator)
    : WindowElementBase("window", "", kAttributes, "onShow", nullptr, creator) {
    ++sInstances;
    attachSharedWindowComponents();
    registerClass("Window", this);
    const QvCore::String topLevel; // no parent class
    for (const char* type : {"dialog", "palette", "window"})
        registerType(type, "Window", nullptr, &topLevel);
}

WindowElement::WindowElement()
    : WindowElementBase("", "", kAttributes, "onShow", nullptr, nullptr) {
    ++sInstances;
    attachSharedWindowComponents();
}

WindowElement::~WindowElement() {
    logTrace("Begin destruction");
    detachSharedWindowComponents();
    removeFromModalStack(this);
    if (sCurrentWindow == this) sCurrentWindow = nullptr;
    if (--sInstances == 0) {
        delete sModalStack;
        sModalStack = nullptr;
    }
}

void WindowElement::attachSharedWindowComponents() {
    if (sComponents.acquire()) {
        sComponents.get<ComponentProperties>()->initialize(*this);
        sComponents.get<ControlProperties>()->initialize(*this);
        auto* display = sComponents.get<WindowDisplayProperties>();
        display->initialize(*this);
        display->setDefaultValue(kWzProperty_Visible, QvCore::Variant(false)); // start hidden
        sComponents.get<WindowGeometryProperties>()->initialize(*this);
        sComponents.get<TextProperties>()->initialize(*this);
        sComponents.get<WindowProperties>()->initialize(*this);
    }
    mChildNames = new ChildnameProperties();
    addComponent(mChildNames);
    mChildNames->initialize(*this);
    sComponents.attachTo(*this);
    sComponents.get<ContainerProperties>()->initialize(*this); // each window gets its own layout
    // A window made while a modal dialog runs is enabled again when that dialog ends.
    if (sModalStack && !sModalStack->empty()) {
        put(kWzProperty_Enabled, QvCore::Variant(false));
        sModalStack->back().push_back(this);
    }
}

void WindowElement::detachSharedWindowComponents() {
    removeComponent(mChildNames);
    mChildNames->release();
    mChildNames = nullptr;
    sComponents.detachFrom(*this);
    sComponents.release();
}

int WindowElement::clone(QvCore::LiveObject*& out) {
    out = nullptr;
    return catchAtBoundary(nullptr, [&] { out = new WindowElement(); },
                           {QvCore::kErrNotPossible, QvCore::kErrNotPossible});
}

// ---- Creation ----

int WindowElement::initialize(const QvCore::Array& args, QvCore::Error* error) {
    LiveObjectRef keep(this);
    if (const int code = catchAtBoundary(error, [&] {
            FrameworkInfo& info = frameworkInfo();
            setPropertyValue(kLayoutDirectionID, QvCore::Variant(info.getLayoutDirection()), true,
                             nullptr);
            setPropertyValue(kTextDirectionID, QvCore::Variant(info.getTextDirection()), true,
                             nullptr);
        }))
        return code;
    if (const int code = WindowElementBase::initialize(args, error)) return code;
    return createWindowWidgetTree(error);
}

void WindowElement::applyCreationProperties() {
    ElementBase::applyCreationProperties();
    applyWindowStyleFlags();
}

// "borderless", "independent" and "resizeable" count when true; the button and key properties
// count when present at all, since the platform window reads their values itself.
void WindowElement::applyWindowStyleFlags() {
    struct StyleRow {
        const char* name;
        StyleFlag flag;
        bool presenceCounts;
    };
    static const StyleRow kRows[] = {
        {"borderless", kStyleBorderless, false},
        {"independent", kStyleIndependent, false},
        {"resizeable", kStyleResizeable, false},
        {"closeButton", kStyleCloseButton, true},
        {"maximizeButton", kStyleMaximizeButton, true},
        {"minimizeButton", kStyleMinimizeButton, true},
        {"closeOnKey", kStyleCloseOnKey, true},
    };
    const QvCore::THashTable<QvCore::Variant>& properties = getCreationPropertyTable();
    for (const StyleRow& row : kRows) {
        const QvCore::Variant* value = properties.lookup(row.name);
        if (value && (row.presenceCounts || value->toBoolean())) addCreationFlags(row.flag);
    }
}

bool WindowElement::getInheritedProperty(std::uint32_t id, const QvCore::Variant& value,
                                         QvCore::Variant& inherited) const {
    if (ElementBase::getInheritedProperty(id, value, inherited)) return true;
    if (id != kLayoutDirectionID && id != kTextDirectionID) return false;
    const Factory* factory = Factory::getInstance();
    const FrameworkInfo* info = factory ? factory->getFrameworkInfo() : nullptr;
    if (!info) return false;
    inherited = QvCore::Variant(id == kLayoutDirectionID ? info->getLayoutDirection()
                                                         : info->getTextDirection());
    return true;
}

namespace {

// Widgets made again after a dialog's run start empty: every defined value goes to them.
void pushDefinedValuesToViews(ElementBase& element) {
    element.pushPropertiesToView(true);
    for (int i = 0; i < element.getChildren().length(); ++i)
        pushDefinedValuesToViews(*element.getChildren()[i]);
}

} // namespace

// The whole tree: the window's widget, every child's, then the push of the stored values.
int WindowElement::createWindowWidgetTree(QvCore::Error* error) {
    const bool wasPreparing = std::exchange(mPreparing, true);
    QvCore::Error treeErrors; // the caller hears of the window, not of the widget that failed
    const int code = ElementBase::createWidgetTree(&treeErrors);
    if (code == 0 && mWidgetDestroyed) {
        // The children kept their widgets; what they show goes into the new window.
        for (int i = 0; i < getChildren().length(); ++i)
            if (UIWidget* widget = getChildren()[i]->getWidget()) widget->parentWidgetRemade();
        pushDefinedValuesToViews(*this);
    }
    mPreparing = wasPreparing;
    if (code == 0) {
        mWidgetCreated = true;
        return 0;
    }
    if (!error) return code;
    return reportError(RuntimeError(QvCore::kErrGeneral, QvCore::String("Unable to create Window")),
                       error);
}

// ---- Showing ----

int WindowElement::prepareShow(QvCore::Error* error) {
    if (mPrepared) return 0;
    if (!mWidgetCreated)
        if (const int code = createWindowWidgetTree(error)) return code;
    mPrepared = true;
    const bool wasPreparing = std::exchange(mPreparing, true);
    const int code = WindowElementBase::prepareShow(error);
    mPreparing = wasPreparing;
    if (code != 0) {
        mPrepared = false;
        return code;
    }
    return catchAtBoundary(error, [&] {
        clampToScreen();
        return 0;
    });
}

void WindowElement::clampToScreen() {
    QvCore::Variant size;
    get(kWzProperty_Size, size);
    int width = 0, height = 0;
    if (!getGeometryPair(size, width, height)) return;
    int screenWidth = 0, screenHeight = 0;
    frameworkInfo().getScreenSize(screenWidth, screenHeight);
    screenWidth -= kScreenMargin;
    screenHeight -= kScreenMargin;
    int limits[4] = {0, 0, screenWidth, screenHeight};
    CoordinateScale::divideByScale(limits);
    // Compared as unsigned, so an unset (-1) side is lowered too.
    bool lowered = false;
    if (static_cast<std::uint32_t>(width) > static_cast<std::uint32_t>(limits[2])) {
        width = limits[2];
        lowered = true;
    }
    if (static_cast<std::uint32_t>(height) > static_cast<std::uint32_t>(limits[3])) {
        height = limits[3];
        lowered = true;
    }
    if (!lowered) return;
    QvCore::Variant clamped;
    clamped.adoptLiveObject(new Dimension(width, height));
    put(kWzProperty_Size, clamped);
}

void WindowElement::destroyWidget() {
    // Only a valid widget is held here; an invalid one belongs to an invalid window.
    if (UIWidget* widget = getWidget()) {
        attachWidget(nullptr);
        delete widget;
        mWidgetDestroyed = true;
    }
    mWidgetCreated = false;
    mPrepared = false;
}

// ---- Default and cancel elements, activation ----

void WindowElement::setDefaultElement(ElementBase* element) {
    mDefaultElement = element;
    if (UIWidgetWindowInterface* window = windowInterfaceOf(getWidget()))
        window->setDefaultWidget(element ? element->getWidget() : nullptr);
}

void WindowElement::setCancelElement(ElementBase* element) {
    mCancelElement = element;
    if (UIWidgetWindowInterface* window = windowInterfaceOf(getWidget()))
        window->setCancelWidget(element ? element->getWidget() : nullptr);
}

void WindowElement::activeChanged(bool active) {
    LiveObjectRef keep(this); // the handlers may drop the script's last reference
    refreshPropertyFromView(kWzProperty_Active);
    if (!active) {
        notify("onDeactivate");
        return;
    }
    notify("onActivate");
    // The control that was active gets the focus back.
    if (ElementBase* control = getActiveElement())
        if (UIWidget* widget = control->getWidget()) widget->setActive(true);
}

// ---- The current window and the modal-disable stack ----

WindowElementBase* getCurrentWindow() {
    return sCurrentWindow;
}

WindowElementBase* makeCurrentWindow(WindowElementBase* window) {
    WindowElementBase* previous = std::exchange(sCurrentWindow, window);
    if (window && removeFromModalStack(window)) window->put(kWzProperty_Enabled, true);
    return previous;
}

bool removeFromModalStack(WindowElementBase* window) {
    if (!sModalStack || !window) return false;
    for (auto list = sModalStack->rbegin(); list != sModalStack->rend(); ++list) {
        auto found = std::find(list->begin(), list->end(), window);
        if (found == list->end()) continue;
        list->erase(found);
        return true;
    }
    return false;
}

void disableWindowsForModal() {
    if (!sModalStack) sModalStack = new std::vector<WindowList>();
    sModalStack->emplace_back();
    for (WindowElementBase* window : WindowElementBase::getWindowList()) {
        if (window == sCurrentWindow || !window->isValid() || !window->hasWidget() ||
            !readsEnabled(*window))
            continue;
        window->put(kWzProperty_Enabled, QvCore::Variant(false));
        sModalStack->back().push_back(window);
    }
}

void reenableWindowsAfterModal() {
    if (!sModalStack || sModalStack->empty()) return;
    const WindowList disabled = std::move(sModalStack->back());
    sModalStack->pop_back();
    for (WindowElementBase* window : disabled)
        window->put(kWzProperty_Enabled, QvCore::Variant(true));
}

} // namespace Trelis
