// MOXErrorManager.h: the error manager the toolkit gives the host core when it sets the host
// framework up itself.
#pragma once

#include "moxcore/config/ErrorManager.h"

#include <string>

namespace moxtrelis {

// Owned by the host-framework set-up, installed while the toolkit owns the framework. Host errors
// become std::runtime_error with the message's default text, so the toolkit's own handlers catch
// them like any other exception.
class MOXErrorManager : public moxcore::config::ErrorManager {
public:
    // Runs the function; a standard exception is written to the error stream as
    // "Exception: <text>", anything else as "Exception: unknown", and answers 1.
    int reportExceptions(boost::function<int()> function) override;
    // Throws the text after the first "=" of the key with "^1" to "^4" replaced by the values.
    [[noreturn]] void formatErrorMessage(int level, const char* key, unsigned code, int value,
                                         bool flag, moxcore::config::ReplacementValue& r1,
                                         moxcore::config::ReplacementValue& r2,
                                         moxcore::config::ReplacementValue& r3,
                                         moxcore::config::ReplacementValue& r4) override;
};

// Replaces the first occurrence of the placeholder by the value's text; a value of kind none,
// or a text without the placeholder, leaves the text as it is.
std::string formatReplacement(const std::string& text, const std::string& placeholder,
                              const moxcore::config::ReplacementValue& value);

} // namespace moxtrelis
