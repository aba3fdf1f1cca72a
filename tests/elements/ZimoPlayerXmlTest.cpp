// ZimoPlayerXmlTest.cpp: the player's value format for what scripts cannot hand over as such
// (XML values, collections, live objects, named values, values without XML form and the bounds
// of writing) and the reader's budget for array items.
#include "elements/ZimoPlayerXml.h"

#include "model/ErrorCodes.h"
#include "qvcore/Array.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/FileSpec.h"
#include "qvcore/LiveArray.h"
#include "qvcore/ScriptObject.h"
#include "qvcore/XML.h"
#include "support/RuntimeErrorCode.h"

#include <gtest/gtest.h>

#include <string>

namespace Trelis {
namespace {

// Calls the writer and the reader of the value format directly, with values built in C++ by the
// helpers held and written and replies parsed by readReply. Failures are thrown as RuntimeError;
// codeOf turns them into their code, with 0 for a run without one. The options here drop comments,
// processing instructions and whitespace from a reply before the reader sees it.
constexpr std::uint32_t kReplyOptions = QvCore::XML::kIgnoreComments |
                                        QvCore::XML::kIgnoreProcessingInstructions |
                                        QvCore::XML::kIgnoreWhitespace;

// Holds the creator's reference in a value.
QvCore::Variant held(QvCore::LiveObject* object) {
    QvCore::Variant value;
    // Adopting takes over the reference that came with new, so a caller must not release the
    // object afterwards.
    value.adoptLiveObject(object);
    return value;
}

// Without a name the element is written with no name attribute.
std::string written(const QvCore::Variant& value, const QvCore::String* name = nullptr) {
    QvCore::String out;
    writePlayerXmlValue(out, value, name);
    return out.toUTF8();
}

// A live object whose member 'bad ' cannot be read.
class UnreadableObject : public QvCore::LiveObject {
public:
    UnreadableObject() {
        // Gives the object a member named bad, so that the writer has something to find and fail
        // on.
        std::uint32_t id = 0;
        createIDForName("bad", id);
    }
    using QvCore::LiveObject::get;
    // Overriding one get would hide the base class's other overloads, hence the using declaration.
    // An id that has a type fails with kErrIO; others go on to the base class.
    int get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error) override {
        if (getType(id) != QvCore::kInfoNone) return setError(QvCore::kErrIO, id, error);
        return QvCore::LiveObject::get(id, value, error);
    }
};

struct WriteCase {
    const char* what;
    QvCore::Variant value;
    const char* xml;
};

// An XML value is sent as a string holding its markup, so it is escaped twice: the &amp; of the
// source stays &amp; in the markup and becomes &amp;amp; in the string. The collection and the
// live object are adopted by held, whereas the script object is released by hand once its value
// refers to it.
TEST(PlayerXmlWriter, RuntimeValuesAreWrittenByWhatTheyHold) {
    auto* collection = new QvCore::LiveArray();
    collection->putByIndex(0, QvCore::Variant(1), nullptr);
    auto* object = new QvCore::LiveObject();
    object->put("w", QvCore::Variant(2));
    auto* script = new QvCore::NativeObject();
    script->put("s", QvCore::Variant("t"), nullptr);
    const QvCore::Variant scriptValue(static_cast<QvCore::ScriptObject*>(script));
    script->release();
    // clang-format off
    const WriteCase kCases[] = {
        {"XML", held(new QvCore::XML(QvCore::XML::parse("<a x='1'>&amp;</a>", 0, nullptr))), "<string>&lt;a x=\"1\">&amp;amp;&lt;/a></string>"},
        {"collection", held(collection), "<array><property id=\"0\"><number>1</number></property></array>"},
        {"live object", held(object), "<object><property id=\"w\"><number>2</number></property></object>"},
        {"script object", scriptValue, "<object><property id=\"s\"><string>t</string></property></object>"},
    };
    // clang-format on
    for (const WriteCase& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(written(c.value), c.xml);
    }
}

// The array case shows the limit: the array carries the name, but the <true/> inside has none.
TEST(PlayerXmlWriter, ANameIsAnEscapedAttributeOfTheOuterValueOnly) {
    const QvCore::String name("n&\"<");
    EXPECT_EQ(written(QvCore::Variant(1), &name), "<number name=\"n&amp;&quot;&lt;\">1</number>");
    EXPECT_EQ(written(QvCore::Variant(), &name), "<undefined name=\"n&amp;&quot;&lt;\"/>");
    EXPECT_EQ(written(QvCore::Variant(QvCore::Array{QvCore::Variant(true)}), &name),
              "<array name=\"n&amp;&quot;&lt;\"><property id=\"0\"><true/></property></array>");
}

// A read error keeps its own code, kErrIO, even from inside an array, and is not turned into the
// kErrBadArgument of values without a form.
TEST(PlayerXmlWriter, ValuesWithoutXmlFormAreRefused) {
    auto* function = new QvCore::NativeFunction([](auto&&...) { return 0; });
    const QvCore::Variant functionValue(static_cast<QvCore::ScriptObject*>(function));
    function->release();
    QvCore::Variant cycle{QvCore::Array{}};
    // The appended value refers to the same array and not to a copy, so writing it item by item
    // would never end without a bound.
    cycle.getArray()->append(cycle);
    const QvCore::Variant unreadable = held(new UnreadableObject());
    struct Case {
        const char* what;
        QvCore::Variant value;
        int code;
    };
    // clang-format off
    const Case kCases[] = {
        {"point", QvCore::Variant(QvCore::Point{1, 2}), QvCore::kErrBadArgument},
        {"rectangle", QvCore::Variant(QvCore::Rect{0, 0, 1, 1}), QvCore::kErrBadArgument},
        {"file", QvCore::Variant(QvCore::FileSpec("/tmp")), QvCore::kErrBadArgument},
        {"function", functionValue, QvCore::kErrBadArgument},
        {"array holding itself", cycle, QvCore::kErrBadArgument},
        {"member that cannot be read", unreadable, QvCore::kErrIO},
        {"array with such a member", QvCore::Variant(QvCore::Array{unreadable}), QvCore::kErrIO},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(codeOf([&] { written(c.value); }), c.code);
    }
    cycle.getArray()->clear(); // break the cycle, or the array would never be freed
}

TEST(PlayerXmlWriter, NestingAndRequestLengthAreBounded) {
    // Wraps the number 1 in as many arrays as asked, so depth 2 gives [[1]].
    auto nested = [](int depth) {
        QvCore::Variant value(1);
        for (int i = 0; i < depth; ++i)
            value = QvCore::Variant(QvCore::Array{value});
        return value;
    };
    EXPECT_EQ(codeOf([&] { written(nested(kMaxPlayerValueDepth)); }), 0);
    EXPECT_EQ(codeOf([&] { written(nested(kMaxPlayerValueDepth + 1)); }), QvCore::kErrBadArgument);

    // Each chunk has 1048576 characters. 15 of them, 15728640 characters plus markup, are still
    // written; the two added below make 17825792 and are refused. The limit lies in between and is
    // not pinned down here.
    const QvCore::Variant chunk(QvCore::String(1 << 20, u'x'));
    QvCore::Array chunks;
    for (int i = 0; i < 15; ++i)
        chunks.append(chunk);
    EXPECT_EQ(codeOf([&] { written(QvCore::Variant(chunks)); }), 0);
    chunks.append(chunk);
    chunks.append(chunk);
    EXPECT_EQ(codeOf([&] { written(QvCore::Variant(chunks)); }), QvCore::kErrBadArgument);
}

// The value of a reply text, read by one reader.
QvCore::Variant readReply(const std::string& text) {
    std::unique_ptr<QvCore::XMLNode> root =
        QvCore::XML::parse(QvCore::String::fromUTF8(text), kReplyOptions, nullptr);
    // A parse that gives no root is thrown with the same code the reader uses, so the tests see
    // one kind of failure.
    if (!root) throw RuntimeError(QvCore::kErrSyntax);
    // A new reader for each reply, so the budget of array items starts afresh with every call.
    return PlayerXmlReader().readPlayerXmlValue(*root);
}

// One stored item sets the length to index + 1, so a very short text can ask for a huge array.
// That is what the budget is for.
std::string arrayAt(int index) {
    return "<array><property id=\"" + std::to_string(index) + "\"><null/></property></array>";
}

TEST(PlayerXmlReader, ArraysOfOneReplyShareABudgetOfItems) {
    // The highest index still allowed: it makes the length exactly kMaxArraySlots, and one more is
    // refused below.
    const int last = PlayerXmlReader::kMaxArraySlots - 1;
    QvCore::Variant value = readReply(arrayAt(last));
    ASSERT_TRUE(value.isArray());
    EXPECT_EQ(value.getArray()->length(), PlayerXmlReader::kMaxArraySlots);
    EXPECT_TRUE((*value.getArray())[last].isNull());
    // Skipped items are undefined, which keeps them apart from the null that was stored.
    EXPECT_TRUE((*value.getArray())[0].isUndefined());
    // Frees the big array before the next replies are read.
    value.clear();

    EXPECT_EQ(codeOf([&] { readReply(arrayAt(last + 1)); }), QvCore::kErrSyntax);
    // Each array would have 600001 items, together 1200002. They sit in different properties, yet
    // count against the same budget.
    const std::string twoHalves = "<object><property id=\"a\">" + arrayAt(600000) +
                                  "</property><property id=\"b\">" + arrayAt(600000) +
                                  "</property></object>";
    EXPECT_EQ(codeOf([&] { readReply(twoHalves); }), QvCore::kErrSyntax);
    // Items stored again, or within the length, cost nothing more.
    std::string refilled = "<array>";
    // The ids run 0, 1, 2 over and over, so 3000 properties fill just 3 items and the length stays
    // 3.
    for (int i = 0; i < 3000; ++i)
        refilled += "<property id=\"" + std::to_string(i % 3) + "\"><true/></property>";
    refilled += "</array>";
    EXPECT_EQ(readReply(refilled).getArray()->length(), 3);
}

} // namespace
} // namespace Trelis
