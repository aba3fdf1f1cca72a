// DrawString.h: the text drawing utility (recorded with every argument).
#pragma once

#include "inkrig/Inkrig.h"

#include <cstdint>
#include <string>

namespace inkrig::utils {

// Records a kDrawString operation on the context's drawing interface; nothing without one.
void DrawString(Inkrig& context, const std::u16string& fontName, const ColorRGBA& color,
                const std::u16string& text, const RectT<float>& rect, float fontSize, int alignment,
                int truncation, bool, bool, std::uint32_t flags, const char16_t* extra);

} // namespace inkrig::utils
