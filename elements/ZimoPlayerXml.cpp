// ZimoPlayerXml.cpp: script values into the player's XML (numbers, strings, arrays, objects) and
// parsed replies back into values.
#include "elements/ZimoPlayerXml.h"

#include "model/ErrorCodes.h"
#include "model/RuntimeError.h"
#include "qvcore/Array.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/LiveArray.h"
#include "qvcore/LiveObject.h"
#include "qvcore/ScriptObject.h"
#include "qvcore/XMLNode.h"

#include <climits>
#include <cmath>
#include <vector>

namespace Trelis {

namespace {

// Turns script values into the player's XML and parsed replies back into values. Writing starts at
// writePlayerXmlValue: the writer picks a form by type, and arrays and objects call write again
// for their members, one level deeper, all appending to one string. Reading mirrors this:
// readPlayerXmlValue goes by the tag, and containers read their children through
// readPlayerXmlProperty, which calls it again. Failures leave as RuntimeError, so a failed write
// can leave partial text in the caller's string.
constexpr std::uint32_t kEnumerationMask = 0x60ff0000;

// ---- Writing ----

// " name="..."" after a tag, or nothing.
QvCore::String nameAttribute(const QvCore::String* name) {
    // Only a null pointer drops the attribute; an empty name is still written, with an empty
    // value.
    if (!name) return QvCore::String();
    return QvCore::String(" name=\"") + QvCore::XMLNode::escapeAttribute(*name) +
           QvCore::String("\"");
}

// Integers in full (within int32 as %d, beyond it without fraction), other finite numbers with
// six decimals; NaN and the infinities as scripts write them, so that a reply reads them back.
QvCore::String numberText(double number) {
    QvCore::String text;
    // NaN and the infinities must go first: NaN differs from its own trunc and would take the
    // decimal branch, while an infinity equals its trunc and would reach the last line.
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    if (number != std::trunc(number)) return text.print("%f", number);
    // The range test has to precede the cast, because converting a double outside int's range is
    // undefined. So 7 is written as 7 through the cast, 3000000000 by the line below, and 2.5 has
    // already left as 2.500000.
    if (number >= INT_MIN && number <= INT_MAX) return text.print("%d", static_cast<int>(number));
    return text.print("%.0f", number);
}

// Lives for one writePlayerXmlValue call and appends to the caller's string, which it does not
// own. Containers append their opening tag, then each member, then the closing tag, so the order
// of the appends is the document's structure.
class PlayerXmlWriter {
public:
    explicit PlayerXmlWriter(QvCore::String& out) : mOut(out) {}

    void write(const QvCore::Variant& value, const QvCore::String* name, int depth) {
        // Tested on entry to each value, nested ones included, which is what ends the recursion
        // for an array that holds itself: depths 0 to 64 pass and 65 throws. The length compared
        // is that of all the text in the string so far.
        if (depth > kMaxPlayerValueDepth || mOut.length() > kMaxPlayerRequestLength)
            throw RuntimeError(QvCore::kErrBadArgument, value);
        const QvCore::String attribute = nameAttribute(name);
        switch (value.getType()) {
        case QvCore::Variant::kUndefined: writeEmpty("undefined", attribute); return;
        case QvCore::Variant::kNull: writeEmpty("null", attribute); return;
        case QvCore::Variant::kBoolean:
            writeEmpty(value.getBoolean() ? "true" : "false", attribute);
            return;
        case QvCore::Variant::kNumber:
            mOut += QvCore::String("<number") + attribute + QvCore::String(">") +
                    numberText(value.getDouble()) + QvCore::String("</number>");
            return;
        case QvCore::Variant::kString: writeString(value.getString(), attribute); return;
        case QvCore::Variant::kArray: writeArray(*value.getArray(), attribute, depth); return;
        case QvCore::Variant::kLiveObject: writeLiveObject(value, attribute, depth); return;
        case QvCore::Variant::kScriptObject:
            // Functions are script objects too, so they are refused here before writeObject would
            // list their members.
            if (value.getScriptObject()->isCallable())
                throw RuntimeError(QvCore::kErrBadArgument, value);
            writeObject(value, attribute, depth);
            return;
        default: throw RuntimeError(QvCore::kErrBadArgument, value);
        }
    }

private:
    void writeEmpty(const char* tag, const QvCore::String& attribute) {
        mOut += QvCore::String("<") + QvCore::String(tag) + attribute + QvCore::String("/>");
    }

    void writeString(const QvCore::String& text, const QvCore::String& attribute) {
        mOut += QvCore::String("<string");
        mOut += attribute;
        mOut += u'>';
        mOut += QvCore::XMLNode::escapeText(text); // appended, not joined: texts can be long
        mOut += QvCore::String("</string>");
    }

    void writeLiveObject(const QvCore::Variant& value, const QvCore::String& attribute, int depth) {
        QvCore::LiveObject* object = value.getLiveObject();
        // An XML object travels as a string of its own text. This test comes first so that its
        // members are not enumerated.
        if (object->getClassName() == "XML") {
            writeString(object->toString(), attribute);
            return;
        }
        // getAs answers an untyped pointer, so the id and the type in the cast belong together.
        // Null means the object is no array, and it is written member by member.
        if (auto* items = static_cast<QvCore::Array*>(object->getAs(QvCore::LiveArray::kArrayID)))
            writeArray(*items, attribute, depth);
        else
            writeObject(value, attribute, depth);
    }

    void writeArray(const QvCore::Array& items, const QvCore::String& attribute, int depth) {
        mOut += QvCore::String("<array") + attribute + QvCore::String(">");
        for (int i = 0; i < items.length(); ++i) {
            QvCore::String open;
            // The id is the position, counted from 0, and each slot is written, so the reader can
            // rebuild the order from the ids alone.
            mOut += open.print("<property id=\"%d\">", i);
            write(items[i], nullptr, depth + 1);
            mOut += QvCore::String("</property>");
        }
        mOut += QvCore::String("</array>");
    }

    void writeObject(const QvCore::Variant& object, const QvCore::String& attribute, int depth) {
        mOut += QvCore::String("<object") + attribute + QvCore::String(">");
        forEachPlayerObjectMember(
            object, [&](const QvCore::String& name, const QvCore::Variant& member) {
                // Member names are free text and need escaping, unlike the numeric ids of arrays.
                mOut += QvCore::String("<property id=\"") + QvCore::XMLNode::escapeAttribute(name) +
                        QvCore::String("\">");
                write(member, nullptr, depth + 1);
                mOut += QvCore::String("</property>");
            });
        mOut += QvCore::String("</object>");
    }

    QvCore::String& mOut;
};

// ---- Reading ----

[[noreturn]] void failReading(const char* part) {
    // The part's name becomes the error's argument, so the script can see which piece of the reply
    // was wrong.
    throw RuntimeError(QvCore::kErrSyntax, QvCore::String(part));
}

// The text of the node's first child, empty when it has none.
QvCore::String firstChildText(const QvCore::XMLNode& node) {
    // Further children are ignored. An element without children gives an empty string rather than
    // an error.
    const QvCore::XMLNode* child = node.getChild(0);
    return child ? child->getText() : QvCore::String();
}

} // namespace

void writePlayerXmlValue(QvCore::String& out, const QvCore::Variant& value,
                         const QvCore::String* name) {
    // Depth starts at 0 here, and this is the one call that can pass a name; the containers pass
    // null.
    PlayerXmlWriter(out).write(value, name, 0);
}

void forEachPlayerObjectMember(
    const QvCore::Variant& object,
    const std::function<void(const QvCore::String& name, const QvCore::Variant& value)>& visit) {
    if (QvCore::ScriptObject* script = object.getScriptObject()) {
        // The names are collected before the first visit, so the loop runs over a fixed list
        // whatever visit does. Values are read one at a time just before their visit, so when a
        // read fails the earlier members have already been visited.
        std::vector<QvCore::String> names;
        script->enumerate(names);
        for (const QvCore::String& name : names) {
            QvCore::Variant member;
            QvCore::Error error;
            if (script->get(name, member, &error) != 0) throw RuntimeError(error);
            visit(name, member);
        }
        return;
    }
    QvCore::LiveObject* live = object.getLiveObject();
    if (!live) throw RuntimeError(kErrNoPlatformObject);
    std::vector<std::uint32_t> ids;
    live->enumerate(ids, kEnumerationMask);
    for (std::uint32_t id : ids) {
        QvCore::String name;
        // A member whose name lookup fails is passed over, whereas a failed read of its value
        // below ends the whole enumeration.
        if (live->getNameForID(id, name, kEnumerationMask) != 0) continue;
        QvCore::Variant member;
        QvCore::Error error;
        if (live->get(id, member, &error) != 0) throw RuntimeError(error);
        visit(name, member);
    }
}

// ---- PlayerXmlReader ----

QvCore::Variant PlayerXmlReader::readPlayerXmlValue(const QvCore::XMLNode& node) {
    if (!node.isElement()) failReading("element node");
    const QvCore::String& tag = node.getName();
    if (tag == "undefined") return QvCore::Variant();
    if (tag == "null") return QvCore::Variant::null();
    if (tag == "true") return QvCore::Variant(true);
    if (tag == "false") return QvCore::Variant(false);
    if (tag == "string") return QvCore::Variant(firstChildText(node));
    // The text goes through the script's own string-to-number conversion, which also understands
    // the NaN and Infinity that numberText writes.
    if (tag == "number") return QvCore::Variant(QvCore::Variant(firstChildText(node)).toNumber());
    if (tag == "array") return readArray(node);
    if (tag == "object") return readObject(node);
    // These two tags are recognised but refused with a code of their own, so they can be told
    // apart from an unknown tag.
    if (tag == "date" || tag == "class") throw RuntimeError(kErrNotProvided);
    failReading("data type");
}

void PlayerXmlReader::readPlayerXmlProperty(const QvCore::XMLNode& node, QvCore::String& id,
                                            QvCore::Variant& value) {
    if (!node.isElement() || node.getName() != "property") failReading("property node");
    // The id is stored before it is checked, so after a throw the caller's id may have changed
    // while value has not. Children after the first are ignored.
    id = node.getAttribute("id");
    const QvCore::XMLNode* first = node.getChild(0);
    if (id.isEmpty() || !first) failReading("property node");
    value = readPlayerXmlValue(*first);
}

QvCore::Variant PlayerXmlReader::readArray(const QvCore::XMLNode& node) {
    QvCore::Array items;
    for (int i = 0; i < node.getChildCount(); ++i) {
        QvCore::String id;
        QvCore::Variant value;
        readPlayerXmlProperty(*node.getChild(i), id, value);
        // The id decides the position, not the order of the children: ids 2 and then 0 give an
        // array of length 3 with a hole at 1. readIndex throws before set can grow the array.
        items.set(readIndex(id, items.length()), value);
    }
    return QvCore::Variant(std::move(items));
}

QvCore::Variant PlayerXmlReader::readObject(const QvCore::XMLNode& node) {
    auto* object = new QvCore::NativeObject();
    QvCore::Variant result(static_cast<QvCore::ScriptObject*>(object));
    // From here the result alone keeps the object alive, so a throw in the loop below frees it,
    // and the raw pointer stays usable as long as result exists.
    object->release(); // the result holds it
    for (int i = 0; i < node.getChildCount(); ++i) {
        QvCore::String id;
        QvCore::Variant value;
        readPlayerXmlProperty(*node.getChild(i), id, value);
        object->put(id, value, nullptr);
    }
    return result;
}

// The index an id names in an array of length items; growing it counts against the budget.
int PlayerXmlReader::readIndex(const QvCore::String& id, int length) {
    const double number = QvCore::Variant(id).toNumber();
    // Written as a negated range so that NaN, for which both comparisons are false, fails as well.
    // An id of 1.5 fails the trunc test. After this line the cast to int is exact.
    if (!(number >= 0 && number < kMaxArraySlots) || number != std::trunc(number))
        failReading("property node");
    const int index = static_cast<int>(number);
    if (index >= length) {
        // Only growth is charged: index 9 in an array of length 3 adds 9 + 1 - 3 = 7, while an
        // index below the length, such as a repeated id, adds nothing. The sum runs over all
        // arrays this reader makes, nested ones too, and is never lowered. It cannot overflow,
        // since both parts stay within a million.
        mSlots += index + 1 - length;
        if (mSlots > kMaxArraySlots) failReading("property node");
    }
    return index;
}

} // namespace Trelis
