// UIElementProperties.cpp: the read and write paths of element property components.
#include "model/UIElementProperties.h"

#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "qvcore/LiveObject.h"

namespace Trelis {

// The cast from the untyped answer holds only because kInterfaceID stands for an ElementBase
// pointer. A null answer stays null, which get, put and withElement test before use.
ElementBase* UIElementProperties::asElement(QvCore::LiveObject& object) {
    return static_cast<ElementBase*>(object.getAs(ElementBase::kInterfaceID));
}

int UIElementProperties::get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
                             QvCore::Error* error) {
    value.clear();
    const ElementBase* element = asElement(object);
    if (!element) return setError(kErrNoPlatformObject, id, error);
    element->getPropertyValue(id, value);
    // Only an undefined value falls back to the default, so a stored zero or false is returned as
    // it is.
    if (value.isUndefined()) value = mDefaults.get(id);
    return 0;
}

int UIElementProperties::put(QvCore::LiveObject& object, std::uint32_t id,
                             const QvCore::Variant& value, QvCore::Error* error) {
    ElementBase* element = asElement(object);
    if (!element) return setError(kErrNoPlatformObject, id, error);
    // setViewProperty runs first and its answer becomes the up-to-date mark; a refused push still
    // returns 0.
    if (element->setPropertyValue(id, value, true, nullptr))
        element->setViewUpToDate(id, setViewProperty(*element, id, value));
    return 0;
}

} // namespace Trelis
