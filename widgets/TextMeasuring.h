// TextMeasuring.h: the preferred size of an element that shows a text, and texts without their
// mnemonic markers for measuring.
#pragma once

#include "qvcore/String.h"

namespace Trelis {

class ElementBase;

} // namespace Trelis

namespace QvCore {
class LiveObject;
} // namespace QvCore

namespace Trelis {

// Measures through the element's script graphics object, as a script's own measureString would.
// A positive "characters" gives the width of that many "X" (single-line: one "X" high); else the
// element's text (its first line unless multi-line; defaultText when empty), wrapped at 200 when
// multi-line. An element without a graphics object, or a failed measure, gives 0 x 0. The flag
// has no effect.
void measureTextPreferredSize(ElementBase& element, const QvCore::String& defaultText, bool flag,
                              bool multiLine, unsigned& width, unsigned& height);

// The same measure for a given count and text through the graphics object. Answers whether the
// size came from the characters alone (one line, measured "X").
bool measureCharactersOrText(QvCore::LiveObject& graphics, int characters, QvCore::String text,
                             const QvCore::String& defaultText, bool multiLine, unsigned& width,
                             unsigned& height);

// "(&c)" groups become "(c)", then every "&" is dropped and the unit after it kept literally:
// "&&" gives "&", a final "&" goes.
QvCore::String stripMnemonicGroups(const QvCore::String& text);

} // namespace Trelis
