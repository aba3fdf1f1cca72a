// CompatibilityDict.h: `Trelis.compatibility`, a plain object whose keys are written once.
#pragma once

#include "qvcore/LiveObject.h"

namespace Trelis {

// Created by the global object's init and released by its exit. A write of a key whose value
// is already defined fails with 1 and "Cannot redefine <key>".
class CompatibilityDict : public QvCore::LiveObject {
public:
    CompatibilityDict() = default;

    using QvCore::LiveObject::put;
    int put(std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error = nullptr) override;
};

} // namespace Trelis
