// MOXLocalizer.cpp: localisation keys to their default texts.
#include "core/MOXLocalizer.h"

#include <string>

namespace moxtrelis {

namespace {

constexpr const char* kKeyPrefix = "$$$/";

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

moxcore::utility::WString MOXLocalizer::localizeString(const char* key) {
    const std::string whole = key ? key : "";
    const bool inParentheses = startsWith(whole, std::string("(") + kKeyPrefix);
    if (!inParentheses && !startsWith(whole, kKeyPrefix)) return {};
    std::string text = whole;
    if (inParentheses) {
        text.erase(0, 1);
        if (text.back() == ')') text.pop_back();
    }
    const std::string::size_type equals = text.find('=');
    // A key without a default text stands for itself, parentheses and all.
    if (equals == std::string::npos) return moxcore::utility::UTF8to16(whole);
    return moxcore::utility::UTF8to16(text.substr(equals + 1));
}

} // namespace moxtrelis
