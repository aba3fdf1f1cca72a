// XMLTest.cpp: the XML reader and writer: well-formed texts with the tree they give, malformed
// and hostile texts with what they report, the bounds, escaping and the "XML" value.
#include "qvcore/XML.h"

#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/Variant.h"
#include "qvcore/XMLParser.h"

#include <gtest/gtest.h>

#include <string>

using QvCore::Error;
using QvCore::String;
using QvCore::XML;
using QvCore::XMLNode;
using QvCore::XMLParser;

namespace {

constexpr std::uint32_t kIgnoreAll =
    XML::kIgnoreComments | XML::kIgnoreProcessingInstructions | XML::kIgnoreWhitespace;

std::string repeat(const std::string& text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += text;
    return out;
}

// The failure's description, or "parsed" when the text gave an element ("text" for another node).
std::string failureOf(const std::string& text, std::uint32_t options = kIgnoreAll) {
    // A failure must carry the syntax code, and its description is the value of the first error
    // entry. An error without entries gives an empty string, which the truncation test rejects.
    Error error;
    std::unique_ptr<XMLNode> node = XML::parse(String::fromUTF8(text), options, &error);
    if (node) return node->isElement() ? "parsed" : "text";
    EXPECT_EQ(error.getCode(), QvCore::kErrSyntax) << text;
    return error.isEmpty() ? std::string() : error[0].value.toUTF8();
}

// The tree is compared through its written form, so the expected text shows the writer's habits:
// double quotes, and "<b/>" for an element without content.
struct TreeCase {
    const char* text;
    std::uint32_t options;
    const char* xml; // the tree written out again
};

// Whitespace between elements is dropped, but a space that is the whole content of <s> stays. In
// an attribute a raw tab becomes a space and a raw CR LF counts as one line end, so '\t\r\n' gives
// two spaces, while &#9; and &#10; survive as characters. With options 0 comments inside the root
// are kept, yet those before and after it are still left out. Empty input gives a text node, not a
// failure.
TEST(XMLReader, WellFormedTextsGiveTheirTree) {
    // clang-format off
    const TreeCase kCases[] = {
        {"<a/>", kIgnoreAll, "<a/>"},
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<a x='1' y=\"&quot;2&quot;\">t</a>\n", kIgnoreAll, "<a x=\"1\" y=\"&quot;2&quot;\">t</a>"},
        {"<a>\n  <b />\n  <c>x</c>\n</a>", kIgnoreAll, "<a><b/><c>x</c></a>"},
        {"<s> </s>", kIgnoreAll, "<s> </s>"},
        {"<a>1 &lt; 2 &gt; 0 &amp;&apos;&#65;&#x42;&#x1F600;</a>", kIgnoreAll, "<a>1 &lt; 2 > 0 &amp;'AB\xF0\x9F\x98\x80</a>"},
        {"<a><![CDATA[<b>&]]>c</a>", kIgnoreAll, "<a>&lt;b>&amp;c</a>"},
        {"<a>x<!-- c -->y<?p q?>z</a>", kIgnoreAll, "<a>xyz</a>"},
        {"<a>x<!-- c --> <?p q?></a>", 0, "<a>x<!-- c --> <?p q?></a>"},
        {"<!-- before --><?p?><a/><!-- after -->", 0, "<a/>"},
        {"<a>]]&gt;</a>", kIgnoreAll, "<a>]]&gt;</a>"},
        {"<a x='\t\r\n' y='&#9;&#10;'/>", kIgnoreAll, "<a x=\"  \" y=\"&#9;&#10;\"/>"},
        {"<p:a xmlns:p='urn:x'><p:b/></p:a>", kIgnoreAll, "<p:a xmlns:p=\"urn:x\"><p:b/></p:a>"},
        {"<a>one\r\ntwo\rthree</a>", kIgnoreAll, "<a>one\ntwo\nthree</a>"},
        {"<a >text</a >", kIgnoreAll, "<a>text</a>"},
        {"plain &amp; text", kIgnoreAll, "plain &amp; text"},
        {"", kIgnoreAll, ""},
    };
    // clang-format on
    for (const TreeCase& c : kCases) {
        SCOPED_TRACE(c.text);
        Error error;
        std::unique_ptr<XMLNode> node = XML::parse(String::fromUTF8(c.text), c.options, &error);
        ASSERT_TRUE(node) << error.getText().toUTF8();
        EXPECT_TRUE(error.isEmpty());
        EXPECT_EQ(node->toXMLString().toUTF8(), c.xml);
    }
}

TEST(XMLReader, NodesAnswerTheirKindNameTextAndAttributes) {
    std::unique_ptr<XMLNode> root =
        XML::parse("<invoke name=\"f\"><arguments><string>a&amp;b</string></arguments></invoke>",
                   kIgnoreAll, nullptr);
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->isElement());
    EXPECT_EQ(root->getName(), String("invoke"));
    EXPECT_EQ(root->getAttribute("name"), String("f"));
    EXPECT_TRUE(root->getAttribute("returntype").isEmpty());
    ASSERT_EQ(root->getChildCount(), 1);
    // An index outside the children gives null on either side, and a missing attribute gives an
    // empty string, so neither needs a test beforehand.
    EXPECT_EQ(root->getChild(-1), nullptr);
    EXPECT_EQ(root->getChild(1), nullptr);
    const XMLNode* text = root->getChild(0)->getChild(0)->getChild(0);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getKind(), XMLNode::kText);
    EXPECT_EQ(text->getText(), String("a&b"));
    EXPECT_TRUE(text->getName().isEmpty());

    // Text without markup parses successfully, so a caller that needs an element has to ask
    // isElement as well as test for null.
    std::unique_ptr<XMLNode> plain = XML::parse("just text", kIgnoreAll, nullptr);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->isElement());
}

struct FailureCase {
    const char* text;
    const char* failure;
};

// Document types are refused at the start and inside an element, so a text cannot declare entities
// of its own and "&lol2;" is never expanded. Character references must name a valid character: 0,
// the surrogate D800 and values above 10FFFF fail, and 99999999 is far above that. Ignored parts
// are still checked, so an unterminated comment fails even with kIgnoreAll.
TEST(XMLReader, MalformedAndHostileTextsFailWithWhatIsWrong) {
    // clang-format off
    const FailureCase kCases[] = {
        {"<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>", "document type declarations are not accepted"},
        {"<!DOCTYPE lolz [<!ENTITY lol \"lol\"><!ENTITY lol2 \"&lol;&lol;\">]><a>&lol2;</a>", "document type declarations are not accepted"},
        {"<a><!DOCTYPE a></a>", "document type declarations are not accepted"},
        {"<a><!ELEMENT a ANY></a>", "unknown markup declaration"},
        {"<a>&e;</a>", "undefined entity '&e;'"},
        {"<a x='&e;'/>", "undefined entity '&e;'"},
        {"<a>&#0;</a>", "bad character reference '&#0;'"},
        {"<a>&#xD800;</a>", "bad character reference '&#xD800;'"},
        {"<a>&#x110000;</a>", "bad character reference '&#x110000;'"},
        {"<a>&#99999999;</a>", "bad character reference '&#99999999;'"},
        {"<a>&#x;</a>", "bad character reference '&#x;'"},
        {"<a>&amp</a>", "unterminated reference"},
        {"<a>", "unterminated element <a>"},
        {"<a><b></a>", "</a> does not close <b>"},
        {"<a></a", "expected '>'"},
        {"<a", "unterminated start tag"},
        {"<a b>", "expected '='"},
        {"<a b=1/>", "expected a quoted value"},
        {"<a b='1'c='2'/>", "expected '>'"},
        {"<a b='1/>", "unterminated attribute value"},
        {"<a b='<'/>", "'<' in an attribute value"},
        {"<a b='1' b='2'/>", "duplicate attribute 'b'"},
        {"<1/>", "expected an element name"},
        {"<a><!-- c</a>", "unterminated comment"},
        {"<a><![CDATA[x</a>", "unterminated CDATA section"},
        {"<a><?p x</a>", "unterminated processing instruction"},
        {"<a><?xml version='1.0'?></a>", "XML declaration not at the start"},
        {"<?xml version='1.0'", "unterminated XML declaration"},
        {"<a/><b/>", "more than one root element"},
        {"x<a/>", "text outside the root element"},
        {"<a/>x", "text outside the root element"},
        {"<![CDATA[x]]>", "text outside the root element"},
        {"</a>", "end tag without start tag"},
    };
    // clang-format on
    for (const FailureCase& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(failureOf(c.text), c.failure);
    }
}

TEST(XMLReader, AFailureNamesItsLineAndOffset) {
    const String text("<a>\n  <b></c>\n</a>");
    Error error;
    EXPECT_FALSE(XML::parse(text, kIgnoreAll, &error));
    ASSERT_TRUE(error.getError());
    EXPECT_EQ(error.getError()->getLine(), 2);
    // Lines count from 1, and the offset counts from 0 within the line: in "  <b></c>" the '<' of
    // the wrong end tag is at 5. From the start of the text it would be 9.
    EXPECT_EQ(error.getError()->getOffset(), 5);
    EXPECT_EQ(error.getError()->getSource(), text);
    EXPECT_EQ(error.getText().toUTF8(), "Syntax error </c> does not close <b>");
}

TEST(XMLReader, BoundsRefuseDeepLongAndCrowdedTexts) {
    const int depth = XMLParser::kMaxDepth;
    EXPECT_EQ(failureOf(repeat("<a>", depth) + repeat("</a>", depth)), "parsed");
    EXPECT_EQ(failureOf(repeat("<a>", depth + 1) + repeat("</a>", depth + 1)), "nesting too deep");
    // None of these elements is closed, so the depth has to be checked while tags are being
    // opened; otherwise the report would be an unterminated element.
    EXPECT_EQ(failureOf(repeat("<a>", 100000)), "nesting too deep");

    std::string crowded = "<a";
    // The loop includes the bound and so writes one attribute too many. Each name is different, or
    // the duplicate check could answer first.
    for (int i = 0; i <= XMLParser::kMaxAttributes; ++i)
        crowded += " x" + std::to_string(i) + "=''";
    EXPECT_EQ(failureOf(crowded + "/>"), "too many attributes");

    // The two tags take 7 characters, which makes the text exactly kMaxLength long, the last
    // length accepted.
    const std::string longest = "<a>" + std::string(XMLParser::kMaxLength - 7, 'x') + "</a>";
    EXPECT_EQ(failureOf(longest), "parsed");
    Error tooLong;
    EXPECT_FALSE(XML::parse(String(XMLParser::kMaxLength + 1, u'x'), kIgnoreAll, &tooLong));
    EXPECT_EQ(tooLong.getText().toUTF8(), "Syntax error text too long");
    // A text that is too long carries no line, offset or source, so getError may be null after a
    // failure and has to be tested before use.
    EXPECT_EQ(tooLong.getError(), nullptr);
}

// A cut after the declaration leaves a document without element: an empty text node.
TEST(XMLReader, EveryTruncationOfADocumentFailsOrHoldsNoElement) {
    const std::string document = "<?xml version=\"1.0\"?><invoke name=\"f&amp;g\" "
                                 "returntype=\"xml\"><arguments><!-- x --><string><![CDATA[a]]>"
                                 "&#x41;</string><number>1</number></arguments></invoke>";
    ASSERT_EQ(failureOf(document), "parsed");
    // The cut starts at 1 because the empty text is accepted, and stops one short of the full
    // document, which was shown to parse just above.
    for (std::size_t cut = 1; cut < document.size(); ++cut) {
        SCOPED_TRACE(cut);
        const std::string failure = failureOf(document.substr(0, cut));
        EXPECT_NE(failure, "parsed");
        EXPECT_FALSE(failure.empty());
        if (failure == "text") {
            // The first '>' ends the 21-character declaration, so 21 is the one cut that may give
            // a text node.
            EXPECT_EQ(cut, document.find('>') + 1);
        }
    }
}

struct EscapeCase {
    const char* text;
    const char* content;
    const char* attribute;
};

// Content escapes '>' only after "]]", where it would read as the end of a CDATA section;
// attributes escape it everywhere. A raw quote would end the attribute value early and turn the
// rest into a second attribute. Tab, LF and CR become references in attributes because the reader
// turns raw ones into spaces. The apostrophe can stay, as values are written in double quotes.
TEST(XMLWriter, TextAndAttributeValuesAreEscapedForTheirPlace) {
    // clang-format off
    const EscapeCase kCases[] = {
        {"plain", "plain", "plain"},
        {"a&b<c>d", "a&amp;b&lt;c>d", "a&amp;b&lt;c&gt;d"},
        {"x]]>y]>z", "x]]&gt;y]>z", "x]]&gt;y]&gt;z"},
        {"\" returntype=\"js", "\" returntype=\"js", "&quot; returntype=&quot;js"},
        {"tab\tline\ncr\r", "tab\tline\ncr\r", "tab&#9;line&#10;cr&#13;"},
        {"'", "'", "'"},
    };
    // clang-format on
    for (const EscapeCase& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(XMLNode::escapeText(c.text).toUTF8(), c.content);
        EXPECT_EQ(XMLNode::escapeAttribute(c.text).toUTF8(), c.attribute);
        // What the writer escapes, the reader gives back unchanged.
        const String element = String("<a v=\"") + XMLNode::escapeAttribute(c.text) +
                               String("\">") + XMLNode::escapeText(c.text) + String("</a>");
        std::unique_ptr<XMLNode> node = XML::parse(element, 0, nullptr);
        ASSERT_TRUE(node);
        EXPECT_EQ(node->getAttribute("v").toUTF8(), c.text);
        // The CR in this text comes back unchanged from the attribute, where it was written as a
        // reference, but not from the content, where it was written raw. The std::string makes the
        // comparison one of characters and not of addresses.
        const std::string content =
            std::string(c.text) == "tab\tline\ncr\r" ? "tab\tline\ncr\n" : c.text;
        EXPECT_EQ(node->getChild(0)->getText().toUTF8(), content); // CR reads as LF
    }
}

TEST(XMLValue, IsOfClassXMLAndWritesItsTree) {
    auto* xml = new XML(XML::parse("<a x='1'><b>t</b></a>", kIgnoreAll, nullptr));
    const QvCore::Variant value(static_cast<QvCore::LiveObject*>(xml));
    xml->release(); // the value holds it
    EXPECT_EQ(value.getClassName(), String("XML"));
    EXPECT_EQ(value.toString().toUTF8(), "<a x=\"1\"><b>t</b></a>");
    // The plain pointer is still good here because value, which holds the remaining reference,
    // lives to the end of the test.
    EXPECT_EQ(xml->getNode().getName(), String("a"));
}

} // namespace
