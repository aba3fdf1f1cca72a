// ChildLayout.h: runs an element's own layout object, whatever kind of object it is.
#pragma once

#include "qvcore/Forward.h"

namespace Trelis {

class ElementBase;

// Reads the element's `layout`: undefined does nothing (0); a live layout object is called with
// [mode, strict]; a plain script object gets its method "layout" called through the host with
// [mode]; anything else (null included) pushes 55 with "layout". Answers the code.
int runChildLayout(ElementBase& element, int mode, bool strict, QvCore::Error* error);
// The pass a window or panel runs before it is first shown: kModeDefault, not strict.
int runChildLayoutDefault(ElementBase& element, QvCore::Error* error);
// The same for the resize pass: a live object's "resize" with [strict], a script object's
// "resize" without arguments; anything else pushes 55 with "resize".
int runChildResize(ElementBase& element, bool strict, QvCore::Error* error);

} // namespace Trelis
