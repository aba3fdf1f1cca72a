// CompatibilityDict.cpp: keys of the compatibility dictionary cannot be redefined.
#include "model/CompatibilityDict.h"

#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/Variant.h"

namespace Trelis {

int CompatibilityDict::put(std::uint32_t id, const QvCore::Variant& value, QvCore::Error* error) {
    QvCore::Variant current;
    QvCore::LiveObject::get(id, current, nullptr);
    if (current.isUndefined()) return QvCore::LiveObject::put(id, value, error);
    QvCore::String name;
    getNameForID(id, name, 0);
    if (error)
        error->push(QvCore::kErrGeneral,
                    QvCore::String().print("Cannot redefine %ls", name.wstr()));
    return QvCore::kErrGeneral;
}

} // namespace Trelis
