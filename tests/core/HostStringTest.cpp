// HostStringTest.cpp: texts to and from the host's wide strings, up to the first NUL.
#include "core/HostString.h"

#include <gtest/gtest.h>

namespace Trelis {

TEST(HostString, StopsAtTheFirstNulBothWays) {
    struct Case {
        const char* name;
        std::u16string units;
        std::u16string expected;
    };
    const Case kCases[] = {
        {"plain", u"Hello", u"Hello"},
        {"empty", u"", u""},
        {"beyond the basic plane", u"a\U0001F600b", u"a\U0001F600b"},
        {"inner NUL", std::u16string(u"ab\0cd", 5), u"ab"},
        {"leading NUL", std::u16string(u"\0x", 2), u""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toHostString(QvCore::String(c.units)), c.expected);
        EXPECT_EQ(fromHostString(c.units), QvCore::String(c.expected));
    }
}

} // namespace Trelis
