// UIFontProperties.cpp: the read-only members of every font.
#include "graphics/UIFontProperties.h"

#include "graphics/UIFont.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

constexpr std::uint32_t kFlagsReadOnly = 0xff0001;

} // namespace

const QvCore::LivePropertyInfo UIFontProperties::kRows[] = {
    {"family", 'fmly', kFlagsReadOnly, nullptr},     {"name", 'name', kFlagsReadOnly, nullptr},
    {"size", 'size', kFlagsReadOnly, nullptr},       {"style", 'styl', kFlagsReadOnly, nullptr},
    {"substitute", 'subs', kFlagsReadOnly, nullptr}, {}, // end of table
};

SharedPropertyManager UIFontProperties::sManager(UIFontProperties::kRows);

UIFontProperties::UIFontProperties() : SharedManagerUser(sManager) {}

int UIFontProperties::get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
                          QvCore::Error* error) {
    const auto* font = static_cast<const UIFont*>(object.getAs(UIFont::kInterfaceID));
    if (!font) return setError(QvCore::kErrBadArgument, id, error);
    switch (id) {
    case 'fmly':
    case 'name': value = font->getFontName(); return 0;
    case 'size': value = font->getFontSize(); return 0;
    case 'styl': value = font->getFontStyle(); return 0;
    case 'subs': value = font->getFontSubstituteName(); return 0;
    default: return setError(QvCore::kErrBadArgument, id, error);
    }
}

} // namespace Trelis
