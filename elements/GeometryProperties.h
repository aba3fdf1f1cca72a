// GeometryProperties.h: place and size of an element: bounds (and placement), location, size,
// minimum, maximum and preferred sizes, and the read-only window bounds.
#pragma once

#include "model/PropertyComponent.h"
#include "model/UIElementProperties.h"

namespace Trelis {

class Dimension;

// One instance serves every element of a kind that has geometry; the class's manager is
// shared. The element holds its location, size and preferred size as numbers; bounds are made
// of them and split into them. Every geometry value handed out by get writes itself back into
// the element when a script changes one of its fields.
class GeometryProperties : public PropertyComponent<GeometryProperties, UIElementProperties> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override;
    int put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override;
    void getViewProperty(ElementBase& element, std::uint32_t id, QvCore::Variant& value) override;
    bool setViewProperty(ElementBase& element, std::uint32_t id,
                         const QvCore::Variant& value) override;
    int getUnsetSizeLimit(ElementBase& element, std::uint32_t id, bool& present, int& width,
                          int& height) override;
    int getPairValue(ElementBase& element, std::uint32_t id, bool& present,
                     GeometryPair& pair) override;

    // Gives the new value object the generation after the member's current one.
    virtual void advanceObjectID(ElementBase& element, std::uint32_t id,
                                 QvCore::LiveObject& newValue);

private:
    static bool getWidgetLimit(ElementBase& element, std::uint32_t id, int& width, int& height);
    static int nextGeneration(ElementBase& element, std::uint32_t id);
    int getBounds(ElementBase& element, QvCore::Variant& value);
    // The preferred size with its unset sides from the element; false when both stored sides
    // are unset, and the stored value is answered as it is.
    bool mergePreferredSize(ElementBase& element, GeometryPair& size);
    void getPreferredSize(ElementBase& element, QvCore::Variant& value);
    // Stores the pair and pushes it when it changed.
    int putPair(ElementBase& element, std::uint32_t id, const GeometryPair& pair);
    int putSize(ElementBase& element, GeometryPair size);
    int putLimit(QvCore::LiveObject& object, ElementBase& element, std::uint32_t id,
                 const QvCore::Variant& value, QvCore::Error* error);
    int putBounds(ElementBase& element, const QvCore::Variant& value);
    int putPreferredSize(ElementBase& element, const QvCore::Variant& value);
};

} // namespace Trelis
