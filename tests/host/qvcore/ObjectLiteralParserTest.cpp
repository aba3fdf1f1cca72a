// ObjectLiteralParserTest.cpp: object-literal text into live objects: a table of good texts with
// the members they give, a table of bad texts with the position they report, and the bounds.
#include "qvcore/ObjectLiteralParser.h"

#include "qvcore/Array.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/FourCC.h"
#include "qvcore/LiveObject.h"
#include "qvcore/Variant.h"

#include <gtest/gtest.h>

#include <string>

using QvCore::Array;
using QvCore::Error;
using QvCore::LiveObject;
using QvCore::String;
using QvCore::Variant;

namespace {

// A target that logs the objects it is asked to make, refuses the class "Broken" and the member
// "locked", and makes children of its own kind so that their requests are logged too.
class RecordingObject : public LiveObject {
public:
    // The log is held by reference and handed on to each child, so a whole tree of objects writes
    // into one string in the order of the requests. That string must outlive every object made
    // here.
    RecordingObject(const String& className, std::string& log) : LiveObject(className), mLog(log) {}

    // The request is logged before the class is judged, so a refused "Broken" still leaves an
    // entry. An empty class name is logged as it came, which gives two spaces in "create  in
    // Window;", and only then becomes "Object" for the new child.
    int createLocal(LiveObject*& out, const String& className, std::uint32_t flags) override {
        mLog += "create " + className.toUTF8() + " in " + getClassName().toUTF8() + ";";
        if (className == "Broken") return QvCore::kErrBadArgument;
        // The tests hand 0x10000 to parse, and this checks that the same flags arrive here for
        // nested blocks too.
        EXPECT_EQ(flags, 0x10000u);
        out = new RecordingObject(className.isEmpty() ? String("Object") : className, mLog);
        return 0;
    }

    // The name "locked" resolves without an error, so the refusal comes later, from put, and a
    // test can tell a failed store from a failed lookup. Other names take the base class's path.
    int getIDForName(const String& name, std::uint32_t& id, std::uint32_t flags) override {
        if (name != "locked") return LiveObject::getIDForName(name, id, flags);
        id = kLockedID;
        return 0;
    }

    using LiveObject::put;
    // Reports through setError with the caller's error list, which may be null. The code comes
    // back either way.
    int put(std::uint32_t id, const Variant& value, Error* error) override {
        if (id == kLockedID) return setError(QvCore::kErrReadOnly, id, error);
        return LiveObject::put(id, value, error);
    }

private:
    static constexpr std::uint32_t kLockedID = QvCore::fourCC("lock");
    std::string& mLog;
};

// Declared ahead because the two overloads call each other: a value may hold an object, and an
// object's members hold values.
std::string dump(LiveObject& object);

// Renders a value as compact text that a table can compare. Strings get single quotes without
// escaping, so a string holding one quote shows as three quotes in a row. Objects show their class
// name before the braces, which makes the class chosen for a block visible.
std::string dump(const Variant& value) {
    switch (value.getType()) {
    case Variant::kString: return "'" + value.getString().toUTF8() + "'";
    case Variant::kLiveObject:
        return value.getLiveObject()->getClassName().toUTF8() + "{" + dump(*value.getLiveObject()) +
               "}";
    case Variant::kArray: {
        std::string out = "[";
        const Array& items = *value.getArray();
        for (int i = 0; i < items.length(); ++i)
            out += (i ? "," : "") + dump(items[i]);
        return out + "]";
    }
    // Numbers, true, false, null and undefined end here, so the expected texts also depend on
    // toString: 1e3 shows as 1000 and .25 as 0.25.
    default: return value.toString().toUTF8();
    }
}

// The dynamic members in creation order: "name:value,...".
std::string dump(LiveObject& object) {
    std::vector<std::uint32_t> ids;
    // Only dynamic members are asked for, so the output holds what the parse added and leaves out
    // what the object offers otherwise.
    object.enumerate(ids, QvCore::kEnumDynamic);
    std::string out;
    for (std::uint32_t id : ids) {
        String name;
        Variant value;
        object.getNameForID(id, name, 0);
        object.get(id, value);
        out += (out.empty() ? "" : ",") + name.toUTF8() + ":" + dump(value);
    }
    return out;
}

// Each test gets a fresh fixture. The text goes through parse into a RecordingObject, whose
// overrides write the creation requests to mLog, and dump then turns the resulting members into
// mMembers. mLog is not reset between parses, so a test that compares it should parse once.
class ObjectLiteralParserTest : public ::testing::Test {
protected:
    // Parses into a fresh target; answers the code, leaving the members in mMembers.
    int parse(const std::string& text, Error* error) {
        auto* target = new RecordingObject("Window", mLog);
        int code = target->parse(String::fromUTF8(text), error, 0x10000);
        // The members are read before release, since the target may be gone after it. They are
        // dumped after a failed parse as well.
        mMembers = dump(*target);
        target->release();
        return code;
    }

    std::string mLog;
    std::string mMembers;
};

TEST_F(ObjectLiteralParserTest, GoodTextsGiveTheirMembers) {
    struct Case {
        const char* text;
        const char* members;
    };
    const Case kCases[] = {
        {"{}", ""},
        {"{ text: 'Find', spacing: 25 }", "text:'Find',spacing:25"},
        {"dialog { text: 'Find', spacing: 25, btns: Group { orientation: 'row', "
         "ok: Button { text: 'OK' } } }",
         "text:'Find',spacing:25,btns:Group{orientation:'row',ok:Button{text:'OK'}}"},
        {R"({a: "d\"q", b: 'it\'s', c: 'x\n\t\\y', d: '\x41\u00e9\u{1F600}', e: "'", f: ''})",
         "a:'d\"q',b:'it's',c:'x\n\t\\y',d:'A\xC3\xA9\xF0\x9F\x98\x80',e:''',f:''"},
        {"{a: 'one\\\ntwo', b: '\\q'}", "a:'onetwo',b:'q'"},
        {"{a: -1.5, b: .25, c: 1e3, d: 0x1F, e: -0X10, f: +7, g: 2E-2, h: 0, i: 5.}",
         "a:-1.5,b:0.25,c:1000,d:31,e:-16,f:7,g:0.02,h:0,i:5"},
        {"{a: true, b: false, c: null, d: undefined}", "a:true,b:false,c:null,d:undefined"},
        {"{a: [], b: [1, 'two', [3], {x: 1}], c: [1, 2,],}",
         "a:[],b:[1,'two',[3],Object{x:1}],c:[1,2]"},
        {"// head\n{ /* c */ a: 1, // end\n b /* x */ : 2 /**/}", "a:1,b:2"},
        {"{'odd name': 1, \"x\": 2}", "odd name:1,x:2"},
        {"{margins: {left: 1, top: 2}}", "margins:Object{left:1,top:2}"},
        {"\xEF\xBB\xBF\r\n{\ta:1\r\n}\n", "a:1"},
        {"{a: 1, a: 2}", "a:2"},
        {"{items: [Button {text: 'x'}]}", "items:[Button{text:'x'}]"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        Error error;
        EXPECT_EQ(parse(c.text, &error), 0);
        EXPECT_EQ(mMembers, c.members);
        // A good parse must leave the error list as empty as it was, with no error object created
        // along the way.
        EXPECT_TRUE(error.isEmpty());
        EXPECT_EQ(error.getError(), nullptr);
    }
}

TEST_F(ObjectLiteralParserTest, BlocksAreMadeByTheObjectThatHoldsThem) {
    // The holder of a block is asked for it, not the root: Button and the nameless m go to Group,
    // plain goes to Window. Requests come in text order, with a block's inner requests before
    // those of its next sibling.
    ASSERT_EQ(parse("{ btns: Group { ok: Button { }, m: { } }, plain: { } }", nullptr), 0);
    EXPECT_EQ(mLog, "create Group in Window;create Button in Group;create  in Group;"
                    "create  in Window;");
}

TEST_F(ObjectLiteralParserTest, BadTextsReportCodeLineAndOffset) {
    struct Case {
        const char* text;
        int code;
        int line;
        int offset;
    };
    // Lines count from 1 and offsets from 0 within the line, with "\r\n" as one line end. A bad
    // number, escape or open comment is reported where it starts: "12px" at 5. A missing token is
    // reported where it was looked for: in "1.2.3" the number ends after 1.2, so the second dot at
    // 8 is the error. An unclosed string is reported where it breaks off, at the line end or the
    // end of the text.
    const Case kCases[] = {
        {"", QvCore::kErrSyntax, 1, 0},
        {"   ", QvCore::kErrSyntax, 1, 3},
        {"{", QvCore::kErrSyntax, 1, 1},
        {"{ a 1 }", QvCore::kErrSyntax, 1, 4},
        {"{ a: }", QvCore::kErrSyntax, 1, 5},
        {"{ a: 1 b: 2 }", QvCore::kErrSyntax, 1, 7},
        {"{ a: 'x }", QvCore::kErrSyntax, 1, 9},
        {"{ a: 'x\n' }", QvCore::kErrSyntax, 1, 7},
        {"{\n  a: 1,\n  b: foo\n}", QvCore::kErrSyntax, 3, 5},
        {"{\r\n\r\n  a }", QvCore::kErrSyntax, 3, 4},
        {"{ a: 12px }", QvCore::kErrSyntax, 1, 5},
        {"{ a: 0x }", QvCore::kErrSyntax, 1, 5},
        {"{ a: 1.2.3 }", QvCore::kErrSyntax, 1, 8},
        {"{ a: - }", QvCore::kErrSyntax, 1, 5},
        {"{ a: 1e }", QvCore::kErrSyntax, 1, 5},
        {"{ a: '\\u12' }", QvCore::kErrSyntax, 1, 6},
        {"{ a: '\\u{110000}' }", QvCore::kErrSyntax, 1, 6},
        {"{ a: [1, 2 }", QvCore::kErrSyntax, 1, 11},
        {"{ a: 1 } x", QvCore::kErrSyntax, 1, 9},
        {"{ /* open ", QvCore::kErrSyntax, 1, 2},
        {"{ 1: 2 }", QvCore::kErrSyntax, 1, 2},
        {"{ a: 1 }}", QvCore::kErrSyntax, 1, 8},
        {"[1, 2]", QvCore::kErrSyntax, 1, 0},
        {"{ a: Broken { } }", QvCore::kErrBadArgument, 1, 13},
        {"{ b: 1,\n locked: 1 }", QvCore::kErrReadOnly, 2, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        Error error;
        EXPECT_EQ(parse(c.text, &error), c.code);
        EXPECT_EQ(error.getCode(), c.code);
        // A fatal check, because the lines below go through this pointer. It ends the whole test,
        // so later rows are not tried.
        ASSERT_NE(error.getError(), nullptr);
        EXPECT_EQ(error.getError()->getLine(), c.line);
        EXPECT_EQ(error.getError()->getOffset(), c.offset);
        // The error keeps the complete text that was parsed, not just the failing line.
        EXPECT_EQ(error.getError()->getSource().toUTF8(), c.text);
        EXPECT_EQ(parse(c.text, nullptr), c.code); // without an error list, the same code
    }
}

TEST_F(ObjectLiteralParserTest, SyntaxErrorsSayWhatWasExpected) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The message is the general text for the code followed by the detail, so changing the wording
    // of either part breaks these rows.
    const Case kCases[] = {
        {"{ a 1 }", "Syntax error expected ':'"},
        {"{ a: foo }", "Syntax error unknown name 'foo'"},
        {"{ a: 1 /* never closed", "Syntax error unterminated comment"},
        {"{ a: 'x", "Syntax error unterminated string"},
        {"{ a: 1.5e+ }", "Syntax error bad number"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        Error error;
        EXPECT_EQ(parse(c.text, &error), QvCore::kErrSyntax);
        EXPECT_EQ(error.getText(), c.message);
    }
}

TEST_F(ObjectLiteralParserTest, NestingAndLengthAreBounded) {
    // Builds a text with the given number of nested blocks: depth 2 gives "{a:{a:1}}".
    auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += "{a:";
        text += "1";
        for (int i = 0; i < depth; ++i)
            text += "}";
        return text;
    };
    const int kMax = QvCore::ObjectLiteralParser::kMaxDepth;
    // The limit itself is still accepted and one level more is refused, which pins the comparison
    // on both sides.
    EXPECT_EQ(parse(nested(kMax), nullptr), 0);
    Error error;
    EXPECT_EQ(parse(nested(kMax + 1), &error), QvCore::kErrSyntax);
    EXPECT_EQ(error.getText(), "Syntax error nesting too deep");

    // The brackets are never closed, so this is a syntax error at any depth. What matters is that
    // the call comes back at all instead of using up the stack on 100000 levels.
    std::string arrays = "{a:" + std::string(100000, '[') + "}";
    EXPECT_EQ(parse(arrays, nullptr), QvCore::kErrSyntax);

    // The string alone has kMaxLength characters, and the six around it push the text over the
    // limit. It is otherwise well formed, so length is the only reason to refuse it.
    std::string huge = "{a:'" + std::string(QvCore::ObjectLiteralParser::kMaxLength, 'x') + "'}";
    Error tooLong;
    EXPECT_EQ(parse(huge, &tooLong), QvCore::kErrSyntax);
    EXPECT_EQ(tooLong.getText(), "Syntax error text too long");
}

TEST_F(ObjectLiteralParserTest, ArrayLiteralsAppendTheirItems) {
    Array items;
    // An array can be the target itself, and the items of the literal go into it. No
    // RecordingObject takes part here, so the class name "Object" in the second result comes from
    // the runtime.
    ASSERT_EQ(items.parse("[10, 20, 100, 50]", nullptr, 0x10000), 0);
    EXPECT_EQ(dump(Variant(items)), "[10,20,100,50]");
    Array mixed;
    ASSERT_EQ(mixed.parse(" [ 'a', {x: [true]}, ] ", nullptr, 0x10000), 0);
    EXPECT_EQ(dump(Variant(mixed)), "['a',Object{x:[true]}]");

    Error error;
    Array bad;
    // The mirror of the "[1, 2]" row above: an array accepts only an array literal, as an object
    // accepts only a block, and the mismatch is reported at the first character.
    EXPECT_EQ(bad.parse("{x: 1}", &error, 0x10000), QvCore::kErrSyntax);
    EXPECT_EQ(error.getError()->getOffset(), 0);
    // Text after the closing bracket is an error, even though the array before it is complete.
    EXPECT_EQ(bad.parse("[1] 2", nullptr, 0x10000), QvCore::kErrSyntax);
}

} // namespace
