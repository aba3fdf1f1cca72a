// AlignmentValues.cpp: the `Alignment` and `WritingDirection` constants objects.
#include "layout/AlignmentValues.h"

#include "model/PropertyFlags.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/Variant.h"

namespace Trelis {

namespace {

// The id of a constant is its value.
int answerConstant(std::uint32_t id, std::uint32_t last, QvCore::Variant& value,
                   QvCore::Error* error) {
    if (id > last) return QvCore::LiveBase::setError(QvCore::kErrNotHandled, id, error);
    value = QvCore::Variant(static_cast<int>(id));
    return 0;
}

} // namespace

// ---- Alignment ----

const QvCore::LivePropertyInfo AlignmentValues::kRows[] = {
    {"TOP", kAlignTop, kFlagsReadOnly, nullptr},
    {"BOTTOM", kAlignBottom, kFlagsReadOnly, nullptr},
    {"LEFT", kAlignLeft, kFlagsReadOnly, nullptr},
    {"RIGHT", kAlignRight, kFlagsReadOnly, nullptr},
    {"FILL", kAlignFill, kFlagsReadOnly, nullptr},
    {"CENTER", kAlignCenter, kFlagsReadOnly, nullptr},
    {"BEFORE", kAlignBefore, kFlagsReadOnly, nullptr},
    {"AFTER", kAlignAfter, kFlagsReadOnly, nullptr},
    {}, // end of table
};

int AlignmentValues::get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error) {
    if (id < kAlignTop) return notMine(id, error);
    return answerConstant(id, kAlignAfter, value, error);
}

// ---- WritingDirection ----

const QvCore::LivePropertyInfo WritingDirectionValues::kRows[] = {
    {"LTR", kLeftToRight, kFlagsReadOnly, nullptr},
    {"RTL", kRightToLeft, kFlagsReadOnly, nullptr},
    {}, // end of table
};

int WritingDirectionValues::get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error) {
    return answerConstant(id, kRightToLeft, value, error);
}

} // namespace Trelis
