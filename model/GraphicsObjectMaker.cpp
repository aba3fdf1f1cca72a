// GraphicsObjectMaker.cpp: the registered maker of elements' graphics objects.
#include "model/GraphicsObjectMaker.h"

namespace Trelis {

namespace {

GraphicsObjectMaker sMaker = nullptr;

} // namespace

void setGraphicsObjectMaker(GraphicsObjectMaker maker) {
    sMaker = maker;
}

QvCore::LiveObject* newGraphicsObject(ElementBase& owner) {
    return sMaker ? sMaker(owner) : nullptr;
}

} // namespace Trelis
