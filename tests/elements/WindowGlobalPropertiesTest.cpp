// WindowGlobalPropertiesTest.cpp: the `Window` statics: facts from the global object, the
// script dialogs through the runtime, find and getResourceText.
#include "support/PropertyComponentFixture.h"

#include "model/PropertyIds.h"
#include "qvcore/Dialogs.h"
#include "qvcore/ErrorCodes.h"

#include <gtest/gtest.h>

namespace Trelis {

namespace {

class WindowGlobalPropertiesTest : public PropertyComponentFixture {
protected:
    void SetUp() override {
        PropertyComponentFixture::SetUp();
        QvCore::Dialogs::reset();
        root = WindowElementBase::getRootWindowElement();
        ASSERT_NE(root, nullptr);
    }
    void TearDown() override {
        QvCore::Dialogs::reset();
        for (TestWindow* window : made)
            window->release();
        PropertyComponentFixture::TearDown();
    }
    int call(std::uint32_t id, const QvCore::Array& args, QvCore::Variant& result) {
        error.clear();
        return root->call(id, args, result, &error);
    }
    TestWindow* make(const QvCore::Array& args) {
        TestWindow* window = nullptr;
        EXPECT_EQ(newWindow(args, window), 0);
        made.push_back(window);
        return window;
    }
    WindowElementBase* root = nullptr;
    std::vector<TestWindow*> made;
};

TEST_F(WindowGlobalPropertiesTest, FactsAreTheGlobalObjects) {
    for (const char* name : {"version", "coreVersion", "frameworkName", "compatibility"}) {
        SCOPED_TRACE(name);
        QvCore::Variant fromWindow, fromGlobal;
        ASSERT_EQ(root->get(QvCore::String(name), fromWindow), 0);
        ASSERT_EQ(global().get(QvCore::String(name), fromGlobal), 0);
        EXPECT_EQ(fromWindow.toString(), fromGlobal.toString());
        EXPECT_TRUE(fromWindow.isDefined());
    }
    QvCore::Variant version;
    root->get(kWzProperty_WinCoreVersion, version);
    EXPECT_EQ(version.toString().toUTF8(), "6.2.2");
}

TEST_F(WindowGlobalPropertiesTest, DialogsGoThroughTheRuntime) {
    struct Case {
        const char* label;
        std::uint32_t id;
        QvCore::Array args;
        QvCore::DialogKind kind;
        const char* title;
        bool flag;
        const char* defaultText;
    };
    const Case cases[] = {
        {"alert with a message only",
         kWzProperty_WinAlert,
         {QvCore::Variant("Hi")},
         QvCore::DialogKind::Alert,
         "Script Alert",
         false,
         ""},
        {"alert with title and icon",
         kWzProperty_WinAlert,
         {QvCore::Variant("Hi"), QvCore::Variant("T"), QvCore::Variant(true)},
         QvCore::DialogKind::Alert,
         "T",
         true,
         ""},
        {"confirm",
         kWzProperty_WinConfirm,
         {QvCore::Variant("Sure?")},
         QvCore::DialogKind::Confirm,
         "Script Alert",
         true,
         ""},
        {"confirm with no as default",
         kWzProperty_WinConfirm,
         {QvCore::Variant("Sure?"), QvCore::Variant(true), QvCore::Variant("T")},
         QvCore::DialogKind::Confirm,
         "T",
         false,
         ""},
        {"prompt with a message only",
         kWzProperty_WinPrompt,
         {QvCore::Variant("Name?")},
         QvCore::DialogKind::Prompt,
         "Script Prompt",
         false,
         ""},
        {"prompt with default and title",
         kWzProperty_WinPrompt,
         {QvCore::Variant("Name?"), QvCore::Variant("Bo"), QvCore::Variant("T")},
         QvCore::DialogKind::Prompt,
         "T",
         false,
         "Bo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QvCore::Dialogs::reset();
        QvCore::Variant result;
        ASSERT_EQ(call(c.id, c.args, result), 0);
        ASSERT_EQ(QvCore::Dialogs::getRequests().size(), 1u);
        const QvCore::DialogRequest& request = QvCore::Dialogs::getRequests()[0];
        EXPECT_EQ(request.kind, c.kind);
        EXPECT_EQ(request.title.toUTF8(), c.title);
        EXPECT_EQ(request.text, c.args[0].toString());
        if (c.kind != QvCore::DialogKind::Prompt) {
            EXPECT_EQ(request.flag, c.flag);
        } else {
            EXPECT_EQ(request.defaultText.toUTF8(), c.defaultText);
            EXPECT_TRUE(result.isNull()); // cancelled without a hook
        }
    }
}

TEST_F(WindowGlobalPropertiesTest, AnsweredDialogsGiveTheirAnswers) {
    QvCore::Dialogs::setHook([](const QvCore::DialogRequest&) {
        return QvCore::DialogReply{true, "typed"};
    });
    QvCore::Variant result;
    ASSERT_EQ(call(kWzProperty_WinPrompt, {QvCore::Variant("Name?")}, result), 0);
    EXPECT_EQ(result, QvCore::Variant("typed"));
    ASSERT_EQ(call(kWzProperty_WinConfirm, {QvCore::Variant("Sure?")}, result), 0);
    EXPECT_EQ(result, QvCore::Variant(true));
    ASSERT_EQ(call(kWzProperty_WinAlert, {QvCore::Variant("Hi")}, result), 0);
    EXPECT_TRUE(result.isUndefined());
}

QvCore::Variant nameProperty(const char* name) {
    auto* object = new QvCore::LiveObject("Object");
    object->put(QvCore::String("name"), QvCore::Variant(name));
    QvCore::Variant value;
    value.adoptLiveObject(object);
    return value;
}

TEST_F(WindowGlobalPropertiesTest, FindMatchesNamesOrTitlesAndTypes) {
    TestWindow* dialog = make({QvCore::Variant("dialog"), QvCore::Variant("Settings"),
                               QvCore::Variant(), nameProperty("main")});
    TestWindow* palette = make({QvCore::Variant("palette"), QvCore::Variant("Tools")});
    struct Case {
        const char* label;
        QvCore::Array args;
        int code;
        WindowElementBase* found;
    };
    const Case cases[] = {
        {"name", {QvCore::Variant("main")}, 0, dialog},
        {"name in another case", {QvCore::Variant("MAIN")}, 0, dialog},
        {"a title is no name", {QvCore::Variant("Tools")}, 0, nullptr},
        {"type and title", {QvCore::Variant("palette"), QvCore::Variant("Tools")}, 0, palette},
        {"type null", {QvCore::Variant::null(), QvCore::Variant("Settings")}, 0, dialog},
        {"type word null", {QvCore::Variant("null"), QvCore::Variant("Tools")}, 0, palette},
        {"empty type", {QvCore::Variant(""), QvCore::Variant("Tools")}, 0, palette},
        {"other type", {QvCore::Variant("dialog"), QvCore::Variant("Tools")}, 0, nullptr},
        {"no argument", {}, QvCore::kErrMissingArgument, nullptr},
        {"undefined argument", {QvCore::Variant()}, QvCore::kErrMissingArgument, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QvCore::Variant result("not set");
        EXPECT_EQ(call(kWzProperty_WinFind, c.args, result), c.code);
        if (c.found) {
            EXPECT_EQ(result.getLiveObject(), c.found);
        } else {
            EXPECT_TRUE(result.isNull());
        }
    }
    palette->invalidate(); // closed windows are not found
    QvCore::Variant result;
    ASSERT_EQ(
        call(kWzProperty_WinFind, {QvCore::Variant("palette"), QvCore::Variant("Tools")}, result),
        0);
    EXPECT_TRUE(result.isNull());
}

TEST_F(WindowGlobalPropertiesTest, GetResourceTextAndUnknownMembers) {
    QvCore::Variant result;
    ASSERT_EQ(call(kWzProperty_WinGetLocTxt, {QvCore::Variant("$$$/none=")}, result), 0);
    EXPECT_EQ(result, QvCore::Variant(""));
    EXPECT_EQ(call(kWzProperty_WinGetLocTxt, {}, result), QvCore::kErrMissingArgument);
    EXPECT_EQ(root->put(kWzProperty_WinVersion, QvCore::Variant(1)), QvCore::kErrNotHandled);
}

} // namespace

} // namespace Trelis
