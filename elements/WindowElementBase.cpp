// WindowElementBase.cpp: the window element base: construction with the root window and the
// window list, the script constructor, preparation for showing, default and cancel elements.
#include "elements/WindowElementBase.h"

#include "elements/WindowGlobalProperties.h"
#include "layout/ChildLayout.h"
#include "layout/Dimension.h"
#include "model/ErrorCodes.h"
#include "model/LiveObjectRef.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/TextHelpers.h"
#include "qvcore/ErrorCodes.h"

#include <algorithm>

namespace Trelis {

namespace {

// Keeps the bookkeeping for top-level windows and carries one from script construction to its
// first showing. The first window built while there is no root becomes the root. Later ones join a
// list that the root walks when it is invalidated. The script constructor stores the type, parses
// an optional resource, then puts the title, bounds and creation properties, and a failure
// invalidates the window. Preparation for showing settles default and cancel buttons, runs the
// layout, pushes properties to the widget and centres last, using a request that may have been
// recorded much earlier.
const char* const kDefaultElementName = "ok";
const char* const kCancelElementName = "cancel";

} // namespace

// Set by the constructor while null and cleared by that window's destructor, so the next window
// constructed after that becomes the new root.
WindowElementBase* WindowElementBase::sRootWindow = nullptr;
int WindowElementBase::sWindowCount = 0;
std::vector<WindowElementBase*>* WindowElementBase::sWindows = nullptr;

// ---- Construction ----

WindowElementBase::WindowElementBase(const QvCore::String& type, const QvCore::String& name,
                                     std::uint32_t attributes, const char* defaultEventName,
                                     const char* defaultElementName, WidgetCreator creator)
    : ElementBase("Window", type, name, attributes, nullptr, defaultEventName, creator),
      mDefaultElementName(defaultElementName ? defaultElementName : kDefaultElementName) {
    // The root is counted here but returns below before it reaches the list. With a root and two
    // further windows the count is 3 and the list holds 2.
    ++sWindowCount;
    // The first window of a start is the prototype of "Window"; windows that scripts still hold
    // from before an exit do not keep the next start from having its root.
    if (!sRootWindow) {
        mGlobalProperties = new WindowGlobalProperties();
        addComponent(mGlobalProperties);
        mGlobalProperties->initialize(*this);
        sRootWindow = this;
        return;
    }
    // The list is null until a window follows the root, and null again once its last entry is
    // gone, so code that reads it must test the pointer first.
    if (!sWindows) sWindows = new std::vector<WindowElementBase*>();
    sWindows->push_back(this);
}

WindowElementBase::~WindowElementBase() {
    --sWindowCount;
    mCenterArgument.clear();
    if (sWindows) {
        // The root was never entered, so for it this removes nothing.
        sWindows->erase(std::remove(sWindows->begin(), sWindows->end(), this), sWindows->end());
        if (sWindows->empty()) {
            delete sWindows;
            sWindows = nullptr;
        }
    }
    if (sRootWindow == this) sRootWindow = nullptr;
    // Set in the root alone. The component is taken out of the element before the window gives up
    // its own reference.
    if (mGlobalProperties) {
        removeComponent(mGlobalProperties);
        mGlobalProperties->release();
        mGlobalProperties = nullptr;
    }
}

std::vector<WindowElementBase*> WindowElementBase::getWindowList() {
    return sWindows ? *sWindows : std::vector<WindowElementBase*>();
}

// ---- Identity and lifecycle ----

void* WindowElementBase::getAs(std::uint32_t id) {
    // The cast to const selects the overload below; without it this function would call itself
    // without end.
    return const_cast<void*>(static_cast<const WindowElementBase*>(this)->getAs(id));
}

const void* WindowElementBase::getAs(std::uint32_t id) const {
    switch (id) {
    // The result travels as a void pointer, so it must be converted to the exact class the caller
    // casts back to: ElementBase for this id, WindowElementBase for the next.
    case kContainerID: return static_cast<const ElementBase*>(this);
    case kWindowKindID: return this;
    default: return ElementBase::getAs(id);
    }
}

void WindowElementBase::invalidate() {
    // A window that is already invalid returns here, so the sweep over the other windows starts
    // only from a root that was still valid.
    if (!isValid()) return;
    const bool isRoot = sRootWindow == this;
    LiveObjectRef keep(this); // the registries may hold the root's last reference
    ElementBase::invalidate();
    if (!isRoot) return;
    // The toolkit exits: every window goes, then every registered class and type.
    for (WindowElementBase* window : getWindowList()) {
        LiveObjectRef keep(window);
        window->invalidate();
    }
    // Comes after the sweep, so the windows are invalidated while their classes and types are
    // still registered.
    emptyRegistries();
}

ElementBase* WindowElementBase::newElement(ElementBase*, const QvCore::String&,
                                           const QvCore::Array&) {
    throw RuntimeError(kErrNoPlatformObject);
}

int WindowElementBase::createWidgetTree(QvCore::Error* error) {
    return catchAtBoundary(error, [&] {
        createWidget();
        return 0;
    });
}

void WindowElementBase::setType(const QvCore::String& type) {
    const int length = type.length();
    // Tests the last six characters, so "dialog" itself and any longer type ending in it count.
    // "palette" has 7 characters, leaves "alette" and is no dialog. The length test keeps the
    // start index from going negative for short types.
    mDialog = length >= 6 && type.substr(length - 6) == QvCore::String("dialog");
}

// ---- The script constructor ----

int WindowElementBase::initialize(const QvCore::Array& args, QvCore::Error* error) {
    LiveObjectRef keep(this); // a failure invalidates the window
    const int code = catchAtBoundary(error, [&] {
        if (!args.hasIndex(0) || args[0].isUndefined())
            throw RuntimeError(QvCore::kErrMissingArgument);
        QvCore::String type, rest;
        // For "dialog { ... }" the type is "dialog" and the rest is the resource text; a lone type
        // word leaves the rest empty.
        splitFirstWord(args[0].toString(), type, rest);
        // Prototypes of window types are looked up with a leading colon, so "dialog" is searched
        // as ":dialog". An unknown type fails before anything is stored.
        if (!findPrototype(":" + type)) {
            QvCore::String message;
            message.print(": Invalid Window type specification (%ls)", type.wstr());
            throw RuntimeError(QvCore::kErrBadArgument, message);
        }
        setPropertyValue(kWzProperty_Type, QvCore::Variant(type), false, nullptr);
        // The listener hears of the window when its type is set but before the resource, title,
        // bounds and creation properties are applied.
        if (QvCore::Listener* listener = findTypeListener()) {
            QvCore::DataMessage message(static_cast<std::uint32_t>(kWzMsgCreateElement), this);
            message.send(*listener);
        }
        if (!rest.isEmpty()) {
            // A brace anywhere in the rest selects the resource parser. Other text goes to the
            // overridable fallback, which refuses it in this class, so "dialog hello" ends in the
            // error below.
            if (rest.find("{") >= 0) {
                QvCore::Error parseErrors; // only the resulting 19 reaches the caller
                parseResource(rest, &parseErrors);
            } else if (const int code = parseResourceFallback(rest)) {
                QvCore::String message;
                message.print(": Invalid resource format. Error: %ls in '%ls'",
                              QvCore::Error::getErrorDefinition(code).wstr(), rest.wstr());
                throw RuntimeError(QvCore::kErrBadArgument, message);
            }
        }
        int code = 0;
        // The code matters only when an argument was put; an argument that is left out is no
        // failure. These puts follow the resource, so an explicit title or bounds is stored after
        // the resource's own.
        if (putArgument(kWzProperty_Text, 1, args, &code) && code != 0)
            throw RuntimeError(code, args[1]);
        if (putArgument(kWzProperty_Bounds, 2, args, &code) && code != 0)
            throw RuntimeError(code, args[2]);
        if (putCreationPropertiesArgument(3, args)) applyCreationProperties();
        return 0;
    });
    // Runs after the boundary has turned an exception into a code, so every failure above passes
    // through here.
    if (code != 0) invalidate();
    return code;
}

int WindowElementBase::parseResourceFallback(const QvCore::String&) {
    return QvCore::kErrBadArgument;
}

// ---- Showing ----

int WindowElementBase::prepareShow(QvCore::Error* error) {
    // The order matters: the elements and the size must be stored before the push carries
    // properties to the widget, and centring follows the push. The first non-zero code stops the
    // sequence and leaves a centre request pending.
    resolveDefaultAndCancelElements();
    if (const int code = computeInitialBounds(error)) return code;
    if (const int code = pushPropertiesToView(false)) return code;
    return applyPendingCenter(error);
}

ElementBase* WindowElementBase::findButton(const char* name) {
    // A match from the first search wins; the second, with the flag turned off, is tried only when
    // the first finds nothing.
    if (ElementBase* byName = findElement("Button", name, true)) return byName;
    return findElement("Button", name, false);
}

void WindowElementBase::resolveDefaultAndCancelElements() {
    QvCore::Variant defaultElement, cancelElement;
    get(kWzProperty_DefaultElement, defaultElement);
    get(kWzProperty_CancelElement, cancelElement);
    ElementBase* foundDefault = nullptr;
    ElementBase* foundCancel = nullptr;
    // Only dialogs search for buttons, and only for a property still undefined, so an element
    // chosen earlier is kept.
    if (isDialog()) {
        if (defaultElement.isUndefined()) foundDefault = findButton(mDefaultElementName);
        if (cancelElement.isUndefined()) foundCancel = findButton(kCancelElementName);
    }
    // The put happens even without a match, and for windows that are not dialogs; the pointer is
    // then null.
    if (defaultElement.isUndefined())
        put(kWzProperty_DefaultElement,
            QvCore::Variant(static_cast<QvCore::LiveObject*>(foundDefault)));
    if (cancelElement.isUndefined())
        put(kWzProperty_CancelElement,
            QvCore::Variant(static_cast<QvCore::LiveObject*>(foundCancel)));
}

int WindowElementBase::computeInitialBounds(QvCore::Error* error) {
    return catchAtBoundary(error, [&] {
        QvCore::Error layoutErrors;
        if (runChildLayoutDefault(*this, &layoutErrors) != 0) throw RuntimeError(layoutErrors);
        // Defined bounds settle both size and position, so neither the preferred size nor centring
        // applies.
        if (isPropertyDefined(kWzProperty_Bounds)) return 0;
        QvCore::Variant preferred;
        get(kWzProperty_PreferredSize, preferred);
        int width = 0, height = 0;
        // With a preferred size of 300 by 200 and no location, the window gets that size and is
        // marked for centring. Without a usable pair the size is not touched.
        if (getGeometryPair(preferred, width, height)) {
            QvCore::Variant size;
            size.adoptLiveObject(new Dimension(width, height));
            put(kWzProperty_Size, size); // a refused size leaves the window as it is
        }
        // Only the flag is set, so an argument from an earlier requestCenter is still used.
        if (!isPropertyDefined(kWzProperty_Location) && !hasFrameLocation())
            mCenterRequested = true;
        return 0;
    });
}

bool WindowElementBase::hasFrameLocation() const {
    if (isPropertyDefined(kWzProperty_FrameLocation)) return true;
    // A frame location a script set is stored on its own, without frame bounds.
    QvCore::Variant frameLocation;
    getPropertyValue(kWzProperty_FrameLocation, frameLocation);
    return frameLocation.isDefined();
}

int WindowElementBase::applyPendingCenter(QvCore::Error* error) {
    if (!mCenterRequested) return 0;
    const QvCore::Array args{mCenterArgument};
    // Cleared before the call, so a request made while centring runs survives for the next time. A
    // failed call is not repeated.
    mCenterRequested = false;
    mCenterArgument.clear();
    QvCore::Variant result;
    return call(kWzProperty_Center, args, result, error);
}

void WindowElementBase::requestCenter(const QvCore::Variant& argument) {
    mCenterRequested = true;
    mCenterArgument = argument;
}

// ---- Default, cancel and active elements ----

bool WindowElementBase::hasDefaultAndCancelElements() {
    if (!isDialog()) return false;
    QvCore::Variant defaultElement, cancelElement;
    get(kWzProperty_DefaultElement, defaultElement);
    get(kWzProperty_CancelElement, cancelElement);
    // A property holding no element counts as missing, so both must name one.
    return defaultElement.isLiveObject() && cancelElement.isLiveObject();
}

void WindowElementBase::forgetElement(ElementBase& element) {
    // An element also leaves when a container around it does, so removing a panel clears a default
    // button inside it. The pointers own no reference and are simply set to null.
    auto leaves = [&element](ElementBase* held) {
        return held && (held == &element || element.containsElement(held));
    };
    if (leaves(mDefaultElement)) mDefaultElement = nullptr;
    if (leaves(mCancelElement)) mCancelElement = nullptr;
    if (leaves(mActiveElement)) mActiveElement = nullptr;
}

} // namespace Trelis
