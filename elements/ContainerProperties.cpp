// ContainerProperties.cpp: adding and removing children, and the layout members with their
// platform defaults.
#include "elements/ContainerProperties.h"

#include "layout/AutoLayoutManager.h"
#include "layout/Margins.h"
#include "model/ArgumentHelpers.h"
#include "model/CoordinateScale.h"
#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/Factory.h"
#include "model/FrameworkInfo.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/TextHelpers.h"
#include "qvcore/ErrorCodes.h"

#include <memory>

namespace Trelis {

namespace {

// May be null, when there is no factory or the factory has no framework info to give, so a caller
// has to test the result.
FrameworkInfo* frameworkInfo() {
    Factory* factory = Factory::getInstance();
    return factory ? factory->getFrameworkInfo() : nullptr;
}

// The child that a live object or a member value names, when it is one of the container's.
ElementBase* asChildOf(ElementBase& container, const QvCore::Variant& value) {
    // A value without a live object, an object that is no element and an element of some other
    // container all come out as null, so the callers raise the same error for the three.
    QvCore::LiveObject* object = value.getLiveObject();
    ElementBase* child = object ? UIElementProperties::asElement(*object) : nullptr;
    return child && container.getChildren().indexOf(child) >= 0 ? child : nullptr;
}

} // namespace

// The ids here are the ones the switches in get, put and call test. A new layout member needs its
// row, a case in get and in put, and one in getDefault or convert when it has a default or needs
// converting. The empty row must stay last.
const QvCore::LivePropertyInfo ContainerProperties::kRows[] = {
    {"add", kWzProperty_Add, kFlagsMethod, "object,type:string,bounds:object,optional:any"},
    {"alignChildren", kWzProperty_AlignChildren, kFlagsReadWrite, "string;;;center"},
    {"children", kWzProperty_Children, kFlagsReadOnly, "object;;;;true"},
    {"layout", kWzProperty_Layout, kFlagsReadWrite, "LayoutManager"},
    {"margins", kWzProperty_Margins, kFlagsReadWrite, "number"},
    {"orientation", kWzProperty_Orientation, kFlagsReadWrite, "string"},
    {"remove", kWzProperty_Remove, kFlagsMethod, "undefined,index:number"},
    {"spacing", kWzProperty_Spacing, kFlagsReadWrite, "number"},
    {}, // end of table
};

void ContainerProperties::initialize(ElementBase& element) {
    QvCore::Variant layout;
    layout.adoptLiveObject(new AutoLayoutManager(element)); // the container holds the only one
    // The qualified name makes this a non-virtual call of the LiveObject version, so the layout is
    // stored without passing through an override of put or through convert.
    element.QvCore::LiveObject::put(kWzProperty_Layout, layout);
}

// ---- Members ----

int ContainerProperties::get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
                             QvCore::Error* error) {
    // Cleared before the first return, so a caller that gets an error code never sees the previous
    // content of its variable.
    value.clear();
    ElementBase* element = asElement(object);
    if (!element) return setError(kErrNoPlatformObject, id, error);
    switch (id) {
    case kWzProperty_AlignChildren:
    case kWzProperty_Layout:
    case kWzProperty_Margins:
    case kWzProperty_Orientation:
    case kWzProperty_Spacing: break;
    default: return QvCore::kErrNotHandled; // children: the element answers it
    }
    const int code = catchAtBoundary(error, [&] {
        readValue(*element, id, value);
        // The margins go out as an object tied to this element and id, even when they are a fresh
        // default that is not stored. convert has the matching branch for a stored margins object
        // that comes back after a script changed one side.
        if (id == kWzProperty_Margins)
            if (QvCore::LiveObject* margins = value.getLiveObject())
                margins->setAutostore(*element, kWzProperty_Margins);
    });
    if (code != 0) value.clear(); // nothing half-made is handed out
    return code;
}

int ContainerProperties::getUnboundValue(ElementBase& element, std::uint32_t id,
                                         QvCore::Variant& value) {
    value.clear();
    // Takes the same path as get, but a hidden id is left unanswered and the margins are not tied
    // to the element for autostore.
    if (id != kWzProperty_Margins || element.isHiddenID(id)) return QvCore::kErrNotHandled;
    const int code = catchAtBoundary(nullptr, [&] { readValue(element, id, value); });
    if (code != 0) value.clear();
    return code;
}

void ContainerProperties::readValue(ElementBase& element, std::uint32_t id,
                                    QvCore::Variant& value) {
    // The return code is not used: an undefined value alone selects the default. The layout has no
    // default, so it stays undefined when nothing is stored.
    UIElementProperties::get(element, id, value, nullptr);
    if (value.isUndefined()) getDefault(element, id, value);
}

void ContainerProperties::getDefault(ElementBase& element, std::uint32_t id,
                                     QvCore::Variant& value) {
    const FrameworkInfo* info = frameworkInfo();
    // Without framework info the value stays undefined and the read still succeeds.
    if (!info) return;
    switch (id) {
    case kWzProperty_Orientation: {
        QvCore::String orientation;
        info->getDefaultOrientation(element, orientation);
        value = QvCore::Variant(orientation);
        return;
    }
    case kWzProperty_AlignChildren: {
        QvCore::String alignment;
        info->getDefaultAlignment(element, alignment);
        value = QvCore::Variant(alignment);
        return;
    }
    case kWzProperty_Spacing: {
        int horizontal = 0, vertical = 0;
        info->getDefaultSpacing(element, horizontal, vertical);
        // The orientation is asked of the element, not taken from storage, so an orientation that
        // is itself a default counts too. A row uses the horizontal spacing and the X scale; every
        // other orientation uses the vertical spacing and the Y scale.
        QvCore::Variant orientation;
        element.get(kWzProperty_Orientation, orientation);
        const bool isRow = orientation.toString().ucmp("row") == 0;
        const double spacing = isRow ? CoordinateScale::divideByScaleX(horizontal)
                                     : CoordinateScale::divideByScaleY(vertical);
        // A negative double must not reach the cast, because converting it to unsigned is
        // undefined in C++. The cast also drops the fraction: 7.5 gives 7, and -2 gives 0.
        value = QvCore::Variant(static_cast<unsigned>(spacing > 0 ? spacing : 0));
        return;
    }
    case kWzProperty_Margins: {
        int sides[4] = {};
        info->getDefaultMargins(element, sides[0], sides[1], sides[2], sides[3]);
        CoordinateScale::divideByScale(sides);
        // Each read of a default makes a new object, so two reads do not share one. The value
        // adopts the reference, which is why nothing is released here.
        value.adoptLiveObject(new Margins(sides[0], sides[1], sides[2], sides[3]));
        return;
    }
    default: return;
    }
}

int ContainerProperties::put(QvCore::LiveObject& object, std::uint32_t id,
                             const QvCore::Variant& value, QvCore::Error* error) {
    return withElement(object, id, error, [&](ElementBase& element) {
        switch (id) {
        case kWzProperty_AlignChildren:
        case kWzProperty_Layout:
        case kWzProperty_Margins:
        case kWzProperty_Orientation:
        case kWzProperty_Spacing: break;
        default: return notMine(id, error);
        }
        // The conversion works on a copy and throws before the base's put is reached, so a refused
        // value leaves the stored one as it was.
        QvCore::Variant converted(value);
        convert(element, id, converted);
        return UIElementProperties::put(object, id, converted, error);
    });
}

void ContainerProperties::convert(ElementBase& element, std::uint32_t id, QvCore::Variant& value) {
    switch (id) {
    case kWzProperty_Layout:
        // Null and both kinds of object pass unchanged; a string or a number throws.
        if (!value.isNull() && !value.isLiveObject() && !value.isScriptObject())
            throw RuntimeError(QvCore::kErrWrongType);
        return;
    case kWzProperty_AlignChildren: {
        // An array is kept as it is, but only with exactly two entries, which are not looked at
        // here: two words pass, three throw. A value that is no array becomes one string.
        std::unique_ptr<QvCore::Array> items = variantToArray(value);
        if (!items)
            value = QvCore::Variant(value.toString()); // the words are checked by the layout
        else if (items->length() != 2)
            throw RuntimeError(QvCore::kErrBadArgument, value);
        return;
    }
    case kWzProperty_Margins: {
        QvCore::Variant stored;
        // Reads the stored margins, not a default, so the identity test below matches only an
        // object this element already holds.
        element.getPropertyValue(kWzProperty_Margins, stored);
        QvCore::LiveObject* held = stored.getLiveObject();
        if (held && value.getLiveObject() == held) {
            // A script changed a side of the object it read: a new generation of it.
            auto* copy = new Margins(*static_cast<const GeometryValue*>(
                static_cast<Margins*>(held->getAs(Margins::kInterfaceID))));
            // The copy gets the next id, so it can be told from the object it replaces: held 4,
            // stored 5. The cast above relies on the stored object being a Margins, which both
            // branches make.
            copy->setObjectID(held->getObjectID() + 1);
            value.adoptLiveObject(copy);
        } else {
            value.adoptLiveObject(new Margins(value));
        }
        return;
    }
    case kWzProperty_Orientation: value = QvCore::Variant(value.toString()); return;
    case kWzProperty_Spacing: value = QvCore::Variant(value.getUInteger()); return;
    default: return;
    }
}

// ---- Methods ----

int ContainerProperties::call(QvCore::LiveObject& object, std::uint32_t id,
                              const QvCore::Array& args, QvCore::Variant& result,
                              QvCore::Error* error) {
    result.clear();
    ElementBase* element = asElement(object);
    if (!element || (id != kWzProperty_Add && id != kWzProperty_Remove))
        return setError(QvCore::kErrNotAFunction, id, error);
    // add and remove report failure by throwing; the boundary turns that into the code returned to
    // the script.
    const int code = catchAtBoundary(error, [&] {
        if (id == kWzProperty_Add)
            add(*element, args, result);
        else
            remove(*element, args);
    });
    if (code != 0) result.clear(); // a failed add hands out no child
    return code;
}

void ContainerProperties::add(ElementBase& container, const QvCore::Array& args,
                              QvCore::Variant& result) {
    if (!(container.getAttributes() & ElementBase::kAttrContainer))
        throw RuntimeError(QvCore::kErrGeneral,
                           QvCore::String(": Can only add() to a container element"));
    if (args.length() == 0) throw RuntimeError(kErrTypeRequired);
    // With "button { text: 'OK' }" the type is "button" and the rest is the specification. With
    // "button" alone the specification stays empty and the arguments after the bounds are used
    // instead.
    const QvCore::String text = args[0].toString();
    QvCore::String type, specification;
    // Text that starts with white space is all type word.
    if (!splitFirstWord(text, type, specification) || type.isEmpty()) {
        type = text;
        specification = QvCore::String();
    }
    // Tested before anything is created, so a refused type leaves no child to clean up.
    if (!canAddChildType(container, type)) throw RuntimeError(kErrUnknownType, type);

    QvCore::Array creationArgs;
    // Arguments 0 and 1 are the type and the bounds, so argument 2 becomes creation argument 0.
    // When there is a specification, the further arguments are not passed on.
    if (specification.isEmpty())
        for (int i = 2; i < args.length(); ++i)
            creationArgs.append(args[i]);
    ElementBase* child = container.createChild(type, creationArgs);
    if (!child) return;
    // Until it is added, a failure releases the child; a name it published goes with it.
    struct PendingChild {
        ElementBase& container;
        ElementBase* child;
        // Runs on every exit between here and the reset of child, including a throw. Adding and
        // then removing leaves the release to the container's own removal. These are the element's
        // methods, so an override of this component's addChild does not see a child that failed.
        ~PendingChild() {
            if (!child) return;
            container.addChild(child);
            container.removeChild(child);
        }
    } pending{container, child};

    if (!specification.isEmpty()) child->parseResource(specification, nullptr);
    // A container without a widget gets a child without one; otherwise the child's widgets are
    // made before its bounds are put.
    if (container.hasWidget()) {
        QvCore::Error widgetErrors;
        if (const int code = child->createWidgetTree(&widgetErrors)) throw RuntimeError(code);
    }
    if (args.length() > 1 && args[1].isDefined()) {
        // put reports by code, so the code is turned into a throw to reach the cleanup above.
        if (const int code = child->put(kWzProperty_Bounds, args[1]))
            throw RuntimeError(code, args[1]);
    }
    // Must come before the function returns: with child still set, the destructor would add the
    // child a second time and then remove it.
    pending.child = nullptr;
    addChild(container, child);
    result = QvCore::Variant(static_cast<QvCore::LiveObject*>(child)); // the container took ours
}

void ContainerProperties::remove(ElementBase& container, const QvCore::Array& args) {
    if (args.length() == 0) throw RuntimeError(QvCore::kErrMissingArgument, QvCore::Variant(args));
    if (ElementBase* child = findChildToRemove(container, args)) removeChild(container, child);
}

ElementBase* ContainerProperties::findChildToRemove(ElementBase& container,
                                                    const QvCore::Array& args) {
    const QvCore::Variant& what = args[0];
    const auto& children = container.getChildren();
    // With three children the indexes 0 to 2 are in range; in an empty container the range is 0 to
    // -1, which no index meets. Only a number counts as an index, while the string "2" is looked
    // up as a name.
    if (what.isNumber()) return children[getCheckedIntInRange(what, 0, children.length() - 1)];
    if (what.isLiveObject()) {
        ElementBase* child = asChildOf(container, what);
        if (!child) throw RuntimeError(QvCore::kErrBadArgument, what);
        return child;
    }
    QvCore::Variant member;
    // The name is looked up among all members of the container, not just its children. Only when
    // that fails is find called, with the full arguments; if it leaves no object either, the
    // argument is refused.
    const bool found = container.get(what.toString(), member) == 0;
    if (!found) container.call(QvCore::String("find"), args, member);
    if (!member.isLiveObject()) {
        if (!found) throw RuntimeError(QvCore::kErrBadArgument, what);
        return nullptr; // a member that holds no object: nothing to remove
    }
    // The object found may be no direct child, for example the layout manager under "layout", so
    // membership is tested again before anything is removed.
    ElementBase* child = asChildOf(container, member);
    if (!child) throw RuntimeError(QvCore::kErrBadArgument, what);
    return child;
}

// add and remove pass through this and removeChild, both virtual, so a derived component can
// change how a child enters or leaves without repeating the argument handling.
void ContainerProperties::addChild(ElementBase& container, ElementBase* child) {
    container.addChild(child, -1);
}

void ContainerProperties::removeChild(ElementBase& container, ElementBase* child) {
    container.removeChild(child);
}

QvCore::String ContainerProperties::getChildName(ElementBase& child) {
    QvCore::Variant name;
    child.get(kWzProperty_Name, name);
    return name.isUndefined() ? QvCore::String() : name.toString();
}

bool ContainerProperties::canAddChildType(ElementBase& container, const QvCore::String& type) {
    return container.canAddChildType(type);
}

} // namespace Trelis
