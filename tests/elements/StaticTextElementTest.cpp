// StaticTextElementTest.cpp: the static text's options in its attribute word and its mnemonic.
#include "ElementKindFixture.h"

#include "elements/StaticTextElement.h"

#include <gtest/gtest.h>

#include <string>

namespace Trelis {
namespace {

// Each case makes a label through the script's add and compares its whole attribute word, so an
// unexpected extra bit fails too. On top of the plain 0x544, multiline adds 0x80 and scrolling
// adds 0x2000: both give 0x544 + 0x80 + 0x2000 = 0x25C4.
class StaticTextElementTest : public ElementKindFixture {};

TEST_F(StaticTextElementTest, OptionsFromTheCreationPropertiesAreAttributeBits) {
    struct Case {
        const char* properties;
        std::uint32_t attributes;
    };
    // clang-format off: one row per line
    const Case kCases[] = {
        {"{}", 0x544},
        {"{ multiline: true }", 0x5C4},
        {"{ multiline: true, scrolling: true }", 0x25C4},
        {"{ scrolling: true }", 0x2544},
        {"{ multiline: false, scrolling: 0 }", 0x544},
        {"{ noecho: true, readonly: true }", 0x544},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.properties);
        ElementBase* label =
            make(std::string("this.add('statictext', undefined, 'Na&me:', ") + c.properties + ")");
        ASSERT_NE(label, nullptr) << lastFailure;
        EXPECT_EQ(label->getAttributes(), c.attributes);
        // The mask leaves the low three bits out of the check; every other creation flag must be
        // clear.
        EXPECT_EQ(label->getCreationFlags() & ~0x7u, 0u);
        // The letter after the ampersand in "Na&me:", in upper case.
        EXPECT_EQ(get(*label, "shortcutKey").toString().toUTF8(), "M");
    }
}

} // namespace
} // namespace Trelis
