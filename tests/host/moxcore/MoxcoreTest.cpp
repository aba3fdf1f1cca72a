// MoxcoreTest.cpp: string conversions (held to the runtime's decoder), the error and localiser
// slots, the parser factory's ownership, and the reset of every registration.
#include "moxcore/World.h"
#include "moxcore/config/ClientSettings.h"
#include "moxcore/config/ErrorManager.h"
#include "moxcore/config/Localizer.h"
#include "moxcore/utility/ActionRecorder.h"
#include "moxcore/utility/AssertionReport.h"
#include "moxcore/utility/ImmutableString.h"
#include "moxcore/utility/UnicodeConversion.h"
#include "moxcore/xml/ParserFactory.h"

#include "qvcore/Utf8.h"

#include <gtest/gtest.h>

namespace {

using moxcore::utility::ByteString;
using moxcore::utility::WString;

// ResetWorld runs on both sides of each test of this fixture, so a manager, localizer or factory
// that one test installs is not met by the next. The conversion tests do without the fixture
// because they touch none of those slots.
class Moxcore : public ::testing::Test {
protected:
    void SetUp() override { moxcore::ResetWorld(); }
    void TearDown() override { moxcore::ResetWorld(); }
};

// Built from iterators rather than a C string, so the length comes from the buffer and a zero byte
// inside it would not cut the text short.
std::string asText(const ByteString& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// The table holds only text that survives the round trip, so each row is checked in both
// directions. The malformed inputs follow separately because they convert one way only: a lone
// surrogate becomes U+FFFD, and decoding that does not give the surrogate back.
TEST(UnicodeConversion, ConvertsBothWaysAndReplacesInvalidSequences) {
    struct Case {
        const char* name;
        WString utf16;
        std::string utf8;
    };
    const Case kCases[] = {
        {"ascii", u"OK", "OK"},
        {"two-byte", u"\u00e9t\u00e9", "\xC3\xA9t\xC3\xA9"},
        {"three-byte", u"\u20ac", "\xE2\x82\xAC"},
        {"surrogate pair", u"\U0001F600", "\xF0\x9F\x98\x80"},
        {"empty", u"", ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(asText(moxcore::utility::UTF16to8(c.utf16)), c.utf8);
        EXPECT_EQ(moxcore::utility::UTF8to16(c.utf8), c.utf16);
    }
    EXPECT_EQ(asText(moxcore::utility::UTF16to8(WString(1, char16_t(0xD800)))), "\xEF\xBF\xBD");
    EXPECT_EQ(moxcore::utility::UTF8to16("a\xC3"), u"a\uFFFD"); // cut sequence
    // The z is not a hex digit, so the escape ends after 80 and the literal has two bytes.
    // Decoding has to go on with the byte right after the refused one, or the z would be lost.
    EXPECT_EQ(moxcore::utility::UTF8to16("\x80z"), u"\uFFFDz"); // stray continuation
    // The bits would give 0xD000 + 0x800 = U+D800, a surrogate, which UTF-8 may not carry. All
    // three bytes are refused, hence three replacements and not one.
    EXPECT_EQ(moxcore::utility::UTF8to16("\xED\xA0\x80"),
              u"\uFFFD\uFFFD\uFFFD"); // encoded surrogate
    EXPECT_TRUE(moxcore::utility::ImmutableString().IsEmpty());
}

// Text crosses between the runtime and the host core, so both decoders must read malformed bytes
// alike: one U+FFFD per refused byte.
TEST(UnicodeConversion, RefusesMalformedUTF8AsTheRuntimeDoes) {
    // Several rows sit in pairs around a limit. E0 9F BF would give U+07FF, which fits in two
    // bytes and is refused, while E0 A0 80 gives U+0800, the first value that needs three. F4 8F
    // BF BF is U+10FFFF, and one step on, F4 90 80 80 would be U+110000.
    struct Case {
        const char* name;
        std::string utf8;
        WString utf16;
    };
    // clang-format off
    const Case kCases[] = {
        {"overlong two-byte slash",   "\xC0\xAF",             u"\uFFFD\uFFFD"},
        {"overlong three-byte slash", "\xE0\x80\xAF",         u"\uFFFD\uFFFD\uFFFD"},
        {"overlong four-byte slash",  "\xF0\x80\x80\xAF",     u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"overlong NUL",              "\xC1\x80x",            u"\uFFFD\uFFFDx"},
        {"largest two-byte overlong", "\xE0\x9F\xBF",         u"\uFFFD\uFFFD\uFFFD"},
        {"smallest three-byte",       "\xE0\xA0\x80",         u"\u0800"},
        {"smallest four-byte",        "\xF0\x90\x80\x80",     u"\U00010000"},
        {"encoded low surrogate",     "\xED\xBF\xBF",         u"\uFFFD\uFFFD\uFFFD"},
        {"last code point",           "\xF4\x8F\xBF\xBF",     u"\U0010FFFF"},
        {"past U+10FFFF",             "\xF4\x90\x80\x80",     u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"five-byte lead",            "\xF8\x88\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"cut four-byte",             "\xF0\x9F\x98",         u"\uFFFD\uFFFD\uFFFD"},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Both decoders are held to the same column, so a change of the replacement rule in only
        // one of them fails here.
        EXPECT_EQ(moxcore::utility::UTF8to16(c.utf8), c.utf16);
        EXPECT_EQ(QvCore::Utf8::decode(c.utf8, nullptr), c.utf16);
    }
}

// Makes the manager's two hooks visible to a test: formatting an error ends in a runtime_error
// with a known prefix, and an exception from a guarded function ends in the result 1.
class ThrowingManager : public moxcore::config::ErrorManager {
public:
    // The function's own result passes through when nothing is thrown. Exceptions not derived from
    // std::exception are not converted and travel on to the caller.
    int reportExceptions(boost::function<int()> function) override {
        try {
            return function();
        } catch (const std::exception&) {
            return 1;
        }
    }
    void formatErrorMessage(int, const char* key, unsigned, int, bool,
                            moxcore::config::ReplacementValue&, moxcore::config::ReplacementValue&,
                            moxcore::config::ReplacementValue&,
                            moxcore::config::ReplacementValue&) override {
        // Leaving by an exception means control does not come back to the code that asked for the
        // formatting, so RaiseError ends with this exception instead of its own.
        throw std::runtime_error(std::string("formatted:") + key);
    }
};

// The first half runs with no manager installed, where RaiseError throws config::Exception itself;
// the second half installs one and expects the manager's exception in its place.
TEST_F(Moxcore, RaisedErrorsGoThroughTheInstalledManager) {
    // The text after the equals sign is what the exception shows as its message, while GetKey
    // hands back the key as a whole.
    const char* key = "$$$/moxcore/utility/Error/InvalidTypeConversion=Invalid type conversion.";
    try {
        moxcore::config::RaiseError(key);
        // Without this line a RaiseError that simply returned would skip the catch block and the
        // checks in it, and the first half would pass unnoticed.
        FAIL() << "no exception";
    } catch (const moxcore::config::Exception& e) {
        EXPECT_STREQ(e.what(), "Invalid type conversion.");
        EXPECT_EQ(e.GetKey(), key);
    }
    ThrowingManager manager;
    moxcore::config::ErrorManager::Set(&manager);
    EXPECT_THROW(
        {
            try {
                moxcore::config::RaiseError(key);
            } catch (const std::runtime_error& e) {
                // rfind with position 0 can match only at the very start, so this is a prefix
                // test. The rethrow after it is needed because EXPECT_THROW has to see the
                // exception leave the block.
                EXPECT_EQ(std::string(e.what()).rfind("formatted:", 0), 0u);
                throw;
            }
        },
        std::runtime_error);
    // The lambda needs its explicit int: a body that only throws would be deduced as void and
    // would not fit a function returning int. logic_error derives from std::exception, so the
    // manager turns it into 1.
    EXPECT_EQ(
        manager.ExecuteFunctionAndConvertException([]() -> int { throw std::logic_error("x"); }),
        1);
    // The depth goes 1, 0, 0; a plain counter would end at -1 and a later increment would then
    // only bring it back to 0.
    manager.IncrementLazilyDisplayErrors();
    manager.DecrementLazilyDisplayErrors();
    manager.DecrementLazilyDisplayErrors(); // never below zero
    EXPECT_EQ(manager.GetLazyDisplayDepth(), 0);
}

class KeyLocalizer : public moxcore::config::Localizer {
public:
    WString localizeString(const char* key) override { return moxcore::utility::UTF8to16(key); }
};

// Fills the slots, checks that each reads back, then resets and checks that they are empty.
// Without the first round of checks, a setter that did nothing would pass the second.
TEST_F(Moxcore, ParserFactoryIsOwnedOnceAndResetClearsEveryRegistration) {
    // Allocated with new because an accepted factory belongs to the slot from then on and is
    // deleted by the reset; the test must not delete it.
    auto* first = new moxcore::xml::MSXMLParserFactory;
    EXPECT_TRUE(moxcore::xml::SetParserFactory(first));
    // On the stack on purpose: had the refusing call taken ownership anyway, the reset would
    // delete an object that was never allocated with new.
    moxcore::xml::MSXMLParserFactory second;
    EXPECT_FALSE(moxcore::xml::SetParserFactory(&second)); // refused: the caller keeps it
    EXPECT_EQ(moxcore::xml::GetParserFactory(), first);

    // Also on the stack, but here Set is accepted. The localizer slot therefore only borrows the
    // object, and a reset may clear the pointer but not delete what it points to.
    KeyLocalizer localizer;
    moxcore::config::Localizer::Set(&localizer, u"res");
    moxcore::config::SetCompanyName(u"Velquor");
    moxcore::config::SetColorManagementCallback([](const void*) {});
    moxcore::utility::ActionRecorder::GetInstance().ShutDown();
    moxcore::utility::ReportAssertionFailure("false", "f", "core/File", 484);
    EXPECT_EQ(moxcore::config::Localizer::Get(), &localizer);
    EXPECT_EQ(moxcore::config::Localizer::GetDirectory(), u"res");
    EXPECT_EQ(moxcore::config::GetCompanyName(), u"Velquor");
    EXPECT_TRUE(moxcore::config::HasColorManagementCallback());
    EXPECT_EQ(moxcore::utility::ActionRecorder::GetInstance().GetShutDownCount(), 1);
    ASSERT_EQ(moxcore::utility::GetAssertionReports().size(), 1u);
    EXPECT_EQ(moxcore::utility::GetAssertionReports()[0].line, 484);

    // Called in the body so that its effect can be checked. TearDown calls it again on slots that
    // are already empty, so a repeated reset has to be harmless.
    moxcore::ResetWorld();
    EXPECT_EQ(moxcore::xml::GetParserFactory(), nullptr); // deleted: no leak under the sanitizer
    EXPECT_EQ(moxcore::config::Localizer::Get(), nullptr);
    EXPECT_EQ(moxcore::config::GetCompanyName(), u"");
    EXPECT_FALSE(moxcore::config::HasColorManagementCallback());
    EXPECT_EQ(moxcore::utility::ActionRecorder::GetInstance().GetShutDownCount(), 0);
    EXPECT_TRUE(moxcore::utility::GetAssertionReports().empty());
}

} // namespace
