// ObjectLiteralParser.cpp: object-literal text into live objects (structure, tokens, failures).
#include "qvcore/ObjectLiteralParser.h"

#include "qvcore/Array.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/LiveObject.h"
#include "qvcore/Variant.h"

#include <charconv>

namespace QvCore {

namespace {

// Reads object-literal text by recursive descent and fills an existing object or array with the
// result. parseMembers and parseItems call parseValue, which goes back into them for nested blocks
// and lists; one cursor, mPos, is shared by all of them. Each step answers 0 or an error code, and
// the first code ends the parse. Failures end in failedAt, which turns a text position into a line
// and column. Members are put as they are read, so those put before a failure stay in the target.
bool isIdentifierStart(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u'$';
}

// Also checked right after a number, so that "12px" is refused instead of being read as 12
// followed by a name.
bool isIdentifierPart(char16_t c) {
    return isIdentifierStart(c) || (c >= u'0' && c <= u'9');
}

// Shared by line comments, strings and the line count in failedAt, which therefore agree on where
// a line ends.
bool isLineEnd(char16_t c) {
    return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029;
}

// Includes the no-break space and the byte order mark, so a mark at the start of the text is
// skipped.
bool isSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f' || c == 0xA0 || c == 0xFEFF ||
           isLineEnd(c);
}

int hexValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    // Callers test for a negative result before they consume the unit.
    return -1;
}

// The object that createLocal made, holding the one reference it handed over.
class CreatedObject {
public:
    CreatedObject() = default;
    CreatedObject(const CreatedObject&) = delete;
    CreatedObject& operator=(const CreatedObject&) = delete;
    ~CreatedObject() {
        if (mObject) mObject->release();
    }
    // For one assignment only: storing a second object here would not release the first.
    LiveObject*& out() { return mObject; }
    LiveObject* get() const { return mObject; }

private:
    LiveObject* mObject = nullptr;
};

} // namespace

// ---- Entry points ----

ObjectLiteralParser::ObjectLiteralParser(const String& text, Error* error, std::uint32_t flags)
    : mText(text), mError(error), mFlags(flags) {}

int ObjectLiteralParser::parseObject(LiveObject& target, const String& text, Error* error,
                                     std::uint32_t flags) {
    ObjectLiteralParser parser(text, error, flags);
    return parser.parseTopObject(target);
}

int ObjectLiteralParser::parseArray(Array& target, const String& text, Error* error,
                                    std::uint32_t flags) {
    ObjectLiteralParser parser(text, error, flags);
    return parser.parseTopArray(target);
}

// ---- Structure ----

int ObjectLiteralParser::parseTopObject(LiveObject& target) {
    if (int code = checkLength()) return code;
    skipSpace();
    String className;
    if (readIdentifier(className)) skipSpace(); // the target's own kind, already made
    if (!accept(u'{')) return fail("expected '{'");
    // The outermost braces are level 1; each nested '[' or '{' adds one. In "{a:[{}]}" the list is
    // level 2 and the inner block level 3.
    if (int code = parseMembers(target, 1)) return code;
    skipSpace();
    if (!isEnd()) return fail("unexpected text after '}'");
    return kErrNone;
}

int ObjectLiteralParser::parseTopArray(Array& target) {
    if (int code = checkLength()) return code;
    skipSpace();
    if (!accept(u'[')) return fail("expected '['");
    CreatedObject maker; // a plain object, whose createLocal makes the blocks among the items
    maker.out() = new LiveObject();
    if (int code = parseItems(*maker.get(), target, 1)) return code;
    skipSpace();
    if (!isEnd()) return fail("unexpected text after ']'");
    return kErrNone;
}

// After '{': members up to and including '}'.
int ObjectLiteralParser::parseMembers(LiveObject& target, int depth) {
    if (depth > kMaxDepth) return fail("nesting too deep");
    for (;;) {
        skipSpace();
        // Tested at the top of the loop, so both "{}" and a trailing comma as in "{a:1,}" are
        // accepted, while "{,}" fails for want of a name.
        if (accept(u'}')) return kErrNone;
        // Kept so that a refused put is reported at the member's name and not at the end of its
        // value.
        int memberStart = mPos;
        String name;
        if (!isEnd() && (peek() == u'\'' || peek() == u'"')) {
            if (int code = readString(name)) return code;
        } else if (!readIdentifier(name)) {
            return fail("expected a member name");
        }
        skipSpace();
        if (!accept(u':')) return fail("expected ':'");
        Variant value;
        if (int code = parseValue(target, value, depth)) return code;
        // Counted after the value is parsed, so that failedAt can tell whether put itself added an
        // entry.
        std::size_t entries = entryCount();
        // Puts follow text order, and a name written twice is put twice.
        if (int code = target.put(name, value, mError)) return failedAt(code, memberStart, entries);
        skipSpace();
        if (accept(u',')) continue;
        if (accept(u'}')) return kErrNone;
        return fail("expected ',' or '}'");
    }
}

int ObjectLiteralParser::parseValue(LiveObject& owner, Variant& out, int depth) {
    skipSpace();
    if (isEnd()) return fail("expected a value");
    char16_t c = peek();
    if (c == u'\'' || c == u'"') {
        String text;
        if (int code = readString(text)) return code;
        out = Variant(text);
        return kErrNone;
    }
    if (c == u'[') {
        ++mPos;
        Array items;
        // Passes the same owner on, so blocks inside the list are made by the object that encloses
        // the list.
        if (int code = parseItems(owner, items, depth + 1)) return code;
        out = Variant(items);
        return kErrNone;
    }
    if (c == u'{') {
        ++mPos;
        return parseBlock(owner, String(), out, depth + 1);
    }
    if (isIdentifierStart(c)) {
        int start = mPos;
        String word;
        readIdentifier(word);
        // The whole word is compared, so "trueish {" is a block with a class name and not the
        // value true.
        if (word == "true" || word == "false")
            out = Variant(word == "true");
        else if (word == "null")
            out = Variant::null();
        else if (word == "undefined")
            out = Variant();
        else {
            skipSpace();
            if (!accept(u'{')) {
                // Goes back to the word, because skipSpace may have moved the cursor lines further
                // on in the search for '{'.
                mPos = start;
                return fail(String().print("unknown name '%ls'", word.wstr()));
            }
            return parseBlock(owner, word, out, depth + 1);
        }
        return kErrNone;
    }
    double number = 0;
    // Whatever is left must be a number; readNumber answers "expected a value" for a stray
    // character such as ','.
    if (int code = readNumber(number)) return code;
    out = Variant(number);
    return kErrNone;
}

// After '[': items up to and including ']'.
int ObjectLiteralParser::parseItems(LiveObject& owner, Array& out, int depth) {
    if (depth > kMaxDepth) return fail("nesting too deep");
    for (;;) {
        skipSpace();
        // As with members, "[1,]" has one item, and "[,]" fails because there are no empty items.
        if (accept(u']')) return kErrNone;
        Variant item;
        if (int code = parseValue(owner, item, depth)) return code;
        out.append(item);
        skipSpace();
        if (accept(u',')) continue;
        if (accept(u']')) return kErrNone;
        return fail("expected ',' or ']'");
    }
}

// After '{': a new object from the owner's createLocal, filled with the members.
int ObjectLiteralParser::parseBlock(LiveObject& owner, const String& className, Variant& out,
                                    int depth) {
    if (depth > kMaxDepth) return fail("nesting too deep");
    int blockStart = mPos;
    std::size_t entries = entryCount();
    CreatedObject created;
    // A bare '{' arrives here with an empty class name. Failures to create are reported just after
    // the brace.
    if (int code = owner.createLocal(created.out(), className, mFlags))
        return failedAt(code, blockStart, entries);
    // Covers a createLocal that answers success but hands over no object.
    if (!created.get()) return failedAt(kErrNotAnObject, blockStart, entries);
    // The new object becomes the owner for blocks nested in it. It is filled completely before the
    // caller puts it into its parent, and on failure CreatedObject releases it.
    if (int code = parseMembers(*created.get(), depth)) return code;
    out = Variant(created.get());
    return kErrNone;
}

// ---- Tokens ----

void ObjectLiteralParser::skipSpace() {
    // Loops because spaces and comments may follow each other in any order; a '/' that starts no
    // comment is left for the next token to refuse.
    while (!isEnd()) {
        char16_t c = peek();
        if (isSpace(c)) {
            ++mPos;
        } else if (c == u'/' && mText[mPos + 1] == u'/') {
            while (!isEnd() && !isLineEnd(peek()))
                ++mPos;
        } else if (c == u'/' && mText[mPos + 1] == u'*') {
            int close = mText.find("*/", mPos + 2);
            if (close < 0) {
                mOpenComment = mPos; // the next token fails, naming the comment
                return;
            }
            mPos = close + 2;
        } else {
            return;
        }
    }
}

// Skips no space itself: callers do that first where space is allowed, while the point of a number
// and the brace of an escape must follow directly.
bool ObjectLiteralParser::accept(char16_t unit) {
    if (isEnd() || peek() != unit) return false;
    ++mPos;
    return true;
}

bool ObjectLiteralParser::readIdentifier(String& out) {
    // On false neither the cursor nor out has changed, which lets parseTopObject treat the leading
    // name as optional.
    if (isEnd() || !isIdentifierStart(peek())) return false;
    int start = mPos;
    while (!isEnd() && isIdentifierPart(peek()))
        ++mPos;
    out = mText.substr(start, mPos - start);
    return true;
}

int ObjectLiteralParser::readString(String& out) {
    // The cursor must be at the opening quote; only the same kind of quote ends the string.
    char16_t quote = mText[mPos++];
    int runStart = mPos;
    for (;;) {
        // A bare line end is an error here; one after a backslash is consumed by readEscape and
        // continues the string.
        if (isEnd() || isLineEnd(peek())) return fail("unterminated string");
        char16_t c = peek();
        if (c == quote) {
            out += mText.substr(runStart, mPos - runStart);
            ++mPos;
            return kErrNone;
        }
        if (c == u'\\') {
            // Plain text is copied in runs between escapes: for a\nb the run "a" is added,
            // readEscape adds the line feed, and a new run starts at "b".
            out += mText.substr(runStart, mPos - runStart);
            if (int code = readEscape(out)) return code;
            runStart = mPos;
        } else {
            ++mPos;
        }
    }
}

// At a backslash inside a string.
int ObjectLiteralParser::readEscape(String& out) {
    int start = mPos++;
    if (isEnd()) return fail("unterminated string");
    char16_t c = mText[mPos++];
    switch (c) {
    case u'n': out += u'\n'; return kErrNone;
    case u'r': out += u'\r'; return kErrNone;
    case u't': out += u'\t'; return kErrNone;
    case u'b': out += u'\b'; return kErrNone;
    case u'f': out += u'\f'; return kErrNone;
    case u'v': out += u'\v'; return kErrNone;
    // No octal form: \012 gives a zero unit followed by the characters '1' and '2'.
    case u'0': out += u'\0'; return kErrNone;
    // Takes a following line feed too, so CR LF counts as one line end.
    case u'\r': accept(u'\n'); return kErrNone; // line continuation
    case u'\n':
    case 0x2028:
    case 0x2029: return kErrNone;
    case u'x':
    case u'u': {
        char32_t value = 0;
        bool braced = c == u'u' && accept(u'{');
        int digits = 0;
        int wanted = c == u'x' ? 2 : 4;
        // At most six digits are read, so value cannot overflow; a seventh digit in braces makes
        // the test for '}' fail. For \x41 the value is 4 * 16 + 1 = 65, 'A'.
        while (!isEnd() && hexValue(peek()) >= 0 && (braced ? digits < 6 : digits < wanted)) {
            value = value * 16 + static_cast<char32_t>(hexValue(mText[mPos++]));
            ++digits;
        }
        bool good = braced ? digits > 0 && accept(u'}') && value <= 0x10FFFF : digits == wanted;
        if (!good) {
            mPos = start;
            return fail("bad escape");
        }
        // Above 0xFFFF a surrogate pair is needed: 0x1F600 less 0x10000 is 0xF600, whose upper
        // bits 0x3D give 0xD83D and lower ten bits 0x200 give 0xDE00.
        if (value >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((value - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((value - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(value);
        }
        return kErrNone;
    }
    default: out += c; return kErrNone; // \' \" \\ and any other unit stand for themselves
    }
}

int ObjectLiteralParser::readNumber(double& out) {
    int start = mPos;
    bool negative = false;
    // The sign is kept out of the buffer, since from_chars refuses a leading '+', and is applied
    // at the end, so "-0" gives negative zero.
    if (peek() == u'-' || peek() == u'+') negative = mText[mPos++] == u'-';
    if (peek() == u'0' && (mText[mPos + 1] == u'x' || mText[mPos + 1] == u'X')) {
        mPos += 2;
        int digitStart = mPos;
        double value = 0;
        // Adds up in a double, so long hexadecimal numbers lose precision instead of overflowing:
        // 0x1F is 1 * 16 + 15 = 31.
        while (!isEnd() && hexValue(peek()) >= 0)
            value = value * 16 + hexValue(mText[mPos++]);
        if (mPos == digitStart || (!isEnd() && isIdentifierPart(peek()))) {
            mPos = start;
            return fail("bad number");
        }
        out = negative ? -value : value;
        return kErrNone;
    }
    // Decimal: digits [. digits] [e [+-] digits], with digits on at least one side of the point.
    char buffer[400];
    int length = 0;
    // Copies matching units and answers how many there were. length keeps counting when the buffer
    // is full, so an overlong number is noticed and not cut short.
    auto take = [&](bool (*accepts)(char16_t)) {
        int taken = 0;
        while (!isEnd() && accepts(peek())) {
            if (length < static_cast<int>(sizeof(buffer)))
                buffer[length] = static_cast<char>(peek());
            ++length, ++mPos, ++taken;
        }
        return taken;
    };
    auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    // Counts digits on both sides of the point, so "5." and ".5" pass and "." alone does not.
    int mantissa = take(digit);
    if (accept(u'.')) {
        if (length < static_cast<int>(sizeof(buffer))) buffer[length] = '.';
        ++length;
        mantissa += take(digit);
    }
    bool good = mantissa > 0;
    if (good && !isEnd() && (peek() == u'e' || peek() == u'E')) {
        if (length < static_cast<int>(sizeof(buffer))) buffer[length] = 'e';
        ++length, ++mPos;
        // Takes any run of signs; for "1e+-5" from_chars stops after the 1, and the end check
        // below refuses the number.
        take([](char16_t c) { return c == u'+' || c == u'-'; });
        good = take(digit) > 0;
    }
    if (good && !isEnd() && isIdentifierPart(peek())) good = false;
    // Must come before from_chars, which would otherwise read past the buffer's end.
    if (good && length > static_cast<int>(sizeof(buffer))) good = false;
    double value = 0;
    if (good) {
        auto result = std::from_chars(buffer, buffer + length, value);
        // A value outside the range of double, such as 1e999, is also a bad number.
        good = result.ec == std::errc() && result.ptr == buffer + length;
    }
    if (!good) {
        // Chooses the message by what was there: "-" alone is a bad number, while a ',' in the
        // place of a value means that the value is missing.
        bool looksNumeric =
            mantissa > 0 || mPos > start + 1 || mText[start] == u'-' || mText[start] == u'+';
        mPos = start;
        return fail(looksNumeric ? "bad number" : "expected a value");
    }
    out = negative ? -value : value;
    return kErrNone;
}

// ---- Failures ----

int ObjectLiteralParser::checkLength() {
    // Runs before the first token, so an overlong text fails at position 0 with nothing put into
    // the target.
    if (mText.length() <= kMaxLength) return kErrNone;
    return fail("text too long");
}

std::size_t ObjectLiteralParser::entryCount() const {
    return mError ? mError->size() : 0;
}

int ObjectLiteralParser::fail(const String& what) {
    // Counted before the push, so failedAt sees the new entry and does not add a second one.
    std::size_t entries = entryCount();
    // An open comment left the cursor at its '/', where any token fails; its start and its own
    // message replace that token's complaint.
    int position = mOpenComment >= 0 ? mOpenComment : mPos;
    if (mError) mError->push(kErrSyntax, mOpenComment >= 0 ? String("unterminated comment") : what);
    return failedAt(kErrSyntax, position, entries);
}

int ObjectLiteralParser::failedAt(int code, int position, std::size_t entriesBefore) {
    if (!mError) return code;
    if (mError->size() == entriesBefore) mError->push(code); // the callee reported nothing
    int line = 1;
    int lineStart = 0;
    for (int i = 0; i < position && i < mText.length(); ++i) {
        char16_t c = mText[i];
        if (!isLineEnd(c)) continue;
        // Steps over the line feed of a CR LF pair, which would otherwise count as a second line.
        if (c == u'\r' && mText[i + 1] == u'\n') ++i;
        ++line;
        lineStart = i + 1;
    }
    if (!mError->getError()) mError->setErrorInfo(ErrorInfo(line, position - lineStart, mText));
    return code;
}

} // namespace QvCore
