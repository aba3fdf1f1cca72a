// RuntimeErrorCode.h: the code an operation throws as a RuntimeError, for tests of throwing calls.
#pragma once

#include "model/RuntimeError.h"

#include <functional>

namespace Trelis {

// The code of the RuntimeError the operation throws, 0 when it returns.
inline int codeOf(const std::function<void()>& operation) {
    try {
        operation();
        return 0;
    } catch (const RuntimeError& failure) {
        return failure.getError();
    }
}

} // namespace Trelis
