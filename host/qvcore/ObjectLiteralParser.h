// ObjectLiteralParser.h: the parser of object-literal text behind LiveObject::parse and
// Array::parse (resource specifications, geometry strings, font descriptions).
#pragma once

#include "qvcore/String.h"

#include <cstddef>
#include <cstdint>

namespace QvCore {

class Array;
class Error;
class LiveObject;
class Variant;

// Grammar (whitespace and // or /* */ comments between tokens):
//   object  := [ClassName] '{' [member {',' member} [',']] '}'     (outer ClassName is ignored)
//   member  := (identifier | string) ':' value
//   value   := string | number | true | false | null | undefined | array | '{' ... '}'
//            | ClassName '{' ... '}'
//   array   := '[' [value {',' value} [',']] ']'
//   string  := '...' or "..." with \n \r \t \b \f \v \0 \xHH \uHHHH \u{H..} and line continuation
//   number  := ['+'|'-'] (decimal with fraction and exponent | 0x hex digits)
// Each member is a put by name on the object being filled. A block, with or without class name,
// becomes a new object made by the filled object's createLocal (empty class name for a plain
// block), is filled, and is then put under its name. A failure stops the parse and returns its
// code: syntax errors are kErrSyntax with a description; the error list then also carries the
// line and offset of the failure. Text length and nesting depth are bounded.
class ObjectLiteralParser {
public:
    static constexpr int kMaxLength = 1 << 20; // code units
    static constexpr int kMaxDepth = 64;       // nested blocks and arrays

    // Fills target from "{ ... }". Flags are passed on to createLocal.
    static int parseObject(LiveObject& target, const String& text, Error* error,
                           std::uint32_t flags);
    // Appends the items of "[ ... ]" to target. Blocks among them are made by a plain object's
    // createLocal.
    static int parseArray(Array& target, const String& text, Error* error, std::uint32_t flags);

private:
    ObjectLiteralParser(const String& text, Error* error, std::uint32_t flags);

    // ---- Structure ----
    int parseTopObject(LiveObject& target);
    int parseTopArray(Array& target);
    int parseMembers(LiveObject& target, int depth);
    int parseValue(LiveObject& owner, Variant& out, int depth);
    int parseItems(LiveObject& owner, Array& out, int depth);
    int parseBlock(LiveObject& owner, const String& className, Variant& out, int depth);

    // ---- Tokens ----
    void skipSpace();
    bool isEnd() const { return mPos >= mText.length(); }
    char16_t peek() const { return mText[mPos]; }
    bool accept(char16_t unit);
    bool readIdentifier(String& out);
    int readString(String& out);
    int readNumber(double& out);
    int readEscape(String& out);

    // ---- Failures ----
    int fail(const String& what); // a syntax error at the current position
    // Locates a failure; pushes the code unless entries were added since entriesBefore.
    int failedAt(int code, int position, std::size_t entriesBefore);
    std::size_t entryCount() const;
    int checkLength();

    const String& mText;
    Error* mError;
    std::uint32_t mFlags;
    int mPos = 0;
    int mOpenComment = -1; // where a comment without end starts
};

} // namespace QvCore
