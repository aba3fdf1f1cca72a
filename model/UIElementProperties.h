// UIElementProperties.h: the base of every element property component (defaults, get and put).
#pragma once

#include "model/ErrorCodes.h"
#include "model/GeometryPair.h"
#include "model/RuntimeError.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/LiveComponent.h"
#include "qvcore/SparseArray.h"
#include "qvcore/Variant.h"

namespace Trelis {

class ElementBase;

// One component serves every element of a kind; the element kind holds it and calls initialize
// once with the element it constructs. Members without a stored value read as the defaults set
// here. Derived classes check and convert values before they call the base put.
class UIElementProperties : public QvCore::LiveComponent {
public:
    UIElementProperties() = default;
    explicit UIElementProperties(QvCore::LivePropertyManager* manager)
        : QvCore::LiveComponent(manager) {}
    ~UIElementProperties() override = default;

    // Reads the element's stored value, else the default for the id; -33 on a non-element.
    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override;
    // Stores the value in the element; only a changed value is pushed to the widget, and a
    // refused push leaves the member marked for a later push. -33 on a non-element.
    int put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override;

    // Sets the class's default values; the base has none.
    virtual void initialize(ElementBase& /*element*/) {}
    // Replaces the default of the id by a copy of the value.
    virtual void setDefaultValue(std::uint32_t id, const QvCore::Variant& value) {
        mDefaults.set(id, value);
    }
    // Reads the member's live value from the widget; the base has none and leaves value as is.
    virtual void getViewProperty(ElementBase& /*element*/, std::uint32_t /*id*/,
                                 QvCore::Variant& /*value*/) {}
    // Hands a new value to the widget; true when it took it (the base has nothing to do).
    virtual bool setViewProperty(ElementBase& /*element*/, std::uint32_t /*id*/,
                                 const QvCore::Variant& /*value*/) {
        return true;
    }

    // The element's minimumSize or maximumSize when it stores none, read as numbers without
    // making the value object a get hands out: 0 with present false when there is no limit,
    // kErrNotHandled when the component does not answer so (the base never does).
    virtual int getUnsetSizeLimit(ElementBase& /*element*/, std::uint32_t /*id*/, bool& /*present*/,
                                  int& /*width*/, int& /*height*/) {
        return QvCore::kErrNotHandled;
    }

    // The element's location, size or preferred size as get answers it, read as numbers without
    // making the value object a get hands out: 0 with present false when get answers nothing,
    // kErrNotHandled when the component does not answer so (the base never does).
    virtual int getPairValue(ElementBase& /*element*/, std::uint32_t /*id*/, bool& /*present*/,
                             GeometryPair& /*pair*/) {
        return QvCore::kErrNotHandled;
    }

    // The member as get answers it, for a caller that only reads its numbers: the value object
    // is not bound for write-back, as no script holds it. kErrNotHandled when the component does
    // not answer so (the base never does).
    virtual int getUnboundValue(ElementBase& /*element*/, std::uint32_t /*id*/,
                                QvCore::Variant& /*value*/) {
        return QvCore::kErrNotHandled;
    }

    // The element behind the object, or null for an object of another kind.
    static ElementBase* asElement(QvCore::LiveObject& object);

protected:
    bool hasDefaultValue(std::uint32_t id) const { return mDefaults.get(id).isDefined(); }
    // Runs body(element) at the boundary (see catchAtBoundary); -33 with the member id when the
    // object is not an element.
    template <class Body>
    static int withElement(QvCore::LiveObject& object, std::uint32_t id, QvCore::Error* error,
                           Body&& body) {
        ElementBase* element = asElement(object);
        if (!element) return setError(kErrNoPlatformObject, id, error);
        return catchAtBoundary(error, [&] { return body(*element); });
    }

private:
    QvCore::SparseArray<QvCore::Variant> mDefaults;
};

} // namespace Trelis
