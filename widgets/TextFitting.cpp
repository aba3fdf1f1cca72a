// TextFitting.cpp: title sizes by characters and titles shortened to their room.
#include "widgets/TextFitting.h"

#include "graphics/UIFont.h"
#include "model/ElementBase.h"
#include "model/PropertyIds.h"
#include "model/UIWidget.h"
#include "model/UIWidgetGState.h"
#include "qvcore/LiveObject.h"
#include "qvcore/Variant.h"
#include "widgets/TextMeasuring.h"

#include <algorithm>
#include <climits>

namespace Trelis {

// ---- Measuring ----

void measureListItemText(ElementBase& element, unsigned characters, const QvCore::String& text,
                         bool multiLine, double& width, double& height, double& extra) {
    // Cleared first, so an element without a graphics object answers an empty size. The extra is
    // not touched on that path, so callers set it beforehand, as measureCharacters does.
    width = height = 0;
    QvCore::Variant graphics;
    element.get(kWzProperty_Graphics, graphics);
    QvCore::LiveObject* object = graphics.getLiveObject();
    if (!object) return;
    unsigned measuredWidth = 0, measuredHeight = 0;
    // Larger counts are held at INT_MAX, because the cast to int could turn them negative.
    const int count = static_cast<int>(std::min<unsigned>(characters, INT_MAX));
    const bool byCharactersAlone = measureCharactersOrText(
        *object, count, text, QvCore::String(), multiLine, measuredWidth, measuredHeight);
    width = measuredWidth;
    height = measuredHeight;
    if (!byCharactersAlone) extra = 0;
}

// ---- Truncation ----

namespace {

double widthInFont(UIFont& font, ElementBase& element, const QvCore::String& text) {
    double width = 0, height = 0;
    font.measureString(element.getWidget(), text, width, height, 0);
    return width;
}

// U+2026 where the graphics state draws it as one mark wider than "..", else three full stops.
QvCore::String ellipsisFor(ElementBase& element) {
    // The mark is tried in the widget's current font. Widths of 12 for it and 8 for two dots
    // accept it; 6 against 8 falls back to three full stops.
    const QvCore::String ellipsis(1, u'\u2026');
    UIWidget* widget = element.getWidget();
    if (!widget) return QvCore::String("...");
    UIWidgetGState& state = widget->getGState();
    double width = 0, height = 0, twoDots = 0, twoDotsHeight = 0;
    state.measureString(ellipsis, width, height, false);
    state.measureString(QvCore::String(".."), twoDots, twoDotsHeight, false);
    if (width < 1.0 || height < 1.0 || twoDots >= width) return QvCore::String("...");
    return ellipsis;
}

} // namespace

// The return value tells that the text was measured, not that it was shortened: a text that fits
// also returns true. Zero width, mode 0 or an empty text returns false with the text whole.
bool truncateTextToWidth(const QvCore::String& text, int width, ElementBase& element, UIFont& font,
                         int mode, QvCore::String& result) {
    int n = text.length();
    result = text;
    if (width == 0 || mode == 0 || n == 0) return false;
    double measured = widthInFont(font, element, text);
    const auto truncate = static_cast<TruncateMode>(mode);
    const QvCore::String ellipsis =
        truncate == TruncateMode::None ? QvCore::String() : ellipsisFor(element);
    const int ellipsisLength = ellipsis.length();
    // Each pass builds its candidate from the original text, one step shorter. The loop stops at
    // the length of the ellipsis, so the last result can still be too wide, and a text of three
    // characters is not cut when the ellipsis is three full stops.
    while (measured > width && n > ellipsisLength) {
        if (truncate == TruncateMode::None) {
            result = text.substr(0, n - 1);
        } else if (truncate == TruncateMode::End) {
            // With a one-character ellipsis, "Preferences" is first tried as ten letters and the
            // mark, then nine.
            result = text.substr(0, n - 1) + ellipsis;
        } else {
            // Any other mode cuts in the middle; both ends shrink to nothing, never below.
            const int kept = std::max(n / 2 - ellipsisLength, 0);
            // For "Preferences", n is 11 and a one-character ellipsis leaves 4 at each end:
            // "Pref", the mark, "nces". At n 10 the same candidate comes again, and at n 9 it is 3
            // at each end.
            result = text.substr(0, kept) + ellipsis + text.substr(text.length() - kept, kept);
        }
        measured = widthInFont(font, element, result);
        --n;
    }
    return true;
}

} // namespace Trelis
