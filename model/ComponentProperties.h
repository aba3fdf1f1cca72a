// ComponentProperties.h: the members every element shares (alignment, enabled, help tip,
// indent, directions, creation properties, type, the tree members and toSource).
#pragma once

#include "model/PropertyComponent.h"
#include "model/UIElementProperties.h"

namespace Trelis {

// One instance serves every element of a kind; the kind holds it and attaches it to each of its
// elements. The class's property manager is shared by all instances.
class ComponentProperties : public PropertyComponent<ComponentProperties, UIElementProperties> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    int put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override;
    int call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result, QvCore::Error* error) override;
    void initialize(ElementBase& element) override;
    void getViewProperty(ElementBase& element, std::uint32_t id, QvCore::Variant& value) override;
    bool setViewProperty(ElementBase& element, std::uint32_t id,
                         const QvCore::Variant& value) override;

    // An alignment array's items as words ("left", "BOTTOM"); a single value as its text.
    // Throws RuntimeError 19 for a short array or a bad item, -33 without `Alignment`.
    virtual void normalizeAlignment(QvCore::Variant& value);
    // Null (inherit), or the integer of a `WritingDirection` constant given by value or by
    // name in any case. Throws RuntimeError 19 for anything else, -33 without the constants.
    virtual void normalizeWritingDirection(QvCore::Variant& value);
    // The value, or for null the first ancestor value that is defined and not null.
    virtual QvCore::Variant resolveInheritedValue(QvCore::LiveObject& object, std::uint32_t id,
                                                  const QvCore::Variant& value);

private:
    // Checks and converts a value of a writable member; false for an id written elsewhere.
    bool convert(ElementBase& element, std::uint32_t id, QvCore::Variant& value);
};

} // namespace Trelis
