// LayoutModule.cpp: the layout constants of the global object, and the geometry values that the
// element base makes and reads.
#include "layout/LayoutModule.h"

#include "layout/Bounds.h"
#include "layout/Dimension.h"
#include "layout/Point.h"
#include "layout/TrelisLayoutProperties.h"
#include "model/GeometryValueFactory.h"
#include "model/TrelisBase.h"

namespace Trelis {

namespace {

// Nothing here can fail, so the error slot goes unused and the result is a plain 0.
int initGlobal(TrelisBase& global, QvCore::Error*) {
    registerLayoutProperties(global);
    return 0;
}

QvCore::LiveObject* newBounds(int left, int top, int right, int bottom) {
    return new Bounds(left, top, right, bottom);
}

QvCore::LiveObject* newBoundsOfRect(const QvCore::Rect& rect) {
    return new Bounds(rect.left, rect.top, rect.right, rect.bottom);
}

QvCore::LiveObject* newPoint(int x, int y) {
    return new Point(x, y);
}

QvCore::LiveObject* newDimension(int width, int height) {
    return new Dimension(width, height);
}

// A value that holds no live object, or one that does not answer to the Bounds interface, gives
// false instead of an error.
bool isCompleteBounds(const QvCore::Variant& value) {
    QvCore::LiveObject* object = value.getLiveObject();
    auto* bounds = object ? static_cast<Bounds*>(object->getAs(Bounds::kInterfaceID)) : nullptr;
    return bounds && bounds->isComplete();
}

// The generation travels as the new value's object ID, and readPair takes it back from there.
QvCore::LiveObject* newPair(bool isPoint, const GeometryPair& pair) {
    // The cast gives both arms one type, since Point* and Dimension* do not convert to each other.
    GeometryValue* value = isPoint ? static_cast<GeometryValue*>(new Point(pair.first, pair.second))
                                   : new Dimension(pair.first, pair.second);
    value->setObjectID(pair.generation);
    return value;
}

bool readPair(const QvCore::Variant& value, bool isPoint, GeometryPair& pair) {
    QvCore::LiveObject* object = value.getLiveObject();
    const void* found =
        object ? object->getAs(isPoint ? Point::kInterfaceID : Dimension::kInterfaceID) : nullptr;
    // A false answer leaves pair as the caller had it.
    if (!found) return false;
    const auto* geometry = static_cast<const GeometryValue*>(found);
    pair = {geometry->element(0), geometry->element(1), geometry->getObjectID()};
    return true;
}

// The entries are matched by position. newPoint and newDimension share a signature, so swapping
// them would still compile and hand out the wrong kind of value.
const GeometryValueFactory kGeometryValues = {
    newBounds,       newBoundsOfRect, newPoint, newDimension, isCompleteBounds,
    getGeometryPair, getGeometryQuad, newPair,  readPair,
};

} // namespace

// Also filled by position: initGlobal must stay first and the geometry table fifth.
const ToolkitModule kLayoutModule = {
    initGlobal, nullptr, nullptr, nullptr, &kGeometryValues, nullptr, nullptr,
};

} // namespace Trelis
