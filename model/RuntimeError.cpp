// RuntimeError.cpp: construction of the toolkit's exception and the push of its entries.
#include "model/RuntimeError.h"

namespace Trelis {

RuntimeError::RuntimeError(const QvCore::Error& error) {
    push(error);
}

RuntimeError::RuntimeError(int code) {
    push(code);
}

RuntimeError::RuntimeError(int code, const QvCore::Variant& value) {
    push(code, value);
}

RuntimeError::RuntimeError(int code, const QvCore::String& text) {
    push(code, text);
}

int reportError(const RuntimeError& error, QvCore::Error* callerError) {
    if (callerError) callerError->push(error);
    return error.getError();
}

} // namespace Trelis
