// UIFontProperties.cpp: the read-only members of every font.
#include "graphics/UIFontProperties.h"

#include "graphics/UIFont.h"
#include "model/PropertyFlags.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/FourCC.h"

namespace Trelis {

namespace {} // namespace

const QvCore::LivePropertyInfo UIFontProperties::kRows[] = {
    {"family", QvCore::fourCC("fmly"), kFlagsObjectReadOnly, nullptr},
    {"name", QvCore::fourCC("name"), kFlagsObjectReadOnly, nullptr},
    {"size", QvCore::fourCC("size"), kFlagsObjectReadOnly, nullptr},
    {"style", QvCore::fourCC("styl"), kFlagsObjectReadOnly, nullptr},
    {"substitute", QvCore::fourCC("subs"), kFlagsObjectReadOnly, nullptr},
    {}, // end of table
};

int UIFontProperties::get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
                          QvCore::Error* error) {
    const auto* font = static_cast<const UIFont*>(object.getAs(UIFont::kInterfaceID));
    if (!font) return setError(QvCore::kErrBadArgument, id, error);
    switch (id) {
    case QvCore::fourCC("fmly"):
    case QvCore::fourCC("name"): value = font->getFontName(); return 0;
    case QvCore::fourCC("size"): value = font->getFontSize(); return 0;
    case QvCore::fourCC("styl"): value = font->getFontStyle(); return 0;
    case QvCore::fourCC("subs"): value = font->getFontSubstituteName(); return 0;
    default: return setError(QvCore::kErrBadArgument, id, error);
    }
}

} // namespace Trelis
