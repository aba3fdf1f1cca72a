// ArgumentHelpersTest.cpp: checked conversions of script arguments and the codes they throw.
#include "model/ArgumentHelpers.h"
#include "model/RuntimeError.h"

#include "qvcore/ErrorCodes.h"
#include "qvcore/LiveObject.h"
#include "qvcore/ScriptObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace Trelis {
namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();

// What a helper did: its result, or the code and "%1" value it threw.
struct Outcome {
    double result = 0;
    int code = 0;
    bool hasValue = false;
    std::string value;
};

Outcome run(const std::function<double()>& helper) {
    Outcome outcome;
    try {
        outcome.result = helper();
    } catch (const RuntimeError& error) {
        outcome.code = error.getError();
        outcome.hasValue = error[0].hasValue;
        outcome.value = error[0].value.toUTF8();
    }
    return outcome;
}

struct CheckCase {
    const char* name;
    std::function<double()> helper;
    double result;
    int code;
    bool hasValue;
};

TEST(ArgumentHelpers, CheckedNumbersThrowTheCodeOfTheirFirstFailedCheck) {
    using V = QvCore::Variant;
    const int kWrongType = V("x").validate(V::kNumber);
    // clang-format off
    const CheckCase kCases[] = {
        {"int 5 in 0..5", [] { return getCheckedIntInRange(V(5), 0, 5); }, 5, 0, false},
        {"int 6 in 0..5", [] { return getCheckedIntInRange(V(6), 0, 5); }, 0, 41, true},
        {"int 2.5 in 0..5", [] { return getCheckedIntInRange(V(2.5), 0, 5); }, 0, 41, true},
        {"int -3", [] { return getCheckedInt(V(-3)); }, -3, 0, false},
        {"int of text", [] { return getCheckedInt(V("7")); }, 0, kWrongType, false},
        {"int NaN", [] { return getCheckedInt(V(kNaN)); }, 0, 19, true},
        {"int infinity", [] { return getCheckedInt(V(kInfinity)); }, 0, 19, true},
        {"uint 7", [] { return getCheckedUInt(V(7)); }, 7, 0, false},
        {"uint -1", [] { return getCheckedUInt(V(-1)); }, 0, 41, true},
        {"uint 1.5", [] { return getCheckedUInt(V(1.5)); }, 0, 41, true},
        {"uint -infinity", [] { return getCheckedUInt(V(-kInfinity)); }, 0, 19, true},
        {"uint of undefined", [] { return getCheckedUInt(V()); }, 0, kWrongType, false},
        {"double -0.5 non-negative", [] { return getCheckedDouble(V(-0.5), true); }, 0, 41, true},
        {"double -0.5", [] { return getCheckedDouble(V(-0.5), false); }, -0.5, 0, false},
        {"double NaN", [] { return getCheckedDouble(V(kNaN), false); }, 0, 19, true},
        {"double of text", [] { return getCheckedDouble(V("x"), false); }, 0, kWrongType, true},
        {"double 1 in 0..1", [] { return getCheckedDoubleInRange(V(1), 0, 1); }, 1, 0, false},
        {"double 1.5 in 0..1", [] { return getCheckedDoubleInRange(V(1.5), 0, 1); }, 0, 41, true},
        {"finite infinity", [] { return getFiniteDouble(V(kInfinity)); }, 0, 19, true},
        {"finite 2.25", [] { return getFiniteDouble(V(2.25)); }, 2.25, 0, false},
        {"validate number", [] { return validateVariant(V("x"), V::kNumber); }, 0, kWrongType, true},
    };
    // clang-format on
    for (const CheckCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = run(c.helper);
        EXPECT_EQ(outcome.code, c.code);
        EXPECT_EQ(outcome.hasValue, c.hasValue);
        if (c.code == 0) {
            EXPECT_EQ(outcome.result, c.result);
        }
    }
}

TEST(ArgumentHelpers, ThrownValueIsTheOffendingArgument) {
    const Outcome outcome = run([] { return getCheckedIntInRange(QvCore::Variant(6), 0, 5); });
    EXPECT_EQ(outcome.value, "6");
}

TEST(ArgumentHelpers, RequiredArgumentMustBePresentAndDefined) {
    const QvCore::Array arguments{QvCore::Variant("a"), QvCore::Variant()};
    QvCore::Variant value;
    getRequiredArg(value, arguments, 0);
    EXPECT_EQ(value, QvCore::Variant("a"));
    for (int index : {1, 2, -1}) {
        SCOPED_TRACE(index);
        const Outcome outcome = run([&] {
            getRequiredArg(value, arguments, index);
            return 0.0;
        });
        EXPECT_EQ(outcome.code, QvCore::kErrMissingArgument);
        EXPECT_FALSE(outcome.hasValue);
    }
}

TEST(ArgumentHelpers, StringOfANonStringIsEmpty) {
    EXPECT_EQ(argStringAt(QvCore::Variant("text")), QvCore::String("text"));
    EXPECT_EQ(argStringAt(QvCore::Variant(42)), QvCore::String());
}

TEST(ArgumentHelpers, ArrayIsCopiedOnlyFromAnArrayValue) {
    const QvCore::Variant array(QvCore::Array{QvCore::Variant(1), QvCore::Variant(2)});
    const auto copy = variantToArray(array);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->length(), 2);
    EXPECT_FALSE(variantToArray(QvCore::Variant("[1,2]")));
}

// A script object with fixed own properties; a property named "broken" cannot be read.
class PlainScriptObject : public QvCore::ScriptObject {
public:
    PlainScriptObject(const char* className, std::vector<std::pair<const char*, int>> properties)
        : mClassName(className), mProperties(std::move(properties)) {}
    QvCore::String getClassName() const override { return mClassName; }
    int get(const QvCore::String& name, QvCore::Variant& value, QvCore::Error*) override {
        for (const auto& property : mProperties) {
            if (name != property.first || name == "broken") continue;
            value = QvCore::Variant(property.second);
            return 0;
        }
        return QvCore::kErrNotHandled;
    }
    void enumerate(std::vector<QvCore::String>& names) const override {
        for (const auto& property : mProperties)
            names.push_back(property.first);
    }

private:
    QvCore::String mClassName;
    std::vector<std::pair<const char*, int>> mProperties;
};

QvCore::Variant scriptValue(QvCore::ScriptObject* object) {
    QvCore::Variant value(object);
    object->release(); // the value holds it now
    return value;
}

TEST(ArgumentHelpers, LiveObjectsArePassedAndPlainObjectsCopied) {
    auto* live = new QvCore::LiveObject("Thing");
    QvCore::LiveObject* same = variantToLiveObject(QvCore::Variant(live));
    EXPECT_EQ(same, live);
    EXPECT_EQ(live->getRefCount(), 2) << "one reference for the caller";
    same->release();
    live->release();

    QvCore::LiveObject* copy =
        variantToLiveObject(scriptValue(new PlainScriptObject("Object", {{"x", 1}, {"y", 2}})));
    ASSERT_TRUE(copy);
    QvCore::Variant y;
    EXPECT_EQ(getPropertyByName(*copy, "y", y), 0);
    EXPECT_EQ(y, QvCore::Variant(2));
    EXPECT_NE(getPropertyByName(*copy, "z", y), 0) << "reading creates no member";
    EXPECT_EQ(putPropertyByName(*copy, "z", QvCore::Variant(3)), 0);
    EXPECT_EQ(getPropertyByName(*copy, "z", y), 0);
    EXPECT_EQ(y, QvCore::Variant(3));
    copy->release();

    EXPECT_EQ(variantToLiveObject(scriptValue(new PlainScriptObject("Function", {}))), nullptr);
    EXPECT_EQ(variantToLiveObject(scriptValue(new PlainScriptObject("Object", {{"broken", 1}}))),
              nullptr)
        << "a failed copy gives nothing";
    EXPECT_EQ(variantToLiveObject(QvCore::Variant("text")), nullptr);
}

} // namespace
} // namespace Trelis
