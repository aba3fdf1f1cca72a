// ZimoPlayerMessage.cpp: the messages of the movie player: making them, their request text,
// their readable form and the reading of their XML.
#include "elements/ZimoPlayerMessage.h"

#include "elements/ZimoPlayerXml.h"
#include "model/RuntimeError.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/XML.h"

namespace Trelis {

namespace {

constexpr std::uint32_t kReplyOptions = QvCore::XML::kIgnoreComments |
                                        QvCore::XML::kIgnoreProcessingInstructions |
                                        QvCore::XML::kIgnoreWhitespace;

[[noreturn]] void failParsing(const char* part) {
    throw RuntimeError(QvCore::kErrSyntax, QvCore::String(part));
}

QvCore::String quoted(const QvCore::String& text) {
    QvCore::String out("\"");
    for (int i = 0; i < text.length(); ++i) {
        if (text[i] == u'"') out += u'\\';
        out += text[i];
    }
    out += u'"';
    return out;
}

QvCore::String describeValue(const QvCore::Variant& value, int depth) {
    if (depth > kMaxPlayerValueDepth) throw RuntimeError(QvCore::kErrBadArgument, value);
    switch (value.getType()) {
    case QvCore::Variant::kUndefined:
    case QvCore::Variant::kNull:
    case QvCore::Variant::kBoolean:
    case QvCore::Variant::kNumber:
    case QvCore::Variant::kArray: return value.toString();
    case QvCore::Variant::kString: return quoted(value.getString());
    case QvCore::Variant::kLiveObject:
    case QvCore::Variant::kScriptObject: {
        QvCore::String out("{");
        forEachPlayerObjectMember(
            value, [&](const QvCore::String& name, const QvCore::Variant& member) {
                if (out.length() > 1) out += QvCore::String(", ");
                out += name + QvCore::String(": ") + describeValue(member, depth + 1);
            });
        out += u'}';
        return out;
    }
    default: throw RuntimeError(QvCore::kErrBadArgument, value);
    }
}

} // namespace

// ---- Making ----

ZimoPlayerMessage ZimoPlayerMessage::invocation(const QvCore::String& name,
                                                const QvCore::Array& args) {
    ZimoPlayerMessage message;
    message.mIsInvoke = true;
    message.mName = name;
    message.mArgs = args;
    return message;
}

ZimoPlayerMessage ZimoPlayerMessage::ofValue(const QvCore::Variant& value) {
    ZimoPlayerMessage message;
    message.mValue = value;
    return message;
}

ZimoPlayerMessage ZimoPlayerMessage::fromXml(const QvCore::String& xml, Kind kind) {
    ZimoPlayerMessage message;
    message.mFromXml = true;
    message.mXml = xml;
    message.mIsInvoke = kind == Kind::Invocation && !xml.isEmpty();
    message.mNeedsParse = !xml.isEmpty();
    return message;
}

// ---- Contents ----

void ZimoPlayerMessage::parseIfNeeded() {
    if (mNeedsParse) parsePlayerXml(*this);
}

const QvCore::String& ZimoPlayerMessage::getName() {
    parseIfNeeded();
    return mName;
}

const QvCore::Array& ZimoPlayerMessage::getArguments() {
    parseIfNeeded();
    return mArgs;
}

const QvCore::Variant& ZimoPlayerMessage::getValue() {
    parseIfNeeded();
    return mValue;
}

const QvCore::String& ZimoPlayerMessage::getReturnType() {
    parseIfNeeded();
    return mReturnType;
}

// ---- Text forms ----

QvCore::String ZimoPlayerMessage::toXml() const {
    if (mFromXml) return mXml;
    QvCore::String out;
    if (!mIsInvoke) {
        writePlayerXmlValue(out, mValue);
        return out;
    }
    out = QvCore::String("<invoke name=\"") + QvCore::XMLNode::escapeAttribute(mName) +
          QvCore::String("\" returntype=\"xml\">");
    if (!mArgs.isEmpty()) {
        out += QvCore::String("<arguments>");
        for (const QvCore::Variant& argument : mArgs)
            writePlayerXmlValue(out, argument);
        out += QvCore::String("</arguments>");
    }
    out += QvCore::String("</invoke>");
    return out;
}

QvCore::String ZimoPlayerMessage::describe() {
    parseIfNeeded();
    if (!mIsInvoke) return describeValue(mValue, 0);
    QvCore::String out;
    out.print("%ls (", mName.wstr());
    for (int i = 0; i < mArgs.length(); ++i) {
        if (i > 0) out += QvCore::String(", ");
        out += describeValue(mArgs[i], 0);
    }
    out += u')';
    return out;
}

// ---- Reading ----

void parsePlayerXml(ZimoPlayerMessage& message) {
    QvCore::Error failure;
    std::unique_ptr<QvCore::XMLNode> root =
        QvCore::XML::parse(message.mXml, kReplyOptions, &failure);
    if (!root && !failure.isEmpty()) throw RuntimeError(failure);
    if (!root || !root->isElement()) failParsing("XML string");
    PlayerXmlReader reader;
    if (!message.mIsInvoke) {
        message.mValue = reader.readPlayerXmlValue(*root);
    } else {
        if (root->getName() != "invoke") failParsing("invoke");
        message.mName = root->getAttribute("name");
        if (message.mName.isEmpty()) failParsing("function name");
        message.mReturnType = root->getAttribute("returntype");
        if (message.mReturnType.isEmpty()) message.mReturnType = "xml";
        // The request form leaves the arguments element out when there are none.
        if (const QvCore::XMLNode* arguments = root->getChild(0)) {
            if (!arguments->isElement() || arguments->getName() != "arguments")
                failParsing("arguments");
            message.mArgs.clear();
            for (int i = 0; i < arguments->getChildCount(); ++i)
                message.mArgs.append(reader.readPlayerXmlValue(*arguments->getChild(i)));
        }
    }
    message.mNeedsParse = false;
}

} // namespace Trelis
