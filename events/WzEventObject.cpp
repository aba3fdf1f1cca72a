// WzEventObject.cpp: the "Event" and "UIEvent" classes: components, initialisers, log text and
// class registration.
#include "events/WzEventObject.h"

#include "events/WzEventProperties.h"
#include "events/WzEventStaticProperties.h"
#include "events/WzUIEventProperties.h"
#include "model/ArgumentHelpers.h"
#include "model/RuntimeError.h"
#include "model/SharedComponent.h"
#include "qvcore/Array.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

// Builds script events whose members come from the components in these three slots, which the
// event objects share instead of owning a set each. Constructors attach components from the base
// class up, and destructors take them off in the reverse order, skipping those that a registered
// prototype has already given up. Initialisation from script, through construction or an init
// method, meets in the virtual initEventFromArgs, which runs the initialiser of the object's own
// class unless the event is being dispatched.
SharedComponent<WzEventStaticProperties> sStaticProperties;
SharedComponent<WzEventProperties> sEventProperties;
SharedComponent<WzUIEventProperties> sUIEventProperties;

// Undoes one addComponent(slot.acquire()). The component comes off the object first, while the
// slot's reference is still held, so each acquire must be matched by exactly one detach.
template <class Component>
void detach(QvCore::LiveObject& object, SharedComponent<Component>& slot) {
    object.removeComponent(slot.get());
    slot.release();
}

} // namespace

// ---- Event ----

WzEventObject::WzEventObject() : WzEventObject("Event", "event", true, false, false) {}

WzEventObject::WzEventObject(const QvCore::String& type, bool captures, bool bubbles,
                             bool cancelable)
    : WzEventObject("Event", type, captures, bubbles, cancelable) {}

WzEventObject::WzEventObject(const QvCore::String& className, const QvCore::String& type,
                             bool captures, bool bubbles, bool cancelable)
    : EventObject(className, type, captures, bubbles, cancelable) {
    addComponent(sStaticProperties.acquire());
    addComponent(sEventProperties.acquire());
}

// The static component goes in every case, because registerFactory leaves it on the prototype; the
// instance component goes only if it is still attached.
WzEventObject::~WzEventObject() {
    if (mHasInstanceComponents) detach(*this, sEventProperties);
    detach(*this, sStaticProperties);
}

int WzEventObject::registerFactory() {
    // The prototype answers the class's constants only.
    if (mHasInstanceComponents) detachInstanceComponents();
    // Cleared only after the detach, and it tells the destructors that the instance components are
    // gone. Without it they would be released a second time, and a repeated registration would
    // detach them again.
    mHasInstanceComponents = false;
    return addFactory(this, kFactoryFlags);
}

void WzEventObject::detachInstanceComponents() {
    detach(*this, sEventProperties);
}

QvCore::String WzEventObject::getLogInfo() const {
    return QvCore::String().print("W3Cevent:%ls", getType().wstr());
}

int WzEventObject::clone(QvCore::LiveObject*& out) {
    out = new WzEventObject();
    return 0;
}

int WzEventObject::initialize(const QvCore::Array& args, QvCore::Error* error) {
    // Construction without arguments keeps the constructor's defaults, whereas calling the init
    // method from script with none reaches initEvent and fails for lack of a type.
    return args.isEmpty() ? 0 : initEventFromArgs(args, error);
}

int WzEventObject::initEventFromArgs(const QvCore::Array& args, QvCore::Error* error) {
    if (isDispatching()) return 0;
    return initEvent(args, error);
}

int WzEventObject::initEvent(const QvCore::Array& args, QvCore::Error* error) {
    // Checked before anything is changed, so a call without a type leaves the event as it was.
    if (args[0].isUndefined()) return setError(QvCore::kErrMissingArgument, 0, error);
    setType(args[0].toString());
    // An undefined flag keeps its present value instead of becoming false: ("change", undefined,
    // true) sets the type and cancelable but leaves bubbles alone.
    if (args[1].isDefined()) setBubbles(args[1].toBoolean());
    if (args[2].isDefined()) setCancelable(args[2].toBoolean());
    clearDefaultPrevented();
    touchTimeStamp();
    return 0;
}

// ---- UIEvent ----

WzUIEventObject::WzUIEventObject()
    : WzUIEventObject("UIEvent", QvCore::String(), true, false, false, QvCore::Variant(), 1) {}

WzUIEventObject::WzUIEventObject(const QvCore::String& type, bool captures, bool bubbles,
                                 bool cancelable, const QvCore::Variant& view, int detail)
    : WzUIEventObject("UIEvent", type, captures, bubbles, cancelable, view, detail) {}

WzUIEventObject::WzUIEventObject(const QvCore::String& className, const QvCore::String& type,
                                 bool captures, bool bubbles, bool cancelable,
                                 const QvCore::Variant& view, int detail)
    : WzEventObject(className, type, captures, bubbles, cancelable), mView(view), mDetail(detail) {
    addComponent(sUIEventProperties.acquire());
}

WzUIEventObject::~WzUIEventObject() {
    // The base destructor cannot reach this component, since virtual calls made there no longer
    // resolve to this class, so it is detached here.
    if (hasInstanceComponents()) detach(*this, sUIEventProperties);
}

// Drops this class's own component, then lets the base drop its share; a further subclass with
// components has to chain in the same way.
void WzUIEventObject::detachInstanceComponents() {
    detach(*this, sUIEventProperties);
    WzEventObject::detachInstanceComponents();
}

QvCore::String WzUIEventObject::getLogInfo() const {
    // A view that is neither kind of object, such as undefined, is logged as 0.
    const void* view = mView.isLiveObject()     ? static_cast<const void*>(mView.getLiveObject())
                       : mView.isScriptObject() ? static_cast<const void*>(mView.getScriptObject())
                                                : nullptr;
    return QvCore::String().print(
        "%ls view:%lX detail:%d", WzEventObject::getLogInfo().wstr(),
        static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(view)), mDetail);
}

int WzUIEventObject::clone(QvCore::LiveObject*& out) {
    out = new WzUIEventObject();
    return 0;
}

int WzUIEventObject::initEventFromArgs(const QvCore::Array& args, QvCore::Error* error) {
    if (isDispatching()) return 0;
    return initUIEvent(args, error);
}

int WzUIEventObject::initUIEvent(const QvCore::Array& args, QvCore::Error* error) {
    // The base part runs first, and its error ends the call before view or detail is touched.
    if (const int code = initEvent(args, error)) return code;
    if (args[3].isDefined()) mView = args[3];
    if (args[4].isUndefined()) return 0;
    // The detail is converted last, so if the conversion fails the type, flags and view already
    // hold their new values and only mDetail keeps the old one.
    return catchAtBoundary(error, [&] { mDetail = getCheckedInt(args[4]); });
}

} // namespace Trelis
