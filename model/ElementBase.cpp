// ElementBase.cpp: the element's construction, identity, invalidation and destruction.
#include "model/ElementBase.h"

#include "model/ErrorCodes.h"
#include "model/EventServices.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/ToolkitModule.h"
#include "model/UIWidget.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/LiveComponent.h"
#include "qvcore/LivePropertyManager.h"

#include <cassert>

namespace Trelis {

namespace {} // namespace

// ---- Construction ----

ElementBase::ElementBase(const QvCore::String& className, const QvCore::String& type,
                         const QvCore::String& name, std::uint32_t attributes, ElementBase* parent,
                         const char* defaultEventName, WidgetCreator creator)
    : QvCore::LiveObject(className), mAttributes(attributes), mType(type), mName(name),
      mParent(parent), mDefaultEventName(defaultEventName) {
    if (creator) setWidgetCreator(QvCore::String(), creator);
    // Only the name is announced to the parent here. The element joins the children through
    // addChild, which takes over the caller's reference.
    if (mParent && !mName.isEmpty()) {
        QvCore::Array args;
        args.append(QvCore::Variant(mName));
        args.append(QvCore::Variant(static_cast<QvCore::LiveObject*>(this)));
        QvCore::Variant result;
        mParent->call(kWzProperty_AddNamedChild, args, result);
    }
    // Events bubble along the element's `parent` member.
    mEventTarget = getEventServices().newEventTarget(kWzProperty_Parent);
    addComponent(mEventTarget);
    logTrace("Created");
}

ElementBase::~ElementBase() {
    // The target leaves the component list before its reference is dropped, so the list never
    // holds a released pointer.
    if (mEventTarget) {
        removeComponent(mEventTarget);
        mEventTarget->release();
        mEventTarget = nullptr;
    }
    while (!mChildren.isEmpty())
        removeChild(mChildren[mChildren.length() - 1]);
    mCreationProperties.clear();
    // Also when a kind's constructor failed and references remain: nothing else would delete it.
    try {
        // A RuntimeError leaving a destructor would terminate the process, so it is logged and the
        // teardown goes on.
        destroyWidget();
    } catch (const RuntimeError& failure) {
        logWidgetFailure("Error detaching widget: ", failure);
    }
    // Does nothing if invalidate or release has already announced the destruction.
    sendDestroyMessage();
    logTrace("Destroyed");
}

// ---- Identity ----

void* ElementBase::getAs(std::uint32_t id) {
    // Both overloads share the switch below; the cast only takes off the const added for the call.
    return const_cast<void*>(static_cast<const ElementBase*>(this)->getAs(id));
}

const void* ElementBase::getAs(std::uint32_t id) const {
    switch (id) {
    case kInterfaceID: return this;
    case kContainerID: return (mAttributes & kAttrContainer) ? this : nullptr;
    case kWidgetID: return getWidget();
    case kHostControlID: {
        UIWidget* widget = getWidget();
        return widget ? widget->getFrameworkControl() : nullptr;
    }
    // The interface is a second base at its own address inside the element. The pointer must be
    // converted before it becomes void*, and callers must cast it back to UIElementInterface, not
    // to ElementBase.
    case kElementInterfaceID: return static_cast<const UIElementInterface*>(this);
    default: return QvCore::LiveObject::getAs(id);
    }
}

QvCore::String ElementBase::getDefaultEventName() const {
    return mDefaultEventName ? QvCore::String(mDefaultEventName) : QvCore::String();
}

ElementBase* ElementBase::getParent() const {
    // An invalidated parent is reported as none, although the back pointer itself stays set.
    return mParent && mParent->isValid() ? mParent : nullptr;
}

int ElementBase::clone(QvCore::LiveObject*& out) {
    out = nullptr;
    return QvCore::kErrCannotCopy;
}

int ElementBase::createLocal(QvCore::LiveObject*& out, const QvCore::String& className,
                             std::uint32_t flags) {
    // Classes without a registered prototype are left to the runtime. The others are made through
    // this element's own `add` method, using the prototype's type, so the new object becomes its
    // child.
    ElementBase* prototype = findPrototype(className);
    if (!prototype) return QvCore::LiveObject::createLocal(out, className, flags);
    out = nullptr;
    QvCore::Variant type;
    prototype->get(kWzProperty_Type, type);
    if (type.isUndefined()) return kErrNoPlatformObject;
    QvCore::Array args;
    args.append(type);
    QvCore::Variant child;
    const int code = call(kWzProperty_Add, args, child);
    if (code != 0) return code;
    out = child.getLiveObject();
    // The local variant gives up its reference on return, so the caller receives one of its own.
    if (out) out->addRef();
    return 0;
}

// ---- Lifecycle ----

bool ElementBase::isValid() const {
    return mValid && QvCore::LiveObject::isValid();
}

void ElementBase::release() {
    // A count of 1 means this release is the last. Invalidating now, before the destructor, still
    // reaches the overrides of derived kinds such as releaseWidget; from the base destructor those
    // could no longer run.
    if (getRefCount() < 2 && isValid()) {
        invalidate();
        // An element that never announced itself is still announced to its type's listener.
        if (!mDestroySent) {
            // Set before sending, so that neither a handler nor the destructor announces the
            // element a second time.
            mDestroySent = true;
            if (QvCore::Listener* listener = findTypeListener()) {
                QvCore::DataMessage message(static_cast<std::uint32_t>(kWzMsgDestroyElement), this);
                message.send(*listener);
            }
        }
    }
    QvCore::LiveObject::release();
}

void ElementBase::invalidate() {
    if (!isValid()) return;
    // Cleared before any teardown, so that a call coming back from a child, a handler or the
    // widget returns at the check above.
    mValid = false;
    while (!mChildren.isEmpty())
        removeChild(mChildren[mChildren.length() - 1]);
    // Only elements inside this one: a default button or a selection may belong elsewhere. They
    // go in member order; most elements (the prototypes among them) hold none, and need not
    // enumerate their members to find that out.
    bool holdsElements = false;
    mValues.forEach([&](std::uint32_t, const QvCore::Variant& value) {
        const QvCore::LiveObject* object = value.getLiveObject();
        if (object && object != this && object->getAs(kInterfaceID)) holdsElements = true;
    });
    std::vector<std::uint32_t> ids;
    // The ids are collected before anything is invalidated, because that can run code that changes
    // the stored values while they are being walked.
    if (holdsElements) enumerate(ids, 0x60ff0000);
    for (std::uint32_t id : ids) {
        QvCore::Variant value;
        if (id == kWzProperty_Bounds && (mAttributes & kAttrBoundsObject))
            value = boundsObject();
        else
            value = mValues.get(id);
        QvCore::LiveObject* object = value.getLiveObject();
        auto* element = object ? static_cast<ElementBase*>(object->getAs(kInterfaceID)) : nullptr;
        if (element && element != this && containsElement(element)) element->invalidate();
    }
    try {
        // A failure here is only logged, so the destroy message and the runtime's own invalidation
        // below still take place.
        releaseWidget();
    } catch (const RuntimeError& failure) {
        logWidgetFailure("Error detaching widget during invalidate: ", failure);
    }
    sendDestroyMessage();
    // The runtime's invalidate asks the overridden isValid, which already answers false.
    if (QvCore::LiveObject::isValid()) {
        QvCore::LiveBase::invalidate();
        broadcast(kMsgInvalidated);
    }
}

void ElementBase::sendDestroyMessage() {
    // Without a key recorded at creation there is no listener to answer here, and mDestroySent
    // stays false. That leaves release free to tell the type's listener instead.
    if (mDestroySent || !mSeldom || mSeldom->createListenerKey.isEmpty()) return;
    mDestroySent = true;
    if (QvCore::Listener* listener = findRegisteredListener(mSeldom->createListenerKey)) {
        QvCore::DataMessage message(static_cast<std::uint32_t>(kWzMsgDestroyElement), this);
        message.send(*listener);
    }
}

bool ElementBase::notify(QvCore::DataMessage& message) {
    // A child deleted without removeChild is dropped from the list here, or the list would keep a
    // dangling pointer. The message still goes on to the base.
    if (message.getID() == kMsgDeleted) {
        for (int i = mChildren.length() - 1; i >= 0; --i) {
            if (static_cast<QvCore::Broadcaster*>(mChildren[i]) != message.getSender()) continue;
            mChildren[i]->mParent = nullptr;
            mChildren.removeAt(i); // it is going: there is no reference left to drop
            break;
        }
    }
    return QvCore::LiveObject::notify(message);
}

// ---- Seldom parts ----

ElementBase::SeldomParts& ElementBase::seldom() {
    // Calling this allocates the parts, so code that only asks tests mSeldom first, as the
    // functions below do.
    if (!mSeldom) mSeldom = std::make_unique<SeldomParts>();
    return *mSeldom;
}

const QvCore::Variant& ElementBase::boundsObject() const {
    // One shared undefined value lets a reference be returned without creating the seldom parts.
    static const QvCore::Variant kNone;
    return mSeldom ? mSeldom->boundsObject : kNone;
}

bool ElementBase::isHiddenID(std::uint32_t id) const {
    // The attribute bit is tested first and spares most elements the lookup. It is also a
    // condition: an id in the table is not hidden while the bit is off.
    return (mAttributes & kAttrHiddenIds) && mSeldom && mSeldom->hiddenIds.contains(id);
}

bool ElementBase::isReadOnlyID(std::uint32_t id) const {
    return (mAttributes & kAttrReadOnlyIds) && mSeldom && mSeldom->readOnlyIds.contains(id);
}

} // namespace Trelis
