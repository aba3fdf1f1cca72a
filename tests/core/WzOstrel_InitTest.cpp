// WzOstrel_InitTest.cpp: the host-framework set-up, its services and the keyframe theme.
#include "core/WzOstrel_Init.h"
#include "core/KeyframeThemeTable.h"
#include "core/MOXErrorManager.h"
#include "core/MOXLocalizer.h"
#include "driver/HostSetup.h"
#include "driver/World.h"
#include "moxcore/config/ClientSettings.h"
#include "moxcore/config/ErrorManager.h"
#include "moxcore/config/Localizer.h"
#include "moxcore/utility/ActionRecorder.h"
#include "moxcore/utility/AssertionReport.h"
#include "moxui/ui/KeyframeThemeEditor.h"
#include "moxui/ui/OS_Window.h"
#include "moxui/ui/Theme.h"
#include "moxui/ui/UI_NodeManager.h"

#include <boost/function/function_base.hpp>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Trelis {

namespace {

using moxcore::config::ReplacementValue;

// Every test starts and ends with a reset driver world. mFlag records whether initHostFramework()
// did the set-up itself, and shutdownHostFramework() uses it to decide whether there is anything
// to take down.
class HostFramework : public ::testing::Test {
protected:
    void SetUp() override { driver::ResetWorld(); }
    void TearDown() override {
        // The shutdown runs while the driver's world still stands. For a test that never
        // initialised, mFlag is false and the call leaves the framework as it is.
        shutdownHostFramework(mFlag);
        driver::ResetWorld();
    }
    bool mFlag = false;
};

// Expected colours are written in the table's own components and pass through the editor's
// conversion, so the tests compare table values and not hand-computed RGB.
moxui::ui::ColorRGBA hsv(float hue, float c2, float c3, float alpha) {
    return moxui::ui::KeyframeThemeEditor::HsvToRgb(hue, c2, c3, alpha);
}

// Reads from the installed theme, so initHostFramework() must have run first. EXPECT_FLOAT_EQ
// allows for rounding in the conversion and interpolation.
void expectColor(unsigned id, const moxui::ui::ColorRGBA& expected) {
    SCOPED_TRACE(id);
    const moxui::ui::ColorRGBA color = moxui::ui::Theme::Get()->GetColor(id);
    EXPECT_FLOAT_EQ(color.red, expected.red);
    EXPECT_FLOAT_EQ(color.green, expected.green);
    EXPECT_FLOAT_EQ(color.blue, expected.blue);
    EXPECT_FLOAT_EQ(color.alpha, expected.alpha);
}

} // namespace

// ---- Set-up and shutdown ----

TEST_F(HostFramework, SetsTheFrameworkUpWhenTheHostHasNot) {
    initHostFramework(mFlag);
    EXPECT_TRUE(mFlag);
    moxui::ui::UI_NodeManager* manager = moxui::ui::UI_NodeManager::Get(true);
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->AreMnemonicsEnabled());
    EXPECT_TRUE(moxui::ui::OS_Window::IsInitialized());
    EXPECT_TRUE(moxcore::config::HasColorManagementCallback());
    EXPECT_EQ(moxcore::config::GetCompanyName(), u"Velquor");
    EXPECT_EQ(moxcore::config::GetClientName(), u"Trelis");
    EXPECT_EQ(moxcore::config::GetClientInternalVersion(), u"1.0");
    EXPECT_EQ(moxcore::config::GetClientBuildNumber(), u"0");
    // The casts prove that the installed services are the toolkit's own classes; a check for
    // non-null would also accept another manager.
    EXPECT_NE(dynamic_cast<moxtrelis::MOXErrorManager*>(moxcore::config::ErrorManager::Get()),
              nullptr);
    EXPECT_NE(dynamic_cast<moxtrelis::MOXLocalizer*>(moxcore::config::Localizer::Get()), nullptr);
    auto* editor = dynamic_cast<moxui::ui::KeyframeThemeEditor*>(moxui::ui::Theme::Get());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetCapacity(), 385);
    EXPECT_EQ(editor->GetVersion(), 3);
}

TEST_F(HostFramework, ShutdownWithdrawsEveryServiceBeforeDeletingIt) {
    initHostFramework(mFlag);
    shutdownHostFramework(mFlag);
    EXPECT_TRUE(mFlag) << "the flag stays set";
    // Null here also shows that Get(true) does not make a new manager on demand.
    EXPECT_EQ(moxui::ui::UI_NodeManager::Get(true), nullptr);
    EXPECT_EQ(moxui::ui::Theme::Get(), nullptr);
    EXPECT_EQ(moxcore::config::ErrorManager::Get(), nullptr);
    EXPECT_EQ(moxcore::config::Localizer::Get(), nullptr);
    EXPECT_EQ(moxcore::utility::ActionRecorder::GetInstance().GetShutDownCount(), 1);
    // A host error after the shutdown reaches no deleted manager: the host core's own error.
    EXPECT_THROW(moxcore::config::RaiseError("$$$/Test/Error=Failed."), moxcore::config::Exception);
    // Cleared by hand because the shutdown leaves it set; otherwise TearDown() would shut the
    // framework down a second time.
    mFlag = false;
}

TEST_F(HostFramework, LeavesAFrameworkTheHostSetUpAlone) {
    driver::PreinitHost();
    moxui::ui::Theme* hostTheme = moxui::ui::Theme::Get();
    initHostFramework(mFlag);
    EXPECT_FALSE(mFlag);
    // With the host's framework found in place, none of the toolkit's services is installed, so
    // there is still no error manager.
    EXPECT_EQ(moxcore::config::ErrorManager::Get(), nullptr);
    // Because the flag is false, this must leave the host's theme and node manager standing and
    // the action recorder running.
    shutdownHostFramework(mFlag);
    EXPECT_EQ(moxui::ui::Theme::Get(), hostTheme);
    EXPECT_NE(moxui::ui::UI_NodeManager::Get(true), nullptr);
    EXPECT_EQ(moxcore::utility::ActionRecorder::GetInstance().GetShutDownCount(), 0);
}

TEST_F(HostFramework, HostErrorsBecomeRuntimeErrorsWithTheirDefaultText) {
    initHostFramework(mFlag);
    try {
        // The part up to the equals sign is the key's path; what follows is the default text,
        // which becomes the message of the exception.
        moxcore::config::RaiseError("$$$/moxcore/utility/Error/InvalidTypeConversion=Invalid type "
                                    "conversion.");
        FAIL() << "RaiseError returned";
    } catch (const moxcore::config::Exception&) {
        // This handler stands before the one for std::runtime_error, so a host exception fails the
        // test whichever base class it has.
        FAIL() << "the host core's own error instead of the manager's";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "Invalid type conversion.");
    }
}

// ---- Keyframe theme ----

TEST_F(HostFramework, KeyframeTableHasItsStatedShape) {
    std::set<unsigned> ids;
    std::set<float> keys;
    int clears = 0;
    int opaque = 0;
    for (std::size_t i = 0; i < kKeyframeThemeTableSize; ++i) {
        const KeyframeThemeEntry& row = kKeyframeThemeTable[i];
        ids.insert(row.colorId);
        // A clear row opens a block and counts only towards the ids and the clears; its key and
        // alpha are not looked at.
        if (row.op == KeyframeThemeEntry::kClearKeyValues) {
            ++clears;
            continue;
        }
        ASSERT_EQ(row.op, KeyframeThemeEntry::kSetKeyValue) << "row " << i;
        // Besides stating the rule, this stops the test before the next line could index row -1.
        ASSERT_NE(i, 0u) << "the table opens with a clear row";
        // A set row must follow a row of the same id, so the rows of a block lie together, headed
        // by their clear row.
        EXPECT_EQ(kKeyframeThemeTable[i - 1].colorId, row.colorId) << "row " << i;
        keys.insert(row.key);
        if (row.alpha == 1) ++opaque;
    }
    // The totals fit together: 365 clear rows and 1409 set rows make 1774. 365 blocks for 360 ids
    // leave five blocks over, which belong to the ids that have two.
    EXPECT_EQ(kKeyframeThemeTableSize, 1774u);
    EXPECT_EQ(clears, 365);
    EXPECT_EQ(opaque, 1035);
    EXPECT_EQ(ids.size(), 360u);
    // Ids 0 to 365 would be 366 numbers; without the six listed below, 360 remain, so every other
    // id in the range is present.
    EXPECT_EQ(*ids.rbegin(), 365u);
    for (unsigned missing : {203u, 204u, 237u, 238u, 337u, 338u})
        EXPECT_EQ(ids.count(missing), 0u) << missing;
    // Exact comparison of floats works here because the keys are stored constants, not results of
    // a calculation.
    EXPECT_EQ(keys, (std::set<float>{0.0f, 0.5f, 0.501f, 1.0f}));
    EXPECT_EQ(kKeyframeThemeTable[0].colorId, 304u);
}

TEST_F(HostFramework, KeyframeTableBlocksHaveTheirStatedForms) {
    // A block's form: its keys in order, "*" marking a row with the flag set.
    std::map<std::string, int> forms;
    std::string form;
    // Counts the block collected so far. It runs at each clear row and so finishes the block
    // before it; at the first clear row the form is still empty and nothing is counted.
    auto endBlock = [&] {
        if (!form.empty()) ++forms[form];
        form.clear();
    };
    for (std::size_t i = 0; i < kKeyframeThemeTableSize; ++i) {
        const KeyframeThemeEntry& row = kKeyframeThemeTable[i];
        if (row.op == KeyframeThemeEntry::kClearKeyValues) {
            endBlock();
            // The leading bar makes the form non-empty, so even a block without any set row would
            // be counted, as "|".
            form = "|";
            continue;
        }
        std::ostringstream key;
        // Default stream formatting gives the shortest look: 0.501f prints as 0.501 and 1.0f as 1.
        // Keys 0, 0.5 with the flag, 0.501 and 1 thus give "|0|0.5*|0.501|1|".
        key << row.key << (row.flag ? "*" : "") << "|";
        form += key.str();
    }
    // No clear row follows the last block, so it has to be counted here.
    endBlock();
    // The counts add up to the 365 clear rows: 342 + 4 + 12 + 2 + 4 + 1. Their set rows add up
    // too: 346 blocks of four, 14 of one, 4 of two and 1 of three make 1409. A change to the table
    // must keep both sums in step with the shape test above.
    const std::map<std::string, int> expected = {
        {"|0|0.5*|0.501|1|", 341 + 5 - 4}, // the usual block
        {"|0|0.5*|0.501*|1|", 4},          // four of the five later blocks
        {"|0*|", 12},
        {"|0|", 2},
        {"|0|1|", 4},
        {"|1|0.5|0|", 1}, // id 304
    };
    EXPECT_EQ(forms, expected);
}

TEST_F(HostFramework, ThemeEvaluatesTheTableAtItsBrightness) {
    initHostFramework(mFlag);
    moxui::ui::Theme& theme = *moxui::ui::Theme::Get();
    // A new theme starts at brightness 1, so the first checks read the values at key 1.
    EXPECT_FLOAT_EQ(theme.GetBrightness(), 1.0f);
    expectColor(304, hsv(0, 0, 0.92f, 1));
    expectColor(277, hsv(0, 0, 0.95f, 1));
    expectColor(203, moxui::ui::Theme::GetDefaultColor(203)); // not in the table
    theme.SetBrightness(0.5f);
    // Id 304 lists its keys from 1 down to 0, yet reads 0.92, 0.76 and 0.38 at brightness 1, 0.5
    // and 0, so the order of the keys within a block does not matter.
    expectColor(304, hsv(0, 0, 0.76f, 1));
    expectColor(277, hsv(0, 0, 0.35f, 1));
    expectColor(220, hsv(44, 1, 0.8f, 1));
    expectColor(365, hsv(196, 0.86f, 0.65f, 1));
    // Just above the middle, id 277 goes from 0.35 to 0.5. The close pair of keys 0.5 and 0.501 is
    // what makes this step instead of a gradual change.
    theme.SetBrightness(0.501f);
    expectColor(277, hsv(0, 0, 0.5f, 1)); // an abrupt change at the middle
    theme.SetBrightness(0);
    expectColor(304, hsv(0, 0, 0.38f, 1));
    expectColor(162, hsv(0, 1, 1, 1));
}

TEST_F(HostFramework, ALaterBlockOfAnIdReplacesTheEarlierOne) {
    initHostFramework(mFlag);
    // These are the five ids with two blocks. The second block's clear row has to drop the first
    // block's keys, or both sets would mix.
    for (unsigned id : {55u, 235u, 282u, 283u, 307u}) {
        // The last row of the id in the table is its last block's value at brightness 1.
        const KeyframeThemeEntry* last = nullptr;
        int blocks = 0;
        for (std::size_t i = 0; i < kKeyframeThemeTableSize; ++i) {
            const KeyframeThemeEntry& row = kKeyframeThemeTable[i];
            if (row.colorId != id) continue;
            if (row.op == KeyframeThemeEntry::kClearKeyValues) ++blocks;
            last = &row;
        }
        EXPECT_EQ(blocks, 2) << id;
        ASSERT_NE(last, nullptr);
        // The theme stands at brightness 1, so a last row at key 1 gives the expected colour
        // directly, with no interpolation.
        EXPECT_EQ(last->key, 1.0f);
        expectColor(id, hsv(last->hue, last->c2, last->c3, last->alpha));
    }
}

TEST_F(HostFramework, AnUnknownTableOpIsReportedAndSkipped) {
    moxui::ui::KeyframeThemeEditor editor(385, 3);
    // The op of this row is neither clear nor set. It must leave one assertion report and add no
    // key, so id 12 keeps its default colour.
    ApplyKeyframeThemeEntry({12, 2, 1.0f, 0, 0, 0.5f, 1, 0}, editor);
    editor.SetBrightness(1);
    const auto& reports = moxcore::utility::GetAssertionReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].expression, "false");
    EXPECT_NE(reports[0].function.find("ApplyKeyframeThemeEntry"), std::string::npos);
    EXPECT_EQ(editor.GetColor(12), moxui::ui::Theme::GetDefaultColor(12));
}

// ---- Localiser ----

TEST(MOXLocalizer, GivesTheDefaultTextOfLocalisationKeys) {
    // A key starts with "$$$", may stand in parentheses, and has its default text after the first
    // equals sign, so "$$$/A=b=c" gives "b=c". Without an equals sign the whole key comes back,
    // parentheses included; input that does not start as a key gives an empty string. The text is
    // decoded from UTF-8 to UTF-16. One literal is split before its "e" because the compiler would
    // otherwise read that letter as part of the hex escape.
    struct Case {
        const char* key;
        const char16_t* text;
    };
    // clang-format off
    const Case kCases[] = {
        {"$$$/KX/Varnex/UI/OK=OK", u"OK"},
        {"($$$/KX/Varnex/UI/OK=OK)", u"OK"},
        {"$$$/KX/Varnex/UI/OK", u"$$$/KX/Varnex/UI/OK"},
        {"($$$/KX/Varnex/UI/OK)", u"($$$/KX/Varnex/UI/OK)"},
        {"$$$/A=b=c", u"b=c"},
        {"$$$/A=Gr\xC3\xBC\xC3\x9F"
         "e",
         u"Gr\u00FC\u00DFe"},
        {"$$$/A=", u""},
        {"OK", u""},
        {"$$/A=OK", u""},
        {"", u""},
    };
    // clang-format on
    moxtrelis::MOXLocalizer localizer;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(localizer.localizeString(c.key), c.text);
    }
    EXPECT_EQ(localizer.localizeString(nullptr), u"");
}

// ---- Error manager ----

TEST(MOXErrorManager, FormatsMessagesIntoRuntimeErrors) {
    // Placeholders ^1 to ^4 take the values by position, and an empty value leaves its placeholder
    // in the text. "^4^3^2^1" with -1, 2.5, nothing and 4 gives 4, ^3, 2.5 and -1, joined as
    // "4^32.5-1". Only the first occurrence is replaced, so a second ^1 stays. Unlike the
    // localiser, the manager keeps a text that is no key.
    struct Case {
        const char* key;
        ReplacementValue values[4];
        const char* message;
    };
    // clang-format off
    const Case kCases[] = {
        {"$$$/moxcore/utility/Error/InvalidTypeConversion=Invalid type conversion.",
         {},
         "Invalid type conversion."},
        {"$$$/E=File ^1 has ^2 lines",
         {ReplacementValue(moxcore::utility::WString(u"na\u00EFve")),
          ReplacementValue(std::int64_t(5))},
         "File na\xC3\xAFve has 5 lines"},
        {"$$$/E=^1 and ^1", {ReplacementValue(std::uint64_t(7))}, "7 and ^1"},
        {"$$$/E=kept ^1", {ReplacementValue()}, "kept ^1"},
        {"$$$/E=^4^3^2^1",
         {ReplacementValue(std::int64_t(-1)), ReplacementValue(2.5), ReplacementValue(),
          ReplacementValue(std::uint64_t(4))},
         "4^32.5-1"},
        {"no key text", {}, "no key text"},
    };
    // clang-format on
    moxtrelis::MOXErrorManager manager;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.key);
        ReplacementValue values[4] = {c.values[0], c.values[1], c.values[2], c.values[3]};
        try {
            manager.formatErrorMessage(0, c.key, 0, 0, false, values[0], values[1], values[2],
                                       values[3]);
            // Returning at all is the failure, as the message travels in the exception.
            // ADD_FAILURE does not leave the function, so the remaining cases still run.
            ADD_FAILURE() << "formatErrorMessage returned";
        } catch (const std::runtime_error& failure) {
            EXPECT_STREQ(failure.what(), c.message);
        }
    }
}

TEST(MOXErrorManager, ReportsExceptionsOnTheErrorStream) {
    moxtrelis::MOXErrorManager manager;
    // Without an exception the callable's own result is passed through; after a caught one the
    // result is 1.
    EXPECT_EQ(manager.reportExceptions([] { return 7; }), 7);

    testing::internal::CaptureStderr();
    EXPECT_EQ(manager.reportExceptions([]() -> int { throw std::logic_error("broken"); }), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Exception: broken\n");

    testing::internal::CaptureStderr();
    // An int is no std::exception and has no what(), hence the fixed word "unknown".
    EXPECT_EQ(manager.reportExceptions([]() -> int { throw 42; }), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Exception: unknown\n");

    // An empty function is not reported like the others: boost's bad_function_call reaches the
    // caller, although it derives from std::runtime_error.
    EXPECT_THROW(manager.reportExceptions(boost::function<int()>()), boost::bad_function_call);
}

} // namespace Trelis
