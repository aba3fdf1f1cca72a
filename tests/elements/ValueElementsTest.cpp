// ValueElementsTest.cpp: sliders, scroll bars and progress bars: limits and value from their
// creation arguments in order, and the scroll bar's deltas after its creation properties.
#include "ElementKindFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Trelis {
namespace {

class ValueElements : public ElementKindFixture {};

TEST_F(ValueElements, LimitsValueAndDeltasFromTheCreationArguments) {
    struct Case {
        const char* arguments; // after the type and the bounds
        const char* expected;  // "minvalue maxvalue value", then for scroll bars "jump step"
    };
    // clang-format off: one row per line
    const Case kCases[] = {
        {"'slider'", "0 100 0"},
        {"'slider', 30, 10, 50", "10 50 30"},
        {"'slider', 80, 0, 50", "0 50 50"},
        {"'slider', 5, 10, 50", "10 50 10"},
        {"'slider', undefined, 20", "20 100 20"},
        {"'slider', 3, 10, 0", "0 0 0"},
        {"'slider', 7, 2, 9, { name: 's' }", "2 9 7"},
        {"'scrollbar'", "0 100 0 20 1"},
        {"'scrollbar', 0, 0, 7", "0 7 0 1 1"},
        {"'scrollbar', 0, 0, 4", "0 4 0 0 1"},
        {"'scrollbar', 5, 10, 0", "0 0 0 0 1"},
        {"'scrollbar', 50, -100, 100", "-100 100 50 40 1"},
        {"'scrollbar', 0, 0, 100, { jumpdelta: 3 }", "0 100 0 20 1"},
        {"'scrollbar', 0, -2e12, 2e12", "-2000000000000 2000000000000 0 858993459 1"},
        {"'progressbar'", "0 100 0"},
        {"'progressbar', 40, 80", "0 80 40"},
        {"'progressbar', -5", "0 100 0"},
        {"'progressbar', 5, -1", "0 0 0"},
        {"'progressbar', 150, 100", "0 100 100"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.arguments);
        std::string arguments = c.arguments;
        const std::size_t type = arguments.find(',');
        if (type != std::string::npos) arguments.insert(type, ", undefined");
        ElementBase* element = make("this.add(" + arguments + ")");
        ASSERT_NE(element, nullptr) << lastFailure;
        std::string got;
        for (const char* member : {"minvalue", "maxvalue", "value", "jumpdelta", "stepdelta"}) {
            if (!hasMember(*element, member)) continue;
            if (!got.empty()) got += ' ';
            got += get(*element, member).toString().toUTF8();
        }
        EXPECT_EQ(got, c.expected);
    }
}

} // namespace
} // namespace Trelis
