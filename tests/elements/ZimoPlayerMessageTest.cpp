// ZimoPlayerMessageTest.cpp: the player's messages: invocations read from XML, the request text
// read back, invocation texts that are not well made, and the readable form.
#include "elements/ZimoPlayerMessage.h"

#include "qvcore/ErrorCodes.h"
#include "qvcore/ScriptObject.h"
#include "support/RuntimeErrorCode.h"

#include <gtest/gtest.h>

#include <string>

namespace Trelis {
namespace {

using Kind = ZimoPlayerMessage::Kind;

// Takes messages from XML text to their parts and back, without an element or widget. fromXml
// accepts even malformed text; the failure comes as a RuntimeError when a part such as the name is
// first asked for. Messages built with invocation or ofValue go the other way, to toXml for the
// player and to describe for a reader.
struct InvocationCase {
    const char* xml;
    const char* name;
    const char* returnType;
    const char* arguments; // described
};

// A return type that is absent or empty reads as "xml", and an empty or absent arguments element
// gives no arguments. Line breaks and indentation around the arguments are not taken for values.
TEST(ZimoPlayerMessage, InvocationsAreReadWithNameReturnTypeAndArguments) {
    // clang-format off
    const InvocationCase kCases[] = {
        {"<invoke name=\"f\" returntype=\"js\"><arguments><number>1</number><string>a</string></arguments></invoke>", "f", "js", "1, \"a\""},
        {"<invoke name=\"g\"><arguments/></invoke>", "g", "xml", ""},
        {"<invoke name=\"h\" returntype=\"\"/>", "h", "xml", ""},
        {"<invoke name=\"a&amp;b\">\n  <arguments>\n    <array><property id=\"0\"><true/></property></array>\n  </arguments>\n</invoke>", "a&b", "xml", "true"},
    };
    // clang-format on
    for (const InvocationCase& c : kCases) {
        SCOPED_TRACE(c.xml);
        // Each argument is described on its own and joined with a comma, so the number and the
        // string of the first case give 1, "a". An array shows its items without brackets, which
        // is why the last case expects just true.
        ZimoPlayerMessage message =
            ZimoPlayerMessage::fromXml(QvCore::String::fromUTF8(c.xml), Kind::Invocation);
        EXPECT_TRUE(message.isInvoke());
        EXPECT_EQ(message.getName().toUTF8(), c.name);
        EXPECT_EQ(message.getReturnType().toUTF8(), c.returnType);
        std::string described;
        for (const QvCore::Variant& argument : message.getArguments())
            described += (described.empty() ? "" : ", ") +
                         ZimoPlayerMessage::ofValue(argument).describe().toUTF8();
        EXPECT_EQ(described, c.arguments);
        // Reading the parts leaves the text alone: the defaulted return type is not written in,
        // and the indentation of the last case survives.
        EXPECT_EQ(message.toXml().toUTF8(), c.xml); // the text it came from
    }
}

// The second name would end its attribute early if its quotes were not escaped, and the return
// type would then read back as js instead of xml.
TEST(ZimoPlayerMessage, ARequestReadsBackAsTheSameCall) {
    const QvCore::Array arguments{QvCore::Variant(1), QvCore::Variant("a&<b"),
                                  QvCore::Variant(QvCore::Array{QvCore::Variant(true)})};
    for (const char* name : {"f", "x\" returntype=\"js", "<&>"}) {
        SCOPED_TRACE(name);
        const ZimoPlayerMessage request = ZimoPlayerMessage::invocation(name, arguments);
        ZimoPlayerMessage read = ZimoPlayerMessage::fromXml(request.toXml(), Kind::Invocation);
        EXPECT_EQ(read.getName().toUTF8(), name);
        EXPECT_EQ(read.getReturnType().toUTF8(), "xml");
        EXPECT_EQ(read.describe().toUTF8(), std::string(name) + " (1, \"a&<b\", true)");
    }
    // A call without arguments is written with no arguments element, which has to read back as an
    // empty list and not as an error.
    ZimoPlayerMessage bare = ZimoPlayerMessage::fromXml(
        ZimoPlayerMessage::invocation("f", {}).toXml(), Kind::Invocation);
    EXPECT_EQ(bare.getName().toUTF8(), "f");
    EXPECT_TRUE(bare.getArguments().isEmpty());
}

// The part is compared with the whole message, prefix included.
struct BadInvocationCase {
    const char* xml;
    const char* part;
};

// The checks go from the outside in: the element's name, then the function name, then the
// arguments element, then each value in it. Text in place of the arguments element is reported as
// bad arguments.
TEST(ZimoPlayerMessage, BadInvocationsNameTheMissingPart) {
    // clang-format off
    const BadInvocationCase kCases[] = {
        {"<call name=\"f\"/>", "Syntax error invoke"},
        {"<invoke/>", "Syntax error function name"},
        {"<invoke name=\"\"/>", "Syntax error function name"},
        {"<invoke name=\"f\"><args/></invoke>", "Syntax error arguments"},
        {"<invoke name=\"f\">text</invoke>", "Syntax error arguments"},
        {"<invoke name=\"f\"><arguments><bad/></arguments></invoke>", "Syntax error data type"},
        {"no markup", "Syntax error XML string"},
        {"<invoke name=\"f\">", "Syntax error unterminated element <invoke>"},
    };
    // clang-format on
    for (const BadInvocationCase& c : kCases) {
        SCOPED_TRACE(c.xml);
        ZimoPlayerMessage message = ZimoPlayerMessage::fromXml(c.xml, Kind::Invocation);
        try {
            // The parsing failure surfaces here. If nothing is thrown, ADD_FAILURE records it and
            // the loop goes on with the next case.
            message.getName();
            ADD_FAILURE() << "read without failure";
        } catch (const RuntimeError& failure) {
            EXPECT_EQ(failure.getError(), QvCore::kErrSyntax);
            EXPECT_EQ(failure.getText().toUTF8(), c.part);
        }
    }
}

// Empty text is no syntax error, unlike "no markup" above: the message holds an undefined value,
// and asking for its name gives an empty string instead of throwing.
TEST(ZimoPlayerMessage, AnEmptyTextIsAnUndefinedValue) {
    ZimoPlayerMessage message = ZimoPlayerMessage::fromXml("", Kind::Invocation);
    EXPECT_FALSE(message.isInvoke());
    EXPECT_TRUE(message.getValue().isUndefined());
    EXPECT_TRUE(message.getName().isEmpty());
    EXPECT_EQ(ZimoPlayerMessage::ofValue(QvCore::Variant(2.5)).toXml().toUTF8(),
              "<number>2.500000</number>");
}

TEST(ZimoPlayerMessage, TheReadableFormShowsScriptText) {
    auto* object = new QvCore::NativeObject();
    object->put("a", QvCore::Variant(1), nullptr);
    object->put("b", QvCore::Variant("q\"q"), nullptr);
    const QvCore::Variant objectValue(static_cast<QvCore::ScriptObject*>(object));
    // The value made before holds its own reference, so the creator's can go; the object stays
    // alive until the values are gone.
    object->release();
    const QvCore::Array arguments{
        QvCore::Variant(1.5),
        QvCore::Variant("say \"hi\""),
        QvCore::Variant::null(),
        QvCore::Variant(),
        QvCore::Variant(QvCore::Array{QvCore::Variant(1), QvCore::Variant(2)}),
        objectValue};
    // Strings are quoted with inner quotes escaped, undefined and null are spelled out, and the
    // array of 1 and 2 appears as 1,2 without brackets, so it blends into the argument list. This
    // form is for reading, not for parsing back.
    EXPECT_EQ(ZimoPlayerMessage::invocation("f", arguments).describe().toUTF8(),
              "f (1.5, \"say \\\"hi\\\"\", null, undefined, 1,2, {a: 1, b: \"q\\\"q\"})");
    EXPECT_EQ(ZimoPlayerMessage::invocation("g", {}).describe().toUTF8(), "g ()");
    EXPECT_EQ(ZimoPlayerMessage::ofValue(QvCore::Variant(true)).describe().toUTF8(), "true");
    // A point has no readable form, so describing it throws instead of giving a placeholder text.
    EXPECT_EQ(codeOf([] {
                  ZimoPlayerMessage::ofValue(QvCore::Variant(QvCore::Point{1, 2})).describe();
              }),
              QvCore::kErrBadArgument);
}

} // namespace
} // namespace Trelis
