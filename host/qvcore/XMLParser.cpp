// XMLParser.cpp: XML text into a node tree (document, elements, markup, text, references,
// failures).
#include "qvcore/XMLParser.h"

#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/XML.h"

#include <string>
#include <vector>

namespace QvCore {

namespace {

// Reads XML text in one forward pass, with mPos as the position that every reading step shares and
// moves on. The document level skips what surrounds the root and hands the root to the element
// loop, which calls the readers for tags, text, comments, instructions and CDATA and attaches
// their results to the innermost open element. A reader is called with mPos at the start of its
// construct and leaves it just behind on success. A failure is reported where it is found and
// passed up as false or null, so the first one ends the parse and the partial tree is released by
// its owning pointers.
bool isSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// A broad test on single UTF-16 units: everything from 0xC0 up passes, surrogate halves included,
// so names with characters beyond 0xFFFF are read unit by unit.
bool isNameStart(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u':' ||
           c >= 0xC0;
}

bool isNameChar(char16_t c) {
    return isNameStart(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.' || c == 0xB7;
}

bool isWhitespace(const String& text) {
    for (int i = 0; i < text.length(); ++i)
        if (!isSpace(text[i])) return false;
    return true;
}

// The characters XML allows (a reference to any other is refused).
bool isXMLChar(std::uint32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

void appendCodePoint(String& out, std::uint32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
        return;
    }
    // Splits the 20 bits left after the subtraction into a surrogate pair. 0x1F600 becomes 0xF600,
    // whose upper bits 0x3D give 0xD83D and whose lower ten bits 0x200 give 0xDE00.
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (c >> 10));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
}

// The value of "#123" or "#x7B" (without '&' and ';'), or 0 when it is no character XML allows.
std::uint32_t characterReference(const String& body) {
    const bool hex = body[1] == u'x';
    const int first = hex ? 2 : 1;
    if (first >= body.length()) return 0;
    std::uint32_t value = 0;
    for (int i = first; i < body.length(); ++i) {
        const char16_t c = body[i];
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (hex && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (hex && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        // Hex letters count as digits only after a lower-case 'x', so "#4A" and "#X41" are both
        // refused here.
        if (digit < 0) return 0;
        value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
        if (value > 0x10FFFF) return 0; // also keeps the sum from overflowing
    }
    // 0 can stand for failure because U+0000 is itself not allowed in XML. Surrogate values such
    // as 0xD800 are refused here too, while "#x41" gives 65.
    return isXMLChar(value) ? value : 0;
}

} // namespace

// ---- Entry point ----

XMLParser::XMLParser(const String& text, std::uint32_t options, Error* error)
    : mText(text), mOptions(options), mError(error) {}

std::unique_ptr<XMLNode> XMLParser::parse(const String& text, std::uint32_t options, Error* error) {
    XMLParser parser(text, options, error);
    return parser.parseDocument();
}

// ---- Structure ----

// The root element with comments, instructions and white space around it left out; without an
// element, the whole text as one text node.
std::unique_ptr<XMLNode> XMLParser::parseDocument() {
    if (mText.length() > kMaxLength) {
        // Without a position: the error would keep a copy of the whole text.
        if (mError) mError->push(kErrSyntax, String("text too long"));
        return nullptr;
    }
    if (!skipProlog()) return nullptr;
    std::unique_ptr<XMLNode> root;
    // Collects text from before and after the root alike, because only at the end is it known
    // whether there is a root. With no element, "a", a comment and "b" give the single text "ab".
    String outside;
    while (!isEnd()) {
        if (peek() != u'<') {
            if (!readText(outside)) return nullptr;
            continue;
        }
        String ignored, target;
        // The longer openers are tested before the "<!" they begin with; in another order comments
        // and CDATA would be refused as declarations.
        if (lookingAt("<!--")) {
            if (!readComment(ignored)) return nullptr;
        } else if (lookingAt("<?")) {
            if (!readProcessingInstruction(target, ignored)) return nullptr;
        } else if (lookingAt("<![CDATA[")) {
            fail("text outside the root element");
            return nullptr;
        } else if (lookingAt("<!")) {
            refuseDeclaration();
            return nullptr;
        } else if (lookingAt("</")) {
            fail("end tag without start tag");
            return nullptr;
        } else if (root) {
            fail("more than one root element");
            return nullptr;
        } else {
            root = parseElement();
            if (!root) return nullptr;
        }
    }
    // Empty input also ends here and gives a text node with empty text, not null.
    if (!root) return std::make_unique<XMLNode>(XMLNode::kText, String(), std::move(outside));
    if (!isWhitespace(outside)) {
        // The position is 0 because the collected text no longer tells where its first offending
        // unit stood.
        failAt("text outside the root element", 0);
        return nullptr;
    }
    return root;
}

// A byte-order mark and the XML declaration, which only the very start may hold.
bool XMLParser::skipProlog() {
    if (!isEnd() && peek() == 0xFEFF) ++mPos;
    // A name character after "<?xml" means a longer target, such as "xml-stylesheet", which is
    // left for the main loop as an ordinary instruction. The declaration itself is skipped unread,
    // so its version and encoding have no effect.
    if (!lookingAt("<?xml") || isNameChar(mText[mPos + 5])) return true;
    String declaration;
    return readDelimited("?>", declaration, "unterminated XML declaration");
}

// From '<' of the start tag to the end of its element. Open elements are kept on a list, not
// on the stack.
std::unique_ptr<XMLNode> XMLParser::parseElement() {
    bool selfClosed = false;
    std::unique_ptr<XMLNode> root = readStartTag(selfClosed);
    if (!root || selfClosed) return root;
    // The list holds plain pointers into the tree that root owns, innermost element last. They
    // stay valid as siblings are added, because each node has its own allocation.
    std::vector<XMLNode*> open{root.get()};
    String text; // the text met since the last node, joined across comments left out
    while (!open.empty()) {
        XMLNode& current = *open.back();
        if (isEnd()) {
            fail(String("unterminated element <") + current.getName() + String(">"));
            return nullptr;
        }
        if (peek() != u'<') {
            if (!readText(text)) return nullptr;
        } else if (lookingAt("</")) {
            // The pending text must be attached before the element closes; otherwise it would end
            // up in the parent, and the white-space pass below would not see it.
            appendText(current, text);
            if (!readEndTag(current)) return nullptr;
            if (mOptions & XML::kIgnoreWhitespace) current.dropWhitespaceBesideNodes();
            open.pop_back();
        } else if (lookingAt("<!--")) {
            String body;
            if (!readComment(body)) return nullptr;
            // Leaves before the pending text is attached, so the text on both sides of the comment
            // becomes one node. A kept comment splits it into two.
            if (mOptions & XML::kIgnoreComments) continue;
            appendText(current, text);
            current.appendChild(
                std::make_unique<XMLNode>(XMLNode::kComment, String(), std::move(body)));
        } else if (lookingAt("<![CDATA[")) {
            // CDATA joins the surrounding text and leaves no node of its own. White space written
            // as CDATA is therefore dropped like any other under kIgnoreWhitespace.
            if (!readCData(text)) return nullptr;
        } else if (lookingAt("<!")) {
            refuseDeclaration();
            return nullptr;
        } else if (lookingAt("<?")) {
            String target, body;
            if (!readProcessingInstruction(target, body)) return nullptr;
            if (mOptions & XML::kIgnoreProcessingInstructions) continue;
            appendText(current, text);
            current.appendChild(std::make_unique<XMLNode>(XMLNode::kProcessingInstruction,
                                                          std::move(target), std::move(body)));
        } else {
            // Counts the open ancestors, the root included, before the child is read. With a limit
            // of 3, an element inside three open ones is refused, even a self-closed one.
            if (static_cast<int>(open.size()) >= kMaxDepth) {
                fail("nesting too deep");
                return nullptr;
            }
            appendText(current, text);
            std::unique_ptr<XMLNode> child = readStartTag(selfClosed);
            if (!child) return nullptr;
            XMLNode& added = current.appendChild(std::move(child));
            // A self-closed child has no end tag to take it off the list, so it must not be put
            // there.
            if (!selfClosed) open.push_back(&added);
        }
    }
    return root;
}

void XMLParser::appendText(XMLNode& parent, String& text) const {
    if (text.isEmpty()) return;
    parent.appendChild(std::make_unique<XMLNode>(XMLNode::kText, String(), std::move(text)));
    // A moved-from string has no promised content, so it is cleared before the caller collects the
    // next text in it.
    text.clear();
}

// From '<': the tag and its attributes, up to '>' or "/>".
std::unique_ptr<XMLNode> XMLParser::readStartTag(bool& selfClosed) {
    ++mPos; // '<'
    String name;
    if (!readName(name)) {
        fail("expected an element name");
        return nullptr;
    }
    auto element = std::make_unique<XMLNode>(XMLNode::kElement, std::move(name), String());
    for (;;) {
        // Remembers whether white space came before the next item: an attribute needs it, '>' and
        // "/>" do not. Two attributes written without a space between them therefore fail with
        // "expected '>'".
        const bool spaced = skipSpace();
        if (accept("/>")) {
            selfClosed = true;
            return element;
        }
        if (accept(">")) {
            selfClosed = false;
            return element;
        }
        String attribute;
        const int start = mPos;
        if (!spaced || !readName(attribute)) {
            fail(isEnd() ? String("unterminated start tag") : String("expected '>'"));
            return nullptr;
        }
        // Checked before the search for duplicates, so this limit also bounds that search, which
        // compares each new name with all earlier ones.
        if (static_cast<int>(element->getAttributes().size()) >= kMaxAttributes) {
            failAt("too many attributes", start);
            return nullptr;
        }
        for (const XMLNode::Attribute& other : element->getAttributes()) {
            if (other.name != attribute) continue;
            failAt(String("duplicate attribute '") + attribute + String("'"), start);
            return nullptr;
        }
        skipSpace();
        if (!accept("=")) {
            fail("expected '='");
            return nullptr;
        }
        skipSpace();
        String value;
        if (!readAttributeValue(value)) return nullptr;
        element->addAttribute(std::move(attribute), std::move(value));
    }
}

// From "</": the name must close the open element.
bool XMLParser::readEndTag(const XMLNode& open) {
    const int start = mPos;
    mPos += 2;
    String name;
    if (!readName(name)) return fail("expected an element name");
    skipSpace();
    if (!accept(">")) return fail("expected '>'");
    // Names are compared whole, prefix and case included. On a mismatch the error points to the
    // start of the end tag, since mPos is already behind it.
    if (name != open.getName())
        return failAt(String("</") + name + String("> does not close <") + open.getName() +
                          String(">"),
                      start);
    return true;
}

bool XMLParser::readComment(String& body) {
    // Steps over the opener first, so that its own dashes cannot serve as part of the closing
    // delimiter.
    mPos += 4; // "<!--"
    return readDelimited("-->", body, "unterminated comment");
}

bool XMLParser::readProcessingInstruction(String& target, String& body) {
    const int start = mPos;
    mPos += 2; // "<?"
    if (!readName(target)) return fail("expected an instruction target");
    // The declaration at the very start was already taken by skipProlog, so one that arrives here
    // stands too late in the text.
    if (target.ucmp("xml") == 0) return failAt("XML declaration not at the start", start);
    skipSpace();
    return readDelimited("?>", body, "unterminated processing instruction");
}

bool XMLParser::readCData(String& text) {
    mPos += 9; // "<![CDATA["
    String body;
    if (!readDelimited("]]>", body, "unterminated CDATA section")) return false;
    text += body;
    return true;
}

// The text up to the delimiter, which is skipped too.
bool XMLParser::readDelimited(const char* end, String& body, const char* unterminated) {
    const int start = mPos;
    const String delimiter(end);
    const int found = mText.find(delimiter, mPos);
    // Takes the first delimiter found and leaves the body raw: references are not resolved and
    // line ends are not changed. When there is none, the error points just behind the opener.
    if (found < 0) return failAt(unterminated, start);
    body = mText.substr(mPos, found - mPos);
    mPos = found + delimiter.length();
    return true;
}

bool XMLParser::refuseDeclaration() {
    if (lookingAt("<!DOCTYPE")) return fail("document type declarations are not accepted");
    return fail("unknown markup declaration");
}

bool XMLParser::readText(String& text) {
    while (!isEnd() && peek() != u'<') {
        const char16_t c = peek();
        if (c == u'&') {
            // The result of a reference is added directly and is not looked at again: "&lt;" gives
            // a '<' that opens no tag, and "&#13;" keeps its CR, which a literal one would not.
            if (!readReference(text)) return false;
            continue;
        }
        ++mPos;
        if (c == u'\r') {
            if (!isEnd() && peek() == u'\n') ++mPos;
            text += u'\n'; // XML reads every line end as LF
            continue;
        }
        text += c;
    }
    return true;
}

// Within quotes; literal TAB, LF and CR read as spaces, as XML normalises attribute values.
bool XMLParser::readAttributeValue(String& value) {
    if (isEnd() || (peek() != u'"' && peek() != u'\'')) return fail("expected a quoted value");
    const int start = mPos;
    const char16_t quote = mText[mPos++];
    while (!isEnd() && peek() != quote) {
        const char16_t c = peek();
        if (c == u'<') return fail("'<' in an attribute value");
        if (c == u'&') {
            if (!readReference(value)) return false;
            continue;
        }
        ++mPos;
        // A CR and LF pair counts as one line end and gives one space. References go around this
        // step, so "&#10;" stays a line feed, which is what XMLNode::escapeAttribute counts on.
        if (c == u'\r' && !isEnd() && peek() == u'\n') ++mPos;
        value += isSpace(c) ? char16_t(u' ') : c;
    }
    if (isEnd()) return failAt("unterminated attribute value", start);
    ++mPos; // the closing quote
    return true;
}

// From '&': one of the predefined entities or a character reference. Nothing is ever looked
// up elsewhere, so no reference can make the text grow beyond its own length.
bool XMLParser::readReference(String& out) {
    constexpr int kLongestReference = 10; // "#x10FFFF" with room for leading zeros
    const int start = mPos;
    int end = mPos + 1;
    // The search for ';' is cut off so that a stray '&' does not scan the rest of the text. A body
    // may have at most 10 units; for "&amp;" at position 0, end stops at 4, the body is "amp" and
    // mPos becomes 5.
    while (end < mText.length() && end - start <= kLongestReference && mText[end] != u';')
        ++end;
    if (end >= mText.length() || mText[end] != u';') return fail("unterminated reference");
    const String body = mText.substr(start + 1, end - start - 1);
    if (body == String("lt"))
        out += u'<';
    else if (body == String("gt"))
        out += u'>';
    else if (body == String("amp"))
        out += u'&';
    else if (body == String("apos"))
        out += u'\'';
    else if (body == String("quot"))
        out += u'"';
    else if (body[0] == u'#') {
        const std::uint32_t c = characterReference(body);
        if (c == 0) return fail(String("bad character reference '&") + body + String(";'"));
        appendCodePoint(out, c);
    } else {
        return fail(String("undefined entity '&") + body + String(";'"));
    }
    // Moved only on success, so the failures above all point to the '&'.
    mPos = end + 1;
    return true;
}

bool XMLParser::readName(String& name) {
    if (isEnd() || !isNameStart(peek())) return false;
    const int start = mPos;
    while (!isEnd() && isNameChar(peek()))
        ++mPos;
    name = mText.substr(start, mPos - start);
    return true;
}

// ---- Tokens ----

bool XMLParser::lookingAt(const char* ascii) const {
    for (int i = 0; ascii[i]; ++i)
        if (mText[mPos + i] != static_cast<char16_t>(ascii[i])) return false;
    return true;
}

// Moves on only after a full match, so callers can try one token after another from the same
// place.
bool XMLParser::accept(const char* ascii) {
    if (!lookingAt(ascii)) return false;
    mPos += static_cast<int>(std::char_traits<char>::length(ascii));
    return true;
}

bool XMLParser::skipSpace() {
    const int start = mPos;
    while (!isEnd() && isSpace(peek()))
        ++mPos;
    return mPos > start;
}

// ---- Failures ----

bool XMLParser::fail(const String& what) {
    return failAt(what, mPos);
}

bool XMLParser::failAt(const String& what, int position) {
    // Without an error object there is nothing to fill in, and the line count is skipped.
    if (!mError) return false;
    mError->push(kErrSyntax, what);
    int line = 1;
    int lineStart = 0;
    for (int i = 0; i < position && i < mText.length(); ++i) {
        if (mText[i] != u'\n' && mText[i] != u'\r') continue;
        if (mText[i] == u'\r' && mText[i + 1] == u'\n') ++i;
        ++line;
        lineStart = i + 1;
    }
    if (!mError->getError()) mError->setErrorInfo(ErrorInfo(line, position - lineStart, mText));
    return false;
}

} // namespace QvCore
