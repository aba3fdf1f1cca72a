// XMLNode.cpp: access to an XML tree, its building by the parser, and its text form.
#include "qvcore/XMLNode.h"

#include <algorithm>

namespace QvCore {

namespace {

bool isXMLSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool isWhitespaceText(const XMLNode& node) {
    if (node.getKind() != XMLNode::kText) return false;
    const String& text = node.getText();
    for (int i = 0; i < text.length(); ++i)
        if (!isXMLSpace(text[i])) return false;
    return true;
}

} // namespace

// ---- Access ----

String XMLNode::getAttribute(const String& name) const {
    for (const Attribute& attribute : mAttributes)
        if (attribute.name == name) return attribute.value;
    return String();
}

const XMLNode* XMLNode::getChild(int index) const {
    if (index < 0 || index >= getChildCount()) return nullptr;
    return mChildren[static_cast<std::size_t>(index)].get();
}

// ---- Building ----

void XMLNode::addAttribute(String name, String value) {
    mAttributes.push_back({std::move(name), std::move(value)});
}

XMLNode& XMLNode::appendChild(std::unique_ptr<XMLNode> child) {
    mChildren.push_back(std::move(child));
    return *mChildren.back();
}

void XMLNode::dropWhitespaceBesideNodes() {
    if (mChildren.size() < 2) return;
    mChildren.erase(std::remove_if(mChildren.begin(), mChildren.end(),
                                   [](const std::unique_ptr<XMLNode>& child) {
                                       return isWhitespaceText(*child);
                                   }),
                    mChildren.end());
}

// ---- Text form ----

String XMLNode::toXMLString() const {
    String out;
    appendXMLString(out);
    return out;
}

// Recursion is bounded by the depth of the tree, which the parser bounds.
void XMLNode::appendXMLString(String& out) const {
    switch (mKind) {
    case kText: out += escapeText(mText); return;
    case kComment: out += String("<!--") + mText + String("-->"); return;
    case kProcessingInstruction:
        out += String("<?") + mName;
        if (!mText.isEmpty()) out += String(" ") + mText;
        out += String("?>");
        return;
    case kElement: break;
    }
    out += u'<';
    out += mName;
    for (const Attribute& attribute : mAttributes)
        out += String(" ") + attribute.name + String("=\"") + escapeAttribute(attribute.value) +
               String("\"");
    if (mChildren.empty()) {
        out += String("/>");
        return;
    }
    out += u'>';
    for (const std::unique_ptr<XMLNode>& child : mChildren)
        child->appendXMLString(out);
    out += String("</") + mName + String(">");
}

String XMLNode::escapeText(const String& text) {
    String out;
    for (int i = 0; i < text.length(); ++i) {
        const char16_t c = text[i];
        if (c == u'&')
            out += String("&amp;");
        else if (c == u'<')
            out += String("&lt;");
        else if (c == u'>' && i >= 2 && text[i - 1] == u']' && text[i - 2] == u']')
            out += String("&gt;"); // "]]>" may not stand in content
        else
            out += c;
    }
    return out;
}

String XMLNode::escapeAttribute(const String& text) {
    String out;
    for (int i = 0; i < text.length(); ++i) {
        switch (const char16_t c = text[i]) {
        case u'&': out += String("&amp;"); break;
        case u'<': out += String("&lt;"); break;
        case u'>': out += String("&gt;"); break;
        case u'"': out += String("&quot;"); break;
        case u'\t': out += String("&#9;"); break;
        case u'\n': out += String("&#10;"); break;
        case u'\r': out += String("&#13;"); break;
        default: out += c; break;
        }
    }
    return out;
}

} // namespace QvCore
