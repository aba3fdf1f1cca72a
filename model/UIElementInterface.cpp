// UIElementInterface.cpp: the operations of the platform interface that work through the
// element's public operations: class and type registration, geometry writes, the focus cycle and
// window activation.
#include "model/UIElementInterface.h"

#include "model/ElementBase.h"
#include "model/ElementKindServices.h"
#include "model/ErrorCodes.h"
#include "model/GeometryValueFactory.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/ToolkitModule.h"

namespace Trelis {

namespace {

constexpr int kNotAContainer = 0x20;

// Runs a registry operation and answers its failure's code, or 0.
template <class Operation> int registryCode(Operation operation) {
    // The null first argument means no error object is filled in: callers of the registration
    // methods learn of a failure only through the answered code.
    return catchAtBoundary(nullptr, operation);
}

// Window type words are registered without parent class, any other type under any parent.
const QvCore::String* topLevelParent(const ElementBase& element, const QvCore::String& empty) {
    // Null and a pointer to an empty string mean different things: null accepts any parent, the
    // empty string gives the key ":type". The pointer refers to the caller's string, which must
    // outlive the registry call.
    return element.getClassName() == QvCore::String("Window") ? &empty : nullptr;
}

} // namespace

// Unlike the other registrations, this one ignores the element it is called on; the class comes
// from the className argument.
int UIElementInterface::registerCustomType(const QvCore::String& className,
                                           const QvCore::String& type, std::uint32_t options,
                                           QvCore::Listener* listener) {
    return registryCode(
        [&] { getElementKindServices().registerCustomType(className, type, options, listener); });
}

int UIElementInterface::registerType(const QvCore::String& type, const QvCore::String& parentClass,
                                     QvCore::Listener* listener) {
    ElementBase& element = getElement();
    // The parent is always passed here, even for a "Window" element. With parentClass "Panel" and
    // type "gauge" the key is "Panel:gauge".
    return registryCode(
        [&] { ElementBase::registerType(type, element.getClassName(), listener, &parentClass); });
}

int UIElementInterface::registerTopLevelType(const QvCore::String& type,
                                             QvCore::Listener* listener) {
    ElementBase& element = getElement();
    // Declared outside the lambda because topLevelParent may hand its address to the registry.
    const QvCore::String empty;
    return registryCode([&] {
        ElementBase::registerType(type, element.getClassName(), listener,
                                  topLevelParent(element, empty));
    });
}

int UIElementInterface::unregisterType(const QvCore::String& type) {
    ElementBase& element = getElement();
    const QvCore::String empty;
    // Picks the parent by the same rule as registerTopLevelType, so a window type word is looked
    // up under the ":type" key it was registered with. The two must change together.
    return registryCode([&] { ElementBase::unregisterType(type, topLevelParent(element, empty)); });
}

// Both coordinates travel in one Point and one put, so the element never holds a new x with an old
// y. The put's code is answered unchanged.
int UIElementInterface::setLocation(int x, int y) {
    QvCore::Variant location;
    location.adoptLiveObject(getGeometryValueFactory().newPoint(x, y));
    return putProperty(kWzProperty_Location, location);
}

int UIElementInterface::setSize(int width, int height) {
    QvCore::Variant size;
    // The variant adopts the new Dimension, so this method has no reference of its own to release.
    size.adoptLiveObject(getGeometryValueFactory().newDimension(width, height));
    return putProperty(kWzProperty_Size, size);
}

int UIElementInterface::enableFocusCycle() {
    ElementBase& element = getElement();
    // Tests the element's own attribute word, not the exported kWzAttribute_IsContainer flag,
    // which is numbered separately.
    if (!(element.getAttributes() & ElementBase::kAttrContainer)) return kNotAContainer;
    // The flag is added to the current word, so the other attributes survive and a repeated call
    // leaves the same value.
    element.setAttributes(element.getAttributes() | ElementBase::kAttrFocusCycle);
    return 0;
}

int UIElementInterface::notifyWindowActivation(bool active) {
    // May be called on any element inside the window; the activation change runs on the window
    // found, not on this element.
    ElementBase* window = getElement().getWindow(true);
    if (!window || !window->isWindowElement()) return kErrUnknownType;
    // An exception caught while the window handles the change becomes a code, so platform callers
    // must check the answer.
    return catchAtBoundary(nullptr, [&] { window->activeChanged(active); });
}

} // namespace Trelis
