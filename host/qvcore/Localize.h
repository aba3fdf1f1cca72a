// Localize.h: localisation of "$$$/path=Default" texts.
#pragma once

#include "qvcore/String.h"

namespace QvCore {

// For a key "$$$/path=Default": the translation registered for "$$$/path", else "Default". Any
// other text comes back unchanged.
String localize(const String& text);

// Translations by key (the part before "="), process-wide until cleared; a test can register some.
void setTranslation(const String& key, const String& translation);
void clearTranslations();

} // namespace QvCore
