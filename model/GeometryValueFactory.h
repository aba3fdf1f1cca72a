// GeometryValueFactory.h: the geometry values that the element base makes and reads (bounds,
// points, dimensions) without knowing their classes.
#pragma once

#include "model/GeometryPair.h"
#include "qvcore/Forward.h"

namespace Trelis {

// A constant of the folder that defines the values, listed through its ToolkitModule.
struct GeometryValueFactory {
    // Each answers a new value holding one reference for the caller.
    QvCore::LiveObject* (*newBounds)(int left, int top, int right, int bottom);
    QvCore::LiveObject* (*newBoundsOfRect)(const QvCore::Rect& rect); // its sides rounded
    QvCore::LiveObject* (*newPoint)(int x, int y);
    QvCore::LiveObject* (*newDimension)(int width, int height);
    // A Bounds with no unset side; false for any other value.
    bool (*isCompleteBounds)(const QvCore::Variant& value);
    // The first two integers of a Dimension or Point; false for any other value.
    bool (*getPair)(const QvCore::Variant& value, int& first, int& second);
    // The four integers of a Bounds or Margins as doubles; false for any other value.
    bool (*getQuad)(const QvCore::Variant& value, double out[4]);
    // A Point (isPoint) or a Dimension made of the pair, with its generation as object id.
    QvCore::LiveObject* (*newPair)(bool isPoint, const GeometryPair& pair);
    // The numbers and object id of a Point (isPoint) or a Dimension; false for any other value.
    bool (*readPair)(const QvCore::Variant& value, bool isPoint, GeometryPair& pair);
};

} // namespace Trelis
