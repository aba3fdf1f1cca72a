// Ostrel_UIFont.h: the platform's font, which measures texts in the host's interface font.
#pragma once

#include "graphics/UIFont.h"

namespace Trelis {

// Counted by the script runtime like every font. Whatever family, style and size it holds, it
// measures in the host's default interface font (font id 0), the font the widgets draw in. It
// fetches the drawing supplier from the platform factory each time it measures, so a font that
// outlives the toolkit measures 0 x 0 instead of reaching a deleted supplier.
class Ostrel_UIFont : public UIFont {
public:
    Ostrel_UIFont();
    Ostrel_UIFont(const QvCore::String& family, const QvCore::String& styleName, double size);
    // The platform factory's newFont: the script's whole argument list.
    explicit Ostrel_UIFont(const QvCore::Array& arguments);

    // Without wrap, the size of the text as one run and one line high. With wrap, width is the
    // largest width allowed on entry and the width used on return (the longest line's, when it
    // is narrower), and height the wrapped text's. Both are whole numbers.
    void measureString(UIWidget* widget, const QvCore::String& text, double& width, double& height,
                       int wrap) override;
    // The baseline is the host interface font's size.
    void initPlatformData() override;

    // The first of the longest lines; CR and LF each end a line and belong to none.
    static QvCore::String longestLine(const QvCore::String& text);
};

} // namespace Trelis
