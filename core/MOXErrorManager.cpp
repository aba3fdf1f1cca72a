// MOXErrorManager.cpp: reporting host exceptions and formatting host error messages.
#include "core/MOXErrorManager.h"

#include <boost/function/function_base.hpp>

#include <exception>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace moxtrelis {

namespace {

std::string replacementText(const moxcore::config::ReplacementValue& value) {
    using Kind = moxcore::config::ReplacementValue::Kind;
    std::ostringstream text;
    switch (value.GetKind()) {
    case Kind::kInt64: text << value.GetInt64(); break;
    case Kind::kUInt64: text << value.GetUInt64(); break;
    case Kind::kDouble: text << value.GetDouble(); break;
    case Kind::kString: {
        const moxcore::utility::ByteString bytes = moxcore::utility::UTF16to8(value.GetString());
        text << std::string(bytes.begin(), bytes.end());
        break;
    }
    case Kind::kNone: break; // the caller keeps the placeholder
    }
    return text.str();
}

} // namespace

int MOXErrorManager::reportExceptions(boost::function<int()> function) {
    // An empty function is the caller's bug; it raises the function library's own error.
    if (function.empty()) throw boost::bad_function_call();
    try {
        return function();
    } catch (const std::exception& failure) {
        std::cerr << "Exception: " << failure.what() << std::endl;
    } catch (...) {
        std::cerr << "Exception: unknown" << std::endl;
    }
    return 1;
}

void MOXErrorManager::formatErrorMessage(int, const char* key, unsigned, int, bool,
                                         moxcore::config::ReplacementValue& r1,
                                         moxcore::config::ReplacementValue& r2,
                                         moxcore::config::ReplacementValue& r3,
                                         moxcore::config::ReplacementValue& r4) {
    std::string message = key ? key : "";
    const std::string::size_type equals = message.find('=');
    if (equals != std::string::npos) message.erase(0, equals + 1);
    message = formatReplacement(message, "^1", r1);
    message = formatReplacement(message, "^2", r2);
    message = formatReplacement(message, "^3", r3);
    message = formatReplacement(message, "^4", r4);
    throw std::runtime_error(message);
}

std::string formatReplacement(const std::string& text, const std::string& placeholder,
                              const moxcore::config::ReplacementValue& value) {
    using Kind = moxcore::config::ReplacementValue::Kind;
    const std::string::size_type at = text.find(placeholder);
    if (value.GetKind() == Kind::kNone || at == std::string::npos) return text;
    const bool known = value.GetKind() >= Kind::kInt64 && value.GetKind() <= Kind::kString;
    const std::string replacement = known ? replacementText(value) : "<<<bad replacement value>>>";
    return text.substr(0, at) + replacement + text.substr(at + placeholder.size());
}

} // namespace moxtrelis
