// WindowGeometryProperties.h: a window's geometry: the element geometry plus the outer frame
// (frameBounds, frameLocation, frameSize), with location and size read through the widget.
#pragma once

#include "elements/GeometryProperties.h"
#include "model/PropertyComponent.h"

namespace Trelis {

// One instance serves every window. Its table extends the element geometry table with the frame
// members; the geometry manager of its base stays counted for its lifetime.
class WindowGeometryProperties
    : public PropertyComponent<WindowGeometryProperties, GeometryProperties> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override;
    int put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override;
    void getViewProperty(ElementBase& element, std::uint32_t id, QvCore::Variant& value) override;
    bool setViewProperty(ElementBase& element, std::uint32_t id,
                         const QvCore::Variant& value) override;
};

} // namespace Trelis
