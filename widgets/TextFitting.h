// TextFitting.h: the size of a title by characters or by its text, and titles shortened to a
// width with or without an ellipsis.
#pragma once

#include "qvcore/String.h"

namespace Trelis {

class ElementBase;
class UIFont;

// The title's size through the element's graphics object: a positive count gives that many "X"
// wide by one "X" high (extra is then left alone); otherwise the text (its first line unless
// multi-line) is measured, wrapped at the count's width or else 200 when multi-line, and extra
// becomes 0. An element without a graphics object measures 0 x 0.
void measureListItemText(ElementBase& element, unsigned characters, const QvCore::String& text,
                         bool multiLine, double& width, double& height, double& extra);

// How truncateTextToWidth shortens a text.
enum class TruncateMode { None = 1, End = 2, Middle = 3 };

// Drops one character per pass until the text measured in the font fits the width: at the end
// (None), at the end before an ellipsis (End), or from both halves around one (Middle; a text
// too short to keep both ends becomes the ellipsis alone). The ellipsis is U+2026, or "..." when
// the widget's graphics state does not measure U+2026 wider than "..". Answers false, with the
// text unchanged, for width 0, mode 0 or an empty text; otherwise true with the narrowest result
// reached, even when that still does not fit.
bool truncateTextToWidth(const QvCore::String& text, int width, ElementBase& element, UIFont& font,
                         int mode, QvCore::String& result);

} // namespace Trelis
