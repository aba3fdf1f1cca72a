// XMLNode.h: one node of a parsed XML tree (element, text, comment or processing instruction)
// and the text form of a tree, with the escaping of text and attribute values.
#pragma once

#include "qvcore/String.h"

#include <memory>
#include <vector>

namespace QvCore {

// A plain value tree: a node owns its children; the parser builds it and nothing changes it
// afterwards. Depth and size are bounded by the parser that made it (see XMLParser).
class XMLNode {
public:
    enum Kind : int { kElement, kText, kComment, kProcessingInstruction };
    struct Attribute {
        String name;
        String value;
    };

    // name: an element's tag or a processing instruction's target; text: the text, the comment
    // or the instruction's content.
    XMLNode(Kind kind, String name, String text)
        : mKind(kind), mName(std::move(name)), mText(std::move(text)) {}
    XMLNode(const XMLNode&) = delete; // a node belongs to one tree
    XMLNode& operator=(const XMLNode&) = delete;

    Kind getKind() const { return mKind; }
    bool isElement() const { return mKind == kElement; }
    // An element's tag (with its prefix) or an instruction's target; empty for the others.
    const String& getName() const { return mName; }
    // The text of a text, comment or instruction node; empty for an element.
    const String& getText() const { return mText; }

    // The value of the element's attribute, empty when it has none of that name.
    String getAttribute(const String& name) const;
    const std::vector<Attribute>& getAttributes() const { return mAttributes; }
    int getChildCount() const { return static_cast<int>(mChildren.size()); }
    // The child at index, null outside the children.
    const XMLNode* getChild(int index) const;

    // ---- Building (by the parser) ----
    void addAttribute(String name, String value);
    XMLNode& appendChild(std::unique_ptr<XMLNode> child);
    // Drops the text children of only white space when the element has other children.
    void dropWhitespaceBesideNodes();

    // ---- Text form ----
    // The node as XML text, without added white space: "<a x=\"1\"><b/>text</a>".
    String toXMLString() const;
    // Text content: '&' and '<' become references, and '>' only where it would close "]]>".
    static String escapeText(const String& text);
    // An attribute value in double quotes: also '>' and '"', and TAB, LF and CR as character
    // references, so that the reader's normalisation gives the same value back.
    static String escapeAttribute(const String& text);

private:
    void appendXMLString(String& out) const;

    Kind mKind;
    String mName;
    String mText;
    std::vector<Attribute> mAttributes;
    std::vector<std::unique_ptr<XMLNode>> mChildren;
};

} // namespace QvCore
