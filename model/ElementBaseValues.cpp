// ElementBaseValues.cpp: members by id with the container rules, the stored values with their
// state bits, and the synchronisation with the widget.
#include "model/ElementBase.h"

#include "model/ChildrenArray.h"
#include "model/GeometryValueFactory.h"
#include "model/LiveObjectRef.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/ToolkitModule.h"
#include "model/UIElementProperties.h"
#include "model/UIWidget.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

constexpr std::uint32_t kTableRowsMask = 0x20ff0000;

bool isUnsetDirection(const QvCore::Variant& value) {
    return value.isUndefined() || value.isNull();
}

// Whether a geometry member of a held geometry value is defined.
bool hasMember(const QvCore::Variant& geometry, std::uint32_t id) {
    QvCore::LiveObject* object = geometry.getLiveObject();
    if (!object) return false;
    QvCore::Variant member;
    return object->get(id, member) == 0 && member.isDefined();
}

bool isCompleteBounds(const QvCore::Variant& value) {
    return getGeometryValueFactory().isCompleteBounds(value);
}

} // namespace

// ---- Members by id ----

int ElementBase::get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error) {
    if (isHiddenID(id)) return setError(QvCore::kErrNotHandled, id, error);
    return catchAtBoundary(error, [&] { return QvCore::LiveObject::get(id, value, error); });
}

int ElementBase::put(std::uint32_t id, const QvCore::Variant& value, QvCore::Error* error) {
    if (isHiddenID(id)) return setError(QvCore::kErrNotHandled, id, error);
    if (isReadOnlyID(id)) return setError(QvCore::kErrReadOnly, id, error);
    return catchAtBoundary(error, [&] { return putWithContainerRules(id, value, error); });
}

namespace {

// Moved containers move their children's host controls.
void pushChildLocations(ElementBase& container) {
    for (ElementBase* child : container.getChildren()) {
        const bool keepsBounds = child->getAttributes() & ElementBase::kAttrBoundsObject;
        child->pushPropertyToView(keepsBounds ? kWzProperty_Bounds : kWzProperty_Location);
        if (child->getAttributes() & ElementBase::kAttrContainer) pushChildLocations(*child);
    }
}

// Children without a direction of their own take the container's.
void pushInheritedDirection(ElementBase& container, std::uint32_t id, bool leftToRight) {
    for (ElementBase* child : container.getChildren()) {
        QvCore::Variant own;
        child->getPropertyValue(id, own);
        if (!isUnsetDirection(own)) continue;
        if (UIWidget* widget = child->getWidget()) {
            if (id == ElementBase::kLayoutDirectionID)
                widget->setLayoutDirection(leftToRight);
            else
                widget->setTextDirection(leftToRight);
        }
        if (child->getAttributes() & ElementBase::kAttrContainer)
            pushInheritedDirection(*child, id, leftToRight);
    }
}

} // namespace

int ElementBase::putWithContainerRules(std::uint32_t id, const QvCore::Variant& value,
                                       QvCore::Error* error) {
    const bool isContainer = mAttributes & kAttrContainer;
    const bool isInnerContainer =
        (mAttributes & (kAttrTopLevel | kAttrContainer)) == kAttrContainer;
    if ((id == kWzProperty_Location || id == kWzProperty_Bounds) && isInnerContainer) {
        const int code = QvCore::LiveObject::put(id, value, error);
        if (code == 0) pushChildLocations(*this);
        return code;
    }
    if (id == kWzProperty_Enabled && isContainer) {
        QvCore::Variant current;
        get(kWzProperty_Enabled, current);
        const bool enabled = current.isUndefined() || current.getBoolean();
        if (value.toBoolean() == enabled) return 0;
        return enableTree(value.toBoolean(), error);
    }
    if (id == kLayoutDirectionID || id == kTextDirectionID) {
        if (const int code = QvCore::LiveObject::put(id, value, error)) return code;
        if (!isContainer) return 0;
        QvCore::Variant direction;
        get(id, direction);
        if (isUnsetDirection(direction))
            getInheritedProperty(id, QvCore::Variant::null(), direction);
        pushInheritedDirection(*this, id, direction.getInteger() == 0);
        return 0;
    }
    return QvCore::LiveObject::put(id, value, error);
}

int ElementBase::call(std::uint32_t id, const QvCore::Array& args, QvCore::Variant& result,
                      QvCore::Error* error) {
    if (isHiddenID(id)) return setError(QvCore::kErrNotHandled, id, error);
    return catchAtBoundary(error, [&] {
        const bool isInnerContainer =
            (mAttributes & (kAttrTopLevel | kAttrContainer)) == kAttrContainer;
        if (isInnerContainer && (id == kWzProperty_Hide || id == kWzProperty_Show)) {
            LiveObjectRef keep(this);
            if (const int code = showOrHideChildren(id == kWzProperty_Show, error)) return code;
        }
        return QvCore::LiveObject::call(id, args, result, error);
    });
}

int ElementBase::showOrHideChildren(bool show, QvCore::Error* error) {
    QvCore::Variant ignored;
    std::vector<bool>& hiddenChildren = seldom().hiddenChildren;
    bool& hidingChildren = mSeldom->hidingChildren;
    if (!show) {
        if (hidingChildren) return 0;
        hidingChildren = true;
        hiddenChildren.assign(static_cast<std::size_t>(mChildren.length()), false);
        for (int i = 0; i < mChildren.length() && i < static_cast<int>(hiddenChildren.size());
             ++i) {
            ElementBase* child = mChildren[i];
            LiveObjectRef keepChild(child);
            QvCore::Variant visible;
            child->get(kWzProperty_Visible, visible);
            hiddenChildren[static_cast<std::size_t>(i)] = visible.getBoolean();
            if (visible.getBoolean())
                if (const int code = child->call(kWzProperty_Hide, QvCore::Array(), ignored, error))
                    return code;
        }
        return 0;
    }
    if (!hidingChildren) return 0;
    std::vector<bool> record = std::move(hiddenChildren);
    hiddenChildren.clear();
    hidingChildren = false;
    for (int i = 0; i < mChildren.length() && i < static_cast<int>(record.size()); ++i) {
        if (!record[static_cast<std::size_t>(i)]) continue;
        ElementBase* child = mChildren[i];
        LiveObjectRef keepChild(child);
        if (const int code = child->call(kWzProperty_Show, QvCore::Array(), ignored, error)) {
            // This child and those after it stay recorded, for the next show to retry.
            hiddenChildren = std::move(record);
            hidingChildren = true;
            return code;
        }
        record[static_cast<std::size_t>(i)] = false;
    }
    return 0;
}

// ---- Stored values ----

bool ElementBase::isPropertyDefined(std::uint32_t id) const {
    const bool keepsBounds = mAttributes & kAttrBoundsObject;
    switch (id) {
    case kWzProperty_Name:
    case kWzProperty_Parent:
    case kWzProperty_Window:
    case kWzProperty_Children:
    case kWzProperty_WindowBounds:
    case kWzProperty_Graphics: return true;
    case kWzProperty_Type: return mValues.contains(kWzProperty_Type) || hasWidget();
    case kWzProperty_Bounds:
        if (keepsBounds) return isCompleteBounds(boundsObject());
        return holdsValue(kWzProperty_Location) && holdsValue(kWzProperty_Size);
    case kWzProperty_Location:
    case kWzProperty_Size:
        if (keepsBounds)
            return hasMember(boundsObject(),
                             id == kWzProperty_Location ? kWzProperty_Left : kWzProperty_Width);
        return holdsValue(id);
    case kWzProperty_PreferredSize: return holdsValue(id);
    case kWzProperty_FrameBounds: return isCompleteBounds(mValues.get(kWzProperty_FrameBounds));
    case kWzProperty_FrameLocation:
    case kWzProperty_FrameSize:
        return hasMember(mValues.get(kWzProperty_FrameBounds),
                         id == kWzProperty_FrameLocation ? kWzProperty_Left : kWzProperty_Width);
    default: return mValues.get(id).isDefined();
    }
}

void ElementBase::getPropertyValue(std::uint32_t id, QvCore::Variant& value) const {
    value.clear();
    auto& self = const_cast<ElementBase&>(*this); // reads may ask the widget
    switch (id) {
    case kWzProperty_Parent:
        if (ElementBase* parent = getParent())
            value = QvCore::Variant(static_cast<QvCore::LiveObject*>(parent));
        else
            value.setNull();
        return;
    case kWzProperty_Window:
        if (ElementBase* window = getWindow(true))
            value = QvCore::Variant(static_cast<QvCore::LiveObject*>(window));
        return;
    case kWzProperty_Children: value.adoptLiveObject(ChildrenArray::create(self)); return;
    case kWzProperty_Type: value = QvCore::Variant(mType); return;
    case kWzProperty_Name: value = QvCore::Variant(mName); return;
    case kWzProperty_WindowBounds: {
        QvCore::Rect frame;
        getWidgetFrameBounds(frame);
        value.adoptLiveObject(getGeometryValueFactory().newBoundsOfRect(frame));
        return;
    }
    case kWzProperty_Bounds:
        if (mAttributes & kAttrBoundsObject)
            value = boundsObject();
        else
            readBounds(value);
        return;
    default:
        if (isStoredValueValid(id))
            self.readStoredValue(id, value);
        else
            self.getViewPropertyValue(id, value); // handed out, not stored: the id stays stale
        return;
    }
}

void ElementBase::readBounds(QvCore::Variant& value) const {
    GeometryPair location, size;
    if (!getPropertyPair(kWzProperty_Location, location) ||
        !getPropertyPair(kWzProperty_Size, size))
        return;
    value.adoptLiveObject(getGeometryValueFactory().newBounds(location.first, location.second,
                                                              location.first + size.first,
                                                              location.second + size.second));
}

bool ElementBase::setPropertyValue(std::uint32_t id, const QvCore::Variant& value, bool pushWanted,
                                   bool* changed) {
    const bool viewOwned = stateOf(id) & kViewOwned;
    const HeldPair* held = heldPair(id);
    bool differs = true;
    if (viewOwned || !isStoredValueValid(id)) {
        differs = QvCore::Variant() != value;
    } else if (held && held->held) {
        differs = !heldPairEquals(*held, id, value); // compared without making an object
    } else {
        QvCore::Variant old;
        getPropertyValue(id, old);
        differs = old != value;
    }
    if (changed) *changed = differs;
    if (differs) {
        LiveObjectRef keep(this); // publishing a name calls into the parent
        storeValue(id, value);
        logPropertyChange(id, value);
        if (!viewOwned) setStoredValueValid(id, true);
    }
    const bool pushDue = differs && pushWanted && id != kWzProperty_Type;
    if (isViewUpToDate(id)) setViewUpToDate(id, !pushDue);
    return pushDue;
}

void ElementBase::storeValue(std::uint32_t id, const QvCore::Variant& value) {
    switch (id) {
    case kWzProperty_Bounds:
        if (mAttributes & kAttrBoundsObject)
            seldom().boundsObject = value;
        else
            mValues.set(id, value);
        return;
    case kWzProperty_Name: {
        const QvCore::String oldName = mName;
        mName = value.getString();
        mValues.set(id, value);
        ElementBase* parent = getParent();
        if (!parent) return;
        QvCore::Variant ignored;
        // The old name leaves first, so that it no longer reaches (and holds) this element.
        if (!oldName.isEmpty()) {
            QvCore::Array args;
            args.append(QvCore::Variant(oldName));
            parent->call(kWzProperty_RemoveNamedChild, args, ignored);
        }
        if (!mName.isEmpty()) {
            QvCore::Array args;
            args.append(QvCore::Variant(mName));
            args.append(QvCore::Variant(static_cast<QvCore::LiveObject*>(this)));
            parent->call(kWzProperty_AddNamedChild, args, ignored);
        }
        return;
    }
    case kWzProperty_Type:
        mType = value.getString();
        mValues.set(id, value);
        setType(mType);
        return;
    default:
        if (HeldPair* held = heldPair(id)) held->held = false;
        mValues.set(id, value);
        return;
    }
}

std::uint32_t ElementBase::stateOf(std::uint32_t id) const {
    const HeldPair* held = heldPair(id);
    return held ? held->states : mStates.get(id);
}

void ElementBase::setState(std::uint32_t id, std::uint32_t bit, bool on) {
    const std::uint32_t state = on ? stateOf(id) | bit : stateOf(id) & ~bit;
    if (HeldPair* held = heldPair(id))
        held->states = static_cast<std::uint8_t>(state);
    else if (state)
        mStates.set(id, state);
    else
        mStates.remove(id);
}

// ---- View synchronisation ----

UIElementProperties* ElementBase::findPropertyComponent(std::uint32_t id) const {
    for (QvCore::LiveComponent* component = getComponent(id); component;
         component = getComponent(id, component))
        if (auto* properties = dynamic_cast<UIElementProperties*>(component)) return properties;
    return nullptr;
}

void ElementBase::pushToView(std::uint32_t id) {
    UIElementProperties* component = findPropertyComponent(id);
    if (!component) return;
    QvCore::Variant value;
    getPushValue(id, value);
    setViewUpToDate(id, component->setViewProperty(*this, id, value));
}

bool ElementBase::pushPropertyToView(std::uint32_t id) {
    if (!isViewUpToDate(id)) return false;
    UIElementProperties* component = findPropertyComponent(id);
    QvCore::Variant value;
    getPushValue(id, value);
    if (!component || value.isUndefined()) return false;
    const bool accepted = component->setViewProperty(*this, id, value);
    setViewUpToDate(id, accepted);
    return accepted;
}

void ElementBase::getViewPropertyValue(std::uint32_t id, QvCore::Variant& value) {
    if (UIElementProperties* component = findPropertyComponent(id))
        component->getViewProperty(*this, id, value);
}

void ElementBase::refreshPropertyFromView(std::uint32_t id) {
    QvCore::Variant value;
    getViewPropertyValue(id, value);
    if (value.isDefined()) setPropertyValue(id, value, false, nullptr);
}

bool ElementBase::syncPropertyFromView(std::uint32_t id) {
    QvCore::Variant fromView;
    getViewPropertyValue(id, fromView);
    QvCore::Variant stored;
    const bool compareItems = fromView.isArray() && isStoredValueValid(id);
    if (compareItems) getPropertyValue(id, stored);
    bool changed = false;
    setPropertyValue(id, fromView, false, &changed);
    // A new array with the same items is no change.
    if (compareItems && stored.isArray()) {
        const QvCore::Array& before = *stored.getArray();
        const QvCore::Array& after = *fromView.getArray();
        if (before.length() != after.length()) return true;
        for (int i = 0; i < after.length(); ++i)
            if (before[i] != after[i]) return true;
        return false;
    }
    return changed;
}

int ElementBase::pushPropertiesToView(bool force) {
    std::vector<std::uint32_t> ids;
    enumerate(ids, kTableRowsMask);
    if (mAttributes & kAttrTopLevel) ids.push_back(kWzProperty_FrameBounds);
    for (std::uint32_t id : ids)
        if (!isViewUpToDate(id) || (force && isPropertyDefined(id))) pushToView(id);
    return 0;
}

int ElementBase::markUndefinedPropertiesStale() {
    std::vector<std::uint32_t> ids;
    enumerate(ids, kTableRowsMask);
    const bool keepsBounds = mAttributes & kAttrBoundsObject;
    if (mAttributes & kAttrTopLevel)
        ids.push_back(keepsBounds ? kWzProperty_FrameBounds : kWzProperty_FrameSize);
    for (std::uint32_t id : ids) {
        if (id == kWzProperty_Bounds && !keepsBounds) continue;
        if (!isPropertyDefined(id)) setStoredValueValid(id, false);
    }
    return 0;
}

// ---- Restricted and view-owned members ----

void ElementBase::setReadOnlyProperties(const std::vector<std::uint32_t>& ids) {
    QvCore::SparseArray<bool>& readOnlyIds = seldom().readOnlyIds;
    readOnlyIds.clear();
    for (std::uint32_t id : ids)
        readOnlyIds.set(id, true);
    mAttributes = ids.empty() ? mAttributes & ~kAttrReadOnlyIds : mAttributes | kAttrReadOnlyIds;
}

void ElementBase::hideProperties(const std::vector<std::uint32_t>& ids) {
    QvCore::SparseArray<bool>& hiddenIds = seldom().hiddenIds;
    hiddenIds.clear();
    for (std::uint32_t id : ids)
        hiddenIds.set(id, true);
    mAttributes = ids.empty() ? mAttributes & ~kAttrHiddenIds : mAttributes | kAttrHiddenIds;
}

void ElementBase::setViewOwnedProperties(const std::vector<std::uint32_t>& ids) {
    for (std::uint32_t id : ids)
        setState(id, kStoredStale | kViewOwned, true);
}

int ElementBase::putProperty(std::uint32_t id, const QvCore::Variant& value) {
    return QvCore::LiveObject::put(id, value, nullptr);
}

} // namespace Trelis
