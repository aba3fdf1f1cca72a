// MnemonicCharacter.h: the mnemonic character a marked text gives its control.
#pragma once

#include "qvcore/String.h"

namespace Trelis {

// The character after the marker at `location` of the given text, upper-cased for a to z only
// (other characters have no case the key model would agree on); 0 when the marker has no
// character after it.
char16_t mnemonicCharacterAt(const QvCore::String& text, int location);

} // namespace Trelis
