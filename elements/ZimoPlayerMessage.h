// ZimoPlayerMessage.h: one call of a function in the running movie, or one value, as the movie
// player exchanges them in XML.
#pragma once

#include "qvcore/Array.h"
#include "qvcore/String.h"
#include "qvcore/Variant.h"

namespace Trelis {

// A plain value, owned by the operation that makes it and living only as long as one call. A
// message made from XML text is parsed when its contents are first asked for.
class ZimoPlayerMessage {
public:
    enum class Kind { Value, Invocation };

    static ZimoPlayerMessage invocation(const QvCore::String& name, const QvCore::Array& args);
    static ZimoPlayerMessage ofValue(const QvCore::Variant& value);
    // An empty text is a value message that holds undefined.
    static ZimoPlayerMessage fromXml(const QvCore::String& xml, Kind kind);

    bool isInvoke() const { return mIsInvoke; }
    // Each parses the text first when the message came from XML; a malformed text throws
    // RuntimeError 25 naming what is wrong (see parsePlayerXml).
    const QvCore::String& getName();
    const QvCore::Array& getArguments();
    const QvCore::Variant& getValue();
    const QvCore::String& getReturnType();

    // The request text: the text a message came from, a value's XML, or an invocation's
    // "<invoke name="f" returntype="xml"><arguments>...</arguments></invoke>" (without the
    // arguments element when there are none). Throws as writePlayerXmlValue does.
    QvCore::String toXml() const;
    // A readable line: "f (1, "a")" or a value alone; objects as {name: value, ...}. Throws 19
    // for values without such a form.
    QvCore::String describe();

    // Fills the message from its text: the root element is the value, or for an invocation
    // "invoke" with a name, an optional return type ("xml" when empty) and, when it has
    // children, "arguments" first. Throws 25 with "XML string", "invoke", "function name" or
    // "arguments", or what the XML reader or the value reader reports.
    friend void parsePlayerXml(ZimoPlayerMessage& message);

private:
    ZimoPlayerMessage() = default;
    void parseIfNeeded();

    bool mIsInvoke = false;
    bool mFromXml = false;
    bool mNeedsParse = false;
    QvCore::String mName;
    QvCore::Array mArgs;
    QvCore::Variant mValue;
    QvCore::String mXml;
    QvCore::String mReturnType;
};

void parsePlayerXml(ZimoPlayerMessage& message);

} // namespace Trelis
