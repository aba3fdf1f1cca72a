// XMLNode.cpp: access to an XML tree, its building by the parser, and its text form.
#include "qvcore/XMLNode.h"

#include <algorithm>

namespace QvCore {

namespace {

// Turns a node tree back into XML text and carries out the building steps the parser asks for.
// Attributes and children are appended in reading order, and the text form walks them in that same
// order, each element calling itself for its children and adding to one shared output string. Text
// and attribute values pass through a common replacement loop that is handed a different choice of
// references for each. Names, comments and instruction contents are written as they stand.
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

// The text with the units that referenceFor names replaced by those references; runs without
// one are copied whole, as most text has nothing to escape.
String escaped(const String& text, const char* (*referenceFor)(const String& text, int index)) {
    String out;
    int runStart = 0;
    const std::u16string& units = text.u16();
    const int length = text.length();
    for (int i = 0; i < length; ++i) {
        // Skips the indirect call for most units: '>' is the highest unit that either caller
        // replaces. A caller that wants to escape a higher unit must raise this bound too, or its
        // function is never asked.
        if (units[static_cast<std::size_t>(i)] > u'>') continue; // above every escaped unit
        const char* reference = referenceFor(text, i);
        if (!reference) continue;
        out += text.substr(runStart, i - runStart);
        out += String(reference);
        runStart = i + 1;
    }
    // A replacement sets runStart to at least 1, so 0 means nothing was replaced. For "a&b" the
    // loop leaves "a&amp;" with runStart 2, and the tail adds "b".
    if (runStart == 0) return text;
    out += text.substr(runStart);
    return out;
}

} // namespace

// ---- Access ----

String XMLNode::getAttribute(const String& name) const {
    for (const Attribute& attribute : mAttributes)
        if (attribute.name == name) return attribute.value;
    // An attribute that is present but empty gives the same answer; getAttributes() tells the two
    // apart.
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

// The reference stays valid while more children are added, since growing the vector moves the
// owning pointers and not the nodes. The parser relies on this for its list of open elements.
XMLNode& XMLNode::appendChild(std::unique_ptr<XMLNode> child) {
    mChildren.push_back(std::move(child));
    return *mChildren.back();
}

void XMLNode::dropWhitespaceBesideNodes() {
    // The count is taken before anything is removed, so a lone white-space text survives. Comments
    // and instructions kept in the tree count as other nodes.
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
    return escaped(text, [](const String& text, int i) -> const char* {
        switch (text[i]) {
        case u'&': return "&amp;";
        case u'<': return "&lt;";
        case u'>': return text[i - 1] == u']' && text[i - 2] == u']' ? "&gt;" : nullptr;
        default: return nullptr;
        }
    });
}

String XMLNode::escapeAttribute(const String& text) {
    return escaped(text, [](const String& text, int i) -> const char* {
        switch (text[i]) {
        case u'&': return "&amp;";
        case u'<': return "&lt;";
        case u'>': return "&gt;";
        case u'"': return "&quot;";
        case u'\t': return "&#9;";
        case u'\n': return "&#10;";
        case u'\r': return "&#13;";
        default: return nullptr;
        }
    });
}

} // namespace QvCore
