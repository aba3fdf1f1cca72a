// XML.cpp: the "XML" live object and the entry to the XML reader.
#include "qvcore/XML.h"

#include "qvcore/XMLParser.h"

#include <cassert>

namespace QvCore {

std::unique_ptr<XMLNode> XML::parse(const String& text, std::uint32_t options, Error* error) {
    return XMLParser::parse(text, options, error);
}

XML::XML(std::unique_ptr<XMLNode> node) : LiveObject("XML"), mNode(std::move(node)) {
    assert(mNode && "an XML value needs a node");
}

String XML::toString() const {
    return mNode->toXMLString();
}

} // namespace QvCore
