// Localize.cpp: the translation table and the key form.
#include "qvcore/Localize.h"

#include <unordered_map>

namespace QvCore {

namespace {

// Null while no translation is registered, so nothing outlives clearTranslations().
std::unordered_map<String, String>* gTranslations = nullptr;

} // namespace

String localize(const String& text) {
    if (!text.startsWith("$$$/")) return text;
    int equals = text.find("=");
    if (equals < 0) return text;
    if (gTranslations) {
        auto found = gTranslations->find(text.substr(0, equals));
        if (found != gTranslations->end()) return found->second;
    }
    return text.substr(equals + 1);
}

void setTranslation(const String& key, const String& translation) {
    if (!gTranslations) gTranslations = new std::unordered_map<String, String>();
    (*gTranslations)[key] = translation;
}

void clearTranslations() {
    delete gTranslations;
    gTranslations = nullptr;
}

} // namespace QvCore
