// RuntimeErrorTest.cpp: the codes and entries that catchAtBoundary makes of what a body throws.
#include "model/RuntimeError.h"

#include "qvcore/ErrorCodes.h"
#include "qvcore/String.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace Trelis {
namespace {

// Runs small bodies through catchAtBoundary and checks the code it returns and the entries it adds
// to the error list. A returned code passes through, while a RuntimeError and std::bad_alloc bring
// codes of their own. For the rest BoundaryCodes decides: its first code is for other
// std::exception types, its second for anything else thrown, and a zero lets the exception pass
// on.
constexpr BoundaryCodes kCatchAll{kErrUnexpected, kErrUnexpected};

TEST(CatchAtBoundary, MapsEachFailureToItsCodeAndPushesIt) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        int (*body)();
        BoundaryCodes codes;
        int code;
        std::size_t entries;
    };
    const Case kCases[] = {
        {"the body's own code", [] { return 7; }, {}, 7, 0},
        {"a RuntimeError: its code and entries",
         []() -> int { throw RuntimeError(QvCore::kErrBadArgument, QvCore::String("x")); },
         {},
         QvCore::kErrBadArgument,
         1},
        {"out of memory", []() -> int { throw std::bad_alloc(); }, {}, kErrOutOfMemory, 1},
        {"out of memory where other exceptions have a code",
         []() -> int { throw std::bad_alloc(); }, kCatchAll, kErrOutOfMemory, 1},
        {"another std::exception",
         []() -> int { throw std::length_error("long"); },
         {kErrNoPlatformObject, 0},
         kErrNoPlatformObject,
         1},
        {"what is not a std::exception", []() -> int { throw 5; }, kCatchAll, kErrUnexpected, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, since entries left from the case before would add to the count.
        QvCore::Error error;
        EXPECT_EQ(catchAtBoundary(&error, c.body, c.codes), c.code);
        ASSERT_EQ(error.size(), c.entries);
        // A code that the body returns itself, like the 7, pushes no entry, so there is no code to
        // compare in the list.
        if (c.entries > 0) {
            EXPECT_EQ(error.getCode(), c.code);
        }
        EXPECT_EQ(catchAtBoundary(nullptr, c.body, c.codes), c.code) << "without a list";
    }
}

TEST(CatchAtBoundary, ABodyWithoutAnswerSucceedsWithZero) {
    bool ran = false;
    EXPECT_EQ(catchAtBoundary(nullptr, [&] { ran = true; }), 0);
    EXPECT_TRUE(ran);
}

TEST(CatchAtBoundary, ExceptionsWithoutACodePassOn) {
    EXPECT_THROW(catchAtBoundary(nullptr, []() -> int { throw std::length_error("long"); }),
                 std::length_error);
    // The first code is set here but does not apply to an int, so the int leaves with its type
    // unchanged.
    EXPECT_THROW(catchAtBoundary(nullptr, []() -> int { throw 5; }, {kErrNoPlatformObject, 0}),
                 int);
}

} // namespace
} // namespace Trelis
