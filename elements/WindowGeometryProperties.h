// WindowGeometryProperties.h: a window's geometry: the element geometry plus the outer frame
// (frameBounds, frameLocation, frameSize), with location and size read through the widget.
#pragma once

#include "model/GeometryProperties.h"

namespace Trelis {

// One instance serves every window. It answers the window table through its own shared
// manager; the geometry manager of its base stays counted for its lifetime.
class WindowGeometryProperties : public GeometryProperties {
public:
    WindowGeometryProperties();
    ~WindowGeometryProperties() override;

    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override;
    int put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override;
    void getViewProperty(ElementBase& element, std::uint32_t id, QvCore::Variant& value) override;
    bool setViewProperty(ElementBase& element, std::uint32_t id,
                         const QvCore::Variant& value) override;

    static int getInstanceCount() { return sWindowManager.getInstanceCount(); }

private:
    static const QvCore::LivePropertyInfo kRows[];
    static SharedPropertyManager sWindowManager;
};

} // namespace Trelis
