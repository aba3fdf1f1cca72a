// HostButtonText.h: a script text with its mnemonic marker handed to a host button.
#pragma once

#include "moxui/controls/UI_Button.h"
#include "qvcore/String.h"

namespace Trelis {

// The button shows the text without its marker. Answers the character after the marker, with a
// to z upper-cased, or 0 when the text has none (the caller then keeps its mnemonic).
char16_t setHostButtonText(moxui::controls::UI_Button& button, const QvCore::String& text);

} // namespace Trelis
