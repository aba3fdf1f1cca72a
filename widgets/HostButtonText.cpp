// HostButtonText.cpp: button texts and their mnemonic characters.
#include "widgets/HostButtonText.h"

#include "core/HostString.h"

namespace Trelis {

// Lets the button split the marker from the text, then reads the mnemonic from the original text,
// where the marker still stands: location 5 in "Save &as" gives 'A'.
char16_t setHostButtonText(moxui::controls::UI_Button& button, const QvCore::String& text) {
    moxcore::utility::WString shown;
    const bool hasMnemonic = button.UI_ProcessStringAndSetMnemonic(toHostString(text), shown);
    button.SetText(shown);
    if (!hasMnemonic) return 0;
    const int location = button.GetMnemonicLocation();
    // A marker in last place has no character after it to read.
    if (location < 0 || location >= text.length() - 1) return 0;
    const char16_t character = text[location + 1];
    return character >= u'a' && character <= u'z' ? character - u'a' + u'A' : character;
}

} // namespace Trelis
