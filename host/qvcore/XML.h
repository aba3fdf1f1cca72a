// XML.h: the runtime's XML values: the script class "XML" over a parsed tree, and the parse of
// XML text.
#pragma once

#include "qvcore/LiveObject.h"
#include "qvcore/XMLNode.h"

#include <cstdint>
#include <memory>

namespace QvCore {

// A live object of class "XML" that owns one node tree; created with one reference held by its
// creator. Its text form is the tree's XML text.
class XML : public LiveObject {
public:
    // What a parse leaves out of the tree.
    enum ParseOption : std::uint32_t {
        kIgnoreComments = 0x1,
        kIgnoreProcessingInstructions = 0x2,
        // Text of only white space that stands beside other nodes under the same parent; the
        // only child of an element is kept, so "<s> </s>" still holds its space.
        kIgnoreWhitespace = 0x4,
    };

    // The single node of the text: its root element (comments, instructions and white space
    // around it are left out), or a text node when the text holds no element. Null when the
    // text is not well-formed or exceeds the reader's bounds (see XMLParser), with 25, what is
    // wrong and where pushed onto error.
    static std::unique_ptr<XMLNode> parse(const String& text, std::uint32_t options, Error* error);

    explicit XML(std::unique_ptr<XMLNode> node);

    const XMLNode& getNode() const { return *mNode; }
    // The tree as XML text (XMLNode::toXMLString).
    String toString() const override;

private:
    std::unique_ptr<XMLNode> mNode;
};

} // namespace QvCore
