// ZimoPlayerXml.h: the movie player's XML value format: script values written as XML, and the
// values of a parsed XML reply read back.
#pragma once

#include "qvcore/Forward.h"
#include "qvcore/String.h"
#include "qvcore/Variant.h"

#include <functional>

namespace QvCore {
class XMLNode;
}

namespace Trelis {

// Bounds of what is written: arrays and objects may hold themselves, and a live object's members
// reach its whole tree, so nesting and the request's length are limited.
constexpr int kMaxPlayerValueDepth = 64;
constexpr int kMaxPlayerRequestLength = 1 << 24; // code units

// Appends the XML text of the value to out, with the attribute name="..." when a name is given
// (nested values never have one). Throws RuntimeError 19 with the value for a value without XML
// form (a point, rectangle, file or function; nested deeper than kMaxPlayerValueDepth; or
// making out longer than kMaxPlayerRequestLength), and the code of a member read that fails.
void writePlayerXmlValue(QvCore::String& out, const QvCore::Variant& value,
                         const QvCore::String* name = nullptr);

// Calls visit with each enumerable member of a live object (the runtime's names, mask
// 0x60ff0000) or a plain script object, in enumeration order. Members without a name are
// skipped; a failing read throws its code, and a value that is neither object throws -33.
void forEachPlayerObjectMember(
    const QvCore::Variant& object,
    const std::function<void(const QvCore::String& name, const QvCore::Variant& value)>& visit);

// Reads the values of one parsed reply. Failures throw RuntimeError 25 naming the part that is
// wrong ("element node", "data type", "property node") or -36 for dates and classes. Array
// indexes must be integers from 0, and the arrays one reader makes hold at most kMaxArraySlots
// items together (holes included), so that no reply can ask for a huge allocation. Recursion
// follows the tree, whose depth the XML reader bounds.
class PlayerXmlReader {
public:
    static constexpr int kMaxArraySlots = 1000000;

    QvCore::Variant readPlayerXmlValue(const QvCore::XMLNode& node);
    // A "property" element with an id and a value as its first child.
    void readPlayerXmlProperty(const QvCore::XMLNode& node, QvCore::String& id,
                               QvCore::Variant& value);

private:
    QvCore::Variant readArray(const QvCore::XMLNode& node);
    QvCore::Variant readObject(const QvCore::XMLNode& node);
    int readIndex(const QvCore::String& id, int length);

    int mSlots = 0;
};

} // namespace Trelis
