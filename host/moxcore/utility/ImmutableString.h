// ImmutableString.h: the host's shared, unchangeable narrow string (an empty one by default).
#pragma once

#include <memory>
#include <string>

namespace moxcore::utility {

class ImmutableString {
public:
    ImmutableString() = default;
    explicit ImmutableString(const std::string& text)
        : mText(std::make_shared<const std::string>(text)) {}

    bool IsEmpty() const { return !mText || mText->empty(); }
    std::string Get() const { return mText ? *mText : std::string(); }

private:
    std::shared_ptr<const std::string> mText;
};

} // namespace moxcore::utility
