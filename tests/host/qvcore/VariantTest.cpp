// VariantTest.cpp: value kinds, neutral getters, conversions, text forms and comparison.
#include "qvcore/Variant.h"
#include "qvcore/Array.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/FileSpec.h"
#include "qvcore/LiveObject.h"
#include "qvcore/ScriptObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

using namespace QvCore;

namespace {

TEST(Variant, KindsCarryTheNumbersTheToolkitTests) {
    struct Case {
        Variant value;
        int type;
    };
    const Case kCases[] = {
        {Variant(), 0},
        {Variant::null(), 1},
        {Variant(true), 2},
        {Variant(1.5), 3},
        {Variant("text"), 4},
        {Variant(Point{1, 2}), 7},
        {Variant(Rect{}), 8},
        {Variant(Array{}), 9},
        {Variant::emptyFile(), 10},
        {Variant(static_cast<LiveObject*>(nullptr)), 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(c.value.getType(), c.type);
        EXPECT_EQ(c.value.validate(c.type), 0);
        // Kind 3 serves as the wrong kind, except for the number itself, which is asked for 4;
        // otherwise that case would match and give 0.
        EXPECT_EQ(c.value.validate(c.type == 3 ? 4 : 3), kErrWrongType);
    }
}

// Pointers other than text and live or script objects would become booleans: they are refused.
struct Derived : QvCore::LiveObject {};
// The language converts object pointers to bool on its own, so each refusal below has to be built
// into the constructors. An overload that lets one through stops the build here.
static_assert(std::is_constructible_v<Variant, Derived*>, "a derived live object is an object");
static_assert(std::is_constructible_v<Variant, NativeFunction*>, "a script object");
static_assert(std::is_constructible_v<Variant, char*>, "text");
static_assert(!std::is_constructible_v<Variant, int*>, "no pointer becomes a boolean");
static_assert(!std::is_constructible_v<Variant, const Derived*>, "a const object cannot be held");

// Getters read their own kind and do not convert: the text "12" gives 0 from getDouble and the
// number 3 gives an empty getString. Reading across kinds takes convert or toString.
TEST(Variant, GettersOfAnotherKindGiveNeutralValues) {
    Variant text("12");
    EXPECT_FALSE(text.getBoolean());
    EXPECT_EQ(text.getDouble(), 0.0);
    EXPECT_EQ(text.getInteger(), 0);
    EXPECT_EQ(text.getLiveObject(), nullptr);
    EXPECT_EQ(text.getArray(), nullptr);
    EXPECT_EQ(text.getFileSpec(), nullptr);
    EXPECT_EQ(text.getVarnexEngine(), nullptr);
    EXPECT_EQ(text.getRect(), Rect{});
    EXPECT_TRUE(Variant(3).getString().isEmpty());
}

TEST(Variant, IntegerGettersWrapLikeScriptEngines) {
    struct Case {
        double number;
        int asInt;
        std::uint32_t asUInt;
        bool isInt;
        bool isUInt;
    };
    // The fraction is cut toward zero, then the whole part is taken modulo 2^32. So -3.9 becomes
    // -3, which is 4294967293 unsigned. For 1e19 the remainder is 2313682944; that is above
    // 2147483647, so the signed getter takes off 4294967296 and gives -1981284352. NaN and the
    // infinities give 0.
    const Case kCases[] = {
        {3.9, 3, 3, false, false},
        {-1, -1, 4294967295u, true, false},
        {4294967295.0, -1, 4294967295u, false, true},
        {4294967296.0, 0, 0, false, false},
        {-3.9, -3, 4294967293u, false, false},
        {-4294967297.0, -1, 4294967295u, false, false},
        {1e19, -1981284352, 2313682944u, false, false},
        {-1e19, 1981284352, 1981284352u, false, false},
        {NAN, 0, 0, false, false},
        {INFINITY, 0, 0, false, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.number);
        Variant value(c.number);
        EXPECT_EQ(value.getInteger(), c.asInt);
        EXPECT_EQ(value.getUInteger(), c.asUInt);
        // These ask whether the number is whole and in range as it stands: 4294967295 passes only
        // as unsigned, -1 only as signed, and 4294967296 as neither, although its getters answer
        // 0.
        EXPECT_EQ(value.isInteger(), c.isInt);
        EXPECT_EQ(value.isUInteger(), c.isUInt);
    }
}

TEST(Variant, ConversionToNumberFailsOnlyForWhatCannotBeRead) {
    struct Case {
        Variant value;
        int code;
        double number;
    };
    // The whole text has to read as a number, with spaces around it allowed, so "12px" fails and
    // does not give 12. Empty text and null read as 0, while undefined and arrays are refused. In
    // "1e999x" the trailing letter must count although the exponent is already beyond a double.
    const Case kCases[] = {
        {Variant(" 42 "), 0, 42},
        {Variant("0x1F"), 0, 31},
        {Variant("-2.5e1"), 0, -25},
        {Variant(""), 0, 0},
        {Variant("5."), 0, 5},
        {Variant(true), 0, 1},
        {Variant::null(), 0, 0},
        {Variant("-Infinity"), 0, -INFINITY},
        {Variant("12px"), kErrWrongType, 0},
        {Variant(), kErrWrongType, 0},
        {Variant(Array{}), kErrWrongType, 0},
        {Variant("1e999x"), kErrWrongType, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.value.toString().toUTF8());
        Variant value = c.value;
        EXPECT_EQ(value.convert(Variant::kNumber), c.code);
        if (c.code == 0) {
            EXPECT_EQ(value.getDouble(), c.number);
        } else {
            // A failed conversion leaves the value as it was. The array case can be compared this
            // way because the copy shares its array.
            EXPECT_EQ(value, c.value);
        }
    }
    Variant flag(0.0);
    EXPECT_EQ(flag.convert(Variant::kBoolean), 0);
    EXPECT_EQ(flag, Variant(false));
    EXPECT_EQ(Variant("x").validateRange(0, 1), kErrWrongType);
    EXPECT_EQ(Variant(1.5).validateRange(0, 1), kErrOutOfRange);
    EXPECT_EQ(Variant(1.0).validateRange(0, 1), 0);
}

TEST(Variant, TextFormsReadAsScriptsPrintThem) {
    struct Case {
        Variant value;
        const char* text;
    };
    // Numbers print as in scripts: the shortest digits that read back the same, with an exponent
    // for 1e21 and 1e-7 but plain digits for 123456789012. Undefined is a word when alone and
    // nothing inside an array, hence the two commas in "1,,a".
    const Case kCases[] = {
        {Variant(), "undefined"},
        {Variant::null(), "null"},
        {Variant(false), "false"},
        {Variant(25), "25"},
        {Variant(-0.5), "-0.5"},
        {Variant(0.1), "0.1"},
        {Variant(1e21), "1e+21"},
        {Variant(1e-7), "1e-7"},
        {Variant(NAN), "NaN"},
        {Variant(-INFINITY), "-Infinity"},
        {Variant(123456789012.0), "123456789012"},
        {Variant(Array{Variant(1), Variant(), Variant("a")}), "1,,a"},
        {Variant(Point{3, 4}), "3,4"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value.toString(), String(c.text));
    }
}

TEST(Variant, EqualityComparesKindAndValueAndArraysByIdentity) {
    EXPECT_EQ(Variant(1), Variant(1.0));
    EXPECT_NE(Variant(1), Variant("1"));
    EXPECT_NE(Variant(), Variant::null());
    EXPECT_EQ(Variant(NAN), Variant(NAN)); // a stored NaN counts as unchanged
    EXPECT_EQ(Variant(Rect{1, 2, 3, 4}), Variant(Rect{1, 2, 3, 4}));
    Variant array(Array{Variant(1)});
    Variant shared = array;
    EXPECT_EQ(array, shared);
    EXPECT_NE(array, Variant(Array{Variant(1)}));
    shared.getArray()->append(Variant(2)); // copies share the array, as script arrays do
    EXPECT_EQ(array.getArray()->length(), 2);
    EXPECT_EQ(Variant(FileSpec("/tmp/a")), Variant(FileSpec("/tmp/a")));
    EXPECT_NE(Variant(FileSpec("/tmp/a")), Variant::emptyFile());
}

TEST(Variant, AnArrayHoldingItselfPrintsWithoutEndlessRecursion) {
    Variant array(Array{Variant(1)});
    // The array now contains itself. Printing gives "1," for the outer level and "1," again for
    // the inner one; only those four characters are checked, so where the printing stops is left
    // open.
    array.getArray()->append(array);
    EXPECT_EQ(array.toString().substr(0, 4), String("1,1,"));
    array.getArray()->clear(); // break the cycle, or the array would never be freed
}

TEST(Variant, CopiesAndMovesKeepStringsAndReferencesIntact) {
    auto* function = new NativeFunction(nullptr);
    {
        Variant value(function);
        // The list's temporaries are gone after this statement, so three references remain: the
        // one from new, the one in value and the one in the vector.
        std::vector<Variant> values{Variant("short"), Variant(String(40, u'x')), value};
        values.insert(values.begin(), Variant(1)); // moves every item
        std::swap(values[1], values[2]);
        EXPECT_EQ(values[2], Variant("short"));
        EXPECT_EQ(values[1].getString().length(), 40);
        EXPECT_EQ(values[3].getScriptObject(), function);
        EXPECT_EQ(function->getRefCount(), 3);
        // Overwriting the item gives up its reference, so the count falls from 3 to 2; the end of
        // the block drops the one in value.
        values[3] = values[2];
        EXPECT_EQ(function->getRefCount(), 2);
    }
    EXPECT_EQ(function->getRefCount(), 1);
    function->release();
}

} // namespace

namespace {

TEST(ScriptObject, NativeObjectsAreOrderedPlainScriptValues) {
    auto* object = new NativeObject();
    object->put("name", Variant("ok"), nullptr);
    object->put("style", Variant(1), nullptr);
    // Putting an existing name replaces its value and keeps its first place, so enumerate gives
    // "name" once, before "style".
    object->put("name", Variant("again"), nullptr);
    Variant value(object);
    object->release();
    EXPECT_EQ(value.getType(), Variant::kScriptObject);
    EXPECT_EQ(value.getClassName(), String("Object"));
    EXPECT_EQ(value.toString(), String("[object Object]"));
    EXPECT_FALSE(value.getScriptObject()->isCallable());
    std::vector<String> names;
    value.getScriptObject()->enumerate(names);
    EXPECT_EQ(names, (std::vector<String>{"name", "style"}));
    Variant read;
    EXPECT_EQ(value.getScriptObject()->get("name", read, nullptr), 0);
    EXPECT_EQ(read, Variant("again"));
    EXPECT_EQ(value.getScriptObject()->get("none", read, nullptr), kErrNotHandled);
    Array args;
    EXPECT_EQ(value.getScriptObject()->call(Variant(), args, read, nullptr), kErrNotAFunction);
}

} // namespace
