// GraphicsObjectMaker.h: the hook through which an element gets its graphics object ('gfx ')
// from graphics/, which registers the maker when the toolkit starts.
#pragma once

#include "qvcore/Forward.h"

namespace Trelis {

class ElementBase;

// Answers a new graphics object for the element, holding one reference for the caller.
using GraphicsObjectMaker = QvCore::LiveObject* (*)(ElementBase& owner);

// A plain function pointer: set again at every start, nothing to tear down.
void setGraphicsObjectMaker(GraphicsObjectMaker maker);
// The maker's new object, or null while none is set.
QvCore::LiveObject* newGraphicsObject(ElementBase& owner);

} // namespace Trelis
