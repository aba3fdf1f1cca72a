// XMLParser.h: the reader of XML text into an XMLNode tree, made for text from outside the
// process: no document type, no entities but the predefined ones, bounded size and nesting.
#pragma once

#include "qvcore/String.h"
#include "qvcore/XMLNode.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace QvCore {

class Error;

// One parse per instance, on the caller's stack. The tree is built without recursion, so the
// nesting bound, not the stack, limits the depth. Refused outright: document type declarations
// (so no DTD is ever read and no entity defined), references to any entity other than lt, gt,
// amp, apos and quot, character references outside the characters XML allows, texts longer
// than kMaxLength, elements nested deeper than kMaxDepth and more than kMaxAttributes
// attributes on one element.
class XMLParser {
public:
    static constexpr int kMaxLength = 1 << 20; // code units
    static constexpr int kMaxDepth = 256;      // nested elements
    static constexpr int kMaxAttributes = 256; // per element

    // Option bits (XML::kIgnoreComments...): what the tree leaves out.
    static std::unique_ptr<XMLNode> parse(const String& text, std::uint32_t options, Error* error);

private:
    XMLParser(const String& text, std::uint32_t options, Error* error);

    // ---- Structure ----
    std::unique_ptr<XMLNode> parseDocument();
    std::unique_ptr<XMLNode> parseElement();
    std::unique_ptr<XMLNode> readStartTag(bool& selfClosed);
    bool readEndTag(const XMLNode& open);
    bool readComment(String& body);
    bool readProcessingInstruction(String& target, String& body);
    bool readCData(String& text);
    // Text up to the next '<', with references and line ends resolved.
    bool readText(String& text);
    bool readAttributeValue(String& value);
    bool readReference(String& out);
    bool readName(String& name);
    bool readDelimited(const char* end, String& body, const char* unterminated);
    // Refuses the markup declarations ("<!..."): a document type or anything else.
    bool refuseDeclaration();
    void appendText(XMLNode& parent, String& text) const;
    bool skipProlog();

    // ---- Tokens ----
    bool isEnd() const { return mPos >= mText.length(); }
    char16_t peek() const { return mText[mPos]; }
    bool lookingAt(const char* ascii) const;
    bool accept(const char* ascii);
    bool skipSpace(); // true when it skipped any

    // ---- Failures ----
    // Pushes 25 with the description and the position (1-based line, offset in the line).
    bool fail(const String& what);
    bool failAt(const String& what, int position);

    const String& mText;
    std::uint32_t mOptions;
    Error* mError;
    int mPos = 0;
};

} // namespace QvCore
