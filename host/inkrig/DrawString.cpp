// DrawString.cpp: recording of drawn text.
#include "inkrig/DrawString.h"

namespace inkrig::utils {

// Turns one text call into a kDrawString operation holding the coordinates and text as given; the
// two bools, the flags and the last pointer are not recorded.
void DrawString(Inkrig& context, const std::u16string& fontName, const ColorRGBA& color,
                const std::u16string& text, const RectT<float>& rect, float fontSize, int alignment,
                int truncation, bool, bool, std::uint32_t, const char16_t*) {
    DrawingInterface* drawing = context.GetDrawingInterface();
    // A context without a drawing interface ignores the call.
    if (!drawing) return;
    DrawOp op;
    op.kind = DrawOp::kDrawString;
    op.fontName = fontName;
    op.color = color;
    op.text = text;
    op.rect = rect;
    op.fontSize = fontSize;
    op.alignment = alignment;
    op.truncation = truncation;
    drawing->Record(op);
}

} // namespace inkrig::utils
