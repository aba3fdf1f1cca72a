// DialogsTest.cpp: dialogs answered through the hook and recorded; the modality mark.
#include "qvcore/Dialogs.h"

#include "qvcore/Variant.h"

#include <gtest/gtest.h>

using QvCore::DialogKind;
using QvCore::DialogReply;
using QvCore::DialogRequest;
using QvCore::Dialogs;
using QvCore::String;
using QvCore::Variant;

namespace {

// Checks the dialogs without a user: each call is recorded as a request, and its answer comes from
// the installed hook or, without one, from a fixed refusal. The hook and the record are static
// state shared by the tests, so TearDown resets them each time. The modality test counts callback
// calls as nested scopes open and close, and takes its callback out itself.
class DialogsTest : public ::testing::Test {
protected:
    void TearDown() override { Dialogs::reset(); }
};

TEST_F(DialogsTest, WithoutHookDismissesDeclinesAndCancels) {
    Dialogs::alert("Script Alert", "Hello", true);
    EXPECT_FALSE(Dialogs::confirm("Script Alert", "Sure?", false));
    // Filled beforehand, so that isNull below proves a cancelled prompt overwrites the old result.
    Variant result("stale");
    Dialogs::prompt("Script Prompt", "Name?", Variant("Ann"), result);
    EXPECT_TRUE(result.isNull());

    const auto& requests = Dialogs::getRequests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].kind, DialogKind::Alert);
    EXPECT_EQ(requests[0].title, "Script Alert");
    EXPECT_EQ(requests[0].text, "Hello");
    EXPECT_TRUE(requests[0].flag);
    EXPECT_EQ(requests[1].kind, DialogKind::Confirm);
    EXPECT_EQ(requests[2].kind, DialogKind::Prompt);
    EXPECT_EQ(requests[2].defaultText, "Ann");
}

TEST_F(DialogsTest, HookAnswersConfirmAndPrompt) {
    Dialogs::setHook([](const DialogRequest& request) {
        // A confirm is accepted only for the text "Yes?", while other kinds are accepted whatever
        // they say. The reply text is the default plus "!", so the number 3 comes back as the
        // string "3!" and an empty default as "!".
        return DialogReply{request.kind != DialogKind::Confirm || request.text == "Yes?",
                           request.defaultText + "!"};
    });
    EXPECT_TRUE(Dialogs::confirm("", "Yes?", false));
    EXPECT_FALSE(Dialogs::confirm("", "No?", false));
    Variant result;
    Dialogs::prompt("", "Count?", Variant(3), result);
    ASSERT_TRUE(result.isString());
    EXPECT_EQ(result.getString(), "3!");
    Dialogs::prompt("", "Empty?", Variant(), result);
    EXPECT_EQ(result.getString(), "!");

    Dialogs::reset(); // also removes the hook
    EXPECT_FALSE(Dialogs::confirm("", "Yes?", false));
    // Four requests came before the reset, so a size of 1 shows that the record was emptied along
    // with the hook.
    EXPECT_EQ(Dialogs::getRequests().size(), 1u);
}

int gModalityCalls = 0;
bool gLastModality = false;
void recordModality(bool modal) {
    ++gModalityCalls;
    gLastModality = modal;
}

TEST_F(DialogsTest, ModalityCallbackSeesFirstStartAndLastEnd) {
    // The setter returns the callback it replaces: null here, recordModality at the end.
    EXPECT_EQ(Dialogs::setAppModalityCallback(recordModality), nullptr);
    {
        QvCore::DialogModality outer;
        EXPECT_TRUE(gLastModality);
        {
            QvCore::DialogModality inner;
            EXPECT_EQ(Dialogs::getModalDepth(), 2);
        }
        // Going from depth 1 to 2 and back made no call. Only the steps 0 to 1 and 1 to 0 do,
        // hence 2 calls in the end.
        EXPECT_EQ(gModalityCalls, 1);
    }
    EXPECT_FALSE(gLastModality);
    EXPECT_EQ(gModalityCalls, 2);
    EXPECT_EQ(Dialogs::getModalDepth(), 0);
    EXPECT_EQ(Dialogs::setAppModalityCallback(nullptr), &recordModality);
}

} // namespace
