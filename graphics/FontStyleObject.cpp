// FontStyleObject.cpp: the `FontStyle` constants.
#include "graphics/FontStyleObject.h"

#include "graphics/UIFont.h"
#include "model/PropertyFlags.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

// Exposes the font styles as script constants; each row uses the UIFont style value itself as the
// member id, so get needs no table of values.
const QvCore::LivePropertyInfo FontStyleObject::kRows[] = {
    {"REGULAR", UIFont::kRegular, kFlagsReadOnly, nullptr},
    {"BOLD", UIFont::kBold, kFlagsReadOnly, nullptr},
    {"ITALIC", UIFont::kItalic, kFlagsReadOnly, nullptr},
    {"BOLDITALIC", UIFont::kBoldItalic, kFlagsReadOnly, nullptr},
    {}, // end of table
};

int FontStyleObject::get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error) {
    // Accepts ids from 0 up to kBoldItalic, which therefore has to remain the largest style value.
    if (id > UIFont::kBoldItalic) return notMine(id, error);
    value = QvCore::Variant(static_cast<int>(id));
    return 0;
}

} // namespace Trelis
