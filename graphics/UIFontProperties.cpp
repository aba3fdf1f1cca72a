// UIFontProperties.cpp: the read-only members of every font.
#include "graphics/UIFontProperties.h"

#include "graphics/UIFont.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {} // namespace

// Here "family" and "name" have separate ids, but get answers both with the font's family.
const QvCore::LivePropertyInfo UIFontProperties::kRows[] = {
    {"family", kWzProperty_FontFamily, kFlagsObjectReadOnly, nullptr},
    {"name", kWzProperty_Name, kFlagsObjectReadOnly, nullptr},
    {"size", kWzProperty_Size, kFlagsObjectReadOnly, nullptr},
    {"style", kWzProperty_FontStyle, kFlagsObjectReadOnly, nullptr},
    {"substitute", kWzProperty_FontSubstitute, kFlagsObjectReadOnly, nullptr},
    {}, // end of table
};

// The component is shared by all fonts and keeps nothing about any of them, so the font is taken
// from the object on each read. An object that is not a font gets an error code.
int UIFontProperties::get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
                          QvCore::Error* error) {
    const auto* font = static_cast<const UIFont*>(object.getAs(UIFont::kInterfaceID));
    if (!font) return setError(QvCore::kErrBadArgument, id, error);
    switch (id) {
    case kWzProperty_FontFamily:
    case kWzProperty_Name: value = font->getFontName(); return 0;
    case kWzProperty_Size: value = font->getFontSize(); return 0;
    // Style reads as text, not as the number: "BoldItalic" for 3, empty for regular. Passed back
    // as a style, an empty text again means regular.
    case kWzProperty_FontStyle: value = font->getFontStyle(); return 0;
    // This turns empty once retryWithSubstitute has used the substitute up.
    case kWzProperty_FontSubstitute: value = font->getFontSubstituteName(); return 0;
    default: return setError(QvCore::kErrBadArgument, id, error);
    }
}

} // namespace Trelis
