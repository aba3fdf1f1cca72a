// AlignmentValues.h: the script constants `Alignment` (TOP to AFTER) and `WritingDirection`.
#pragma once

#include "model/PropertyComponent.h"
#include "qvcore/LiveObject.h"

namespace Trelis {

enum Alignment : int {
    kAlignNone = 0, // ends every order list
    kAlignTop = 1,
    kAlignBottom = 2,
    kAlignLeft = 3,
    kAlignRight = 4,
    kAlignFill = 5,
    kAlignCenter = 6,
    kAlignBefore = 7,
    kAlignAfter = 8,
};

enum WritingDirection : int { kLeftToRight = 0, kRightToLeft = 1 };

// The `Alignment` object: read-only members whose ids are their values. A fresh object on every
// read of the global member; the class's manager is shared by its live instances.
class AlignmentValues : public PropertyComponent<AlignmentValues, QvCore::LiveObject> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    using QvCore::LiveObject::get;
    int get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error = nullptr) override;
};

// The `WritingDirection` object: LTR 0 and RTL 1.
class WritingDirectionValues
    : public PropertyComponent<WritingDirectionValues, QvCore::LiveObject> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    using QvCore::LiveObject::get;
    int get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error = nullptr) override;
};

} // namespace Trelis
