// MnemonicCharacter.cpp: the mnemonic character of a marked text.
#include "widgets/MnemonicCharacter.h"

namespace Trelis {

char16_t mnemonicCharacterAt(const QvCore::String& text, int location) {
    if (location < 0 || location >= text.length() - 1) return 0;
    const char16_t character = text[location + 1];
    return character >= u'a' && character <= u'z' ? character - u'a' + u'A' : character;
}

} // namespace Trelis
