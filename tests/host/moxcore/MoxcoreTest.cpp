// MoxcoreTest.cpp: string conversions, the error and localiser slots, the parser factory's
// ownership, and the reset of every registration.
#include "moxcore/World.h"
#include "moxcore/config/ClientSettings.h"
#include "moxcore/config/ErrorManager.h"
#include "moxcore/config/Localizer.h"
#include "moxcore/utility/ActionRecorder.h"
#include "moxcore/utility/AssertionReport.h"
#include "moxcore/utility/ImmutableString.h"
#include "moxcore/utility/UnicodeConversion.h"
#include "moxcore/xml/ParserFactory.h"

#include <gtest/gtest.h>

namespace {

using moxcore::utility::ByteString;
using moxcore::utility::WString;

class Moxcore : public ::testing::Test {
protected:
    void SetUp() override { moxcore::ResetWorld(); }
    void TearDown() override { moxcore::ResetWorld(); }
};

std::string asText(const ByteString& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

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
    EXPECT_EQ(moxcore::utility::UTF8to16("\x80z"), u"\uFFFDz"); // stray continuation
    EXPECT_EQ(moxcore::utility::UTF8to16("\xED\xA0\x80"),
              u"\uFFFD\uFFFD\uFFFD"); // encoded surrogate
    EXPECT_TRUE(moxcore::utility::ImmutableString().IsEmpty());
}

class ThrowingManager : public moxcore::config::ErrorManager {
public:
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
        throw std::runtime_error(std::string("formatted:") + key);
    }
};

TEST_F(Moxcore, RaisedErrorsGoThroughTheInstalledManager) {
    const char* key = "$$$/moxcore/utility/Error/InvalidTypeConversion=Invalid type conversion.";
    try {
        moxcore::config::RaiseError(key);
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
                EXPECT_EQ(std::string(e.what()).rfind("formatted:", 0), 0u);
                throw;
            }
        },
        std::runtime_error);
    EXPECT_EQ(
        manager.ExecuteFunctionAndConvertException([]() -> int { throw std::logic_error("x"); }),
        1);
    manager.IncrementLazilyDisplayErrors();
    manager.DecrementLazilyDisplayErrors();
    manager.DecrementLazilyDisplayErrors(); // never below zero
    EXPECT_EQ(manager.GetLazyDisplayDepth(), 0);
}

class KeyLocalizer : public moxcore::config::Localizer {
public:
    WString localizeString(const char* key) override { return moxcore::utility::UTF8to16(key); }
};

TEST_F(Moxcore, ParserFactoryIsOwnedOnceAndResetClearsEveryRegistration) {
    auto* first = new moxcore::xml::MSXMLParserFactory;
    EXPECT_TRUE(moxcore::xml::SetParserFactory(first));
    moxcore::xml::MSXMLParserFactory second;
    EXPECT_FALSE(moxcore::xml::SetParserFactory(&second)); // refused: the caller keeps it
    EXPECT_EQ(moxcore::xml::GetParserFactory(), first);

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

    moxcore::ResetWorld();
    EXPECT_EQ(moxcore::xml::GetParserFactory(), nullptr); // deleted: no leak under the sanitizer
    EXPECT_EQ(moxcore::config::Localizer::Get(), nullptr);
    EXPECT_EQ(moxcore::config::GetCompanyName(), u"");
    EXPECT_FALSE(moxcore::config::HasColorManagementCallback());
    EXPECT_EQ(moxcore::utility::ActionRecorder::GetInstance().GetShutDownCount(), 0);
    EXPECT_TRUE(moxcore::utility::GetAssertionReports().empty());
}

} // namespace
