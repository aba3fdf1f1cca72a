// Ostrel_TrelisTest.cpp: start and exit of the entry object, its records and its theme colours.
#include "support/EntryObjectFixture.h"

#include "core/Ostrel_ResourceNameService.h"
#include "core/Ostrel_TrelisFactory.h"
#include "driver/HostSetup.h"
#include "driver/World.h"
#include "model/PropertyIds.h"
#include "moxcore/config/ErrorManager.h"
#include "moxcore/config/Localizer.h"
#include "moxcore/utility/ActionRecorder.h"
#include "moxcore/xml/ParserFactory.h"
#include "moxui/skins/SkinManager.h"
#include "moxui/ui/KeyframeThemeEditor.h"
#include "moxui/ui/Theme.h"
#include "moxui/ui/UI_NodeManager.h"
#include "qvcore/Array.h"
#include "qvcore/Error.h"
#include "support/ToolkitFixture.h"

#include <memory>

namespace Trelis {

namespace {

QvCore::String readGlobal(TrelisBase& global, std::uint32_t id) {
    QvCore::Variant value;
    EXPECT_EQ(global.get(id, value, nullptr), 0);
    return value.toString();
}

int shutDownCount() {
    return moxcore::utility::ActionRecorder::GetInstance().GetShutDownCount();
}

bool toolkitOwnsHostFramework() {
    return moxui::ui::UI_NodeManager::Get(true) && moxcore::config::ErrorManager::Get() &&
           moxcore::config::Localizer::Get() && moxcore::xml::GetParserFactory() &&
           dynamic_cast<moxui::ui::KeyframeThemeEditor*>(moxui::ui::Theme::Get());
}

bool hostFrameworkIsGone() {
    return !moxui::ui::UI_NodeManager::Get(true) && !moxcore::config::ErrorManager::Get() &&
           !moxcore::config::Localizer::Get() && !moxcore::xml::GetParserFactory() &&
           !moxui::ui::Theme::Get();
}

class EntryObject : public EntryObjectFixture {};

} // namespace

// ---- Start and exit ----

TEST_F(EntryObject, StartSetsUpTheToolkitAndExitTakesItDown) {
    Ostrel_Trelis& entry = startTrelis();
    EXPECT_TRUE(entry.isInitialized());
    EXPECT_EQ(TrelisBase::getInstance(), &entry);
    ASSERT_NE(Ostrel_TrelisFactory::getPlatformInstance(), nullptr);
    EXPECT_EQ(entry.getResourceNameService(),
              Ostrel_TrelisFactory::getPlatformInstance()->getPlatformResourceService());
    EXPECT_EQ(QvCore::LiveObject::getFactory("Trelis"), &entry);
    EXPECT_TRUE(toolkitOwnsHostFramework());
    Factory* factory = Factory::getInstance();
    EXPECT_EQ(entry.start(nullptr), 0) << "a second start changes nothing";
    EXPECT_EQ(Factory::getInstance(), factory);

    QvCore::Error error;
    EXPECT_EQ(entry.exit(&error), 0);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(entry.isInitialized());
    EXPECT_EQ(Factory::getInstance(), nullptr);
    EXPECT_EQ(QvCore::LiveObject::getFactory("Trelis"), nullptr);
    EXPECT_TRUE(hostFrameworkIsGone());
    EXPECT_EQ(shutDownCount(), 1);
    EXPECT_EQ(entry.exit(&error), 501) << "a second exit finds nothing to do";
    EXPECT_TRUE(error.isEmpty());
}

TEST_F(EntryObject, HostThatSetTheFrameworkUpKeepsIt) {
    driver::PreinitHost();
    moxui::ui::UI_NodeManager* hostManager = moxui::ui::UI_NodeManager::Get(true);
    moxui::ui::Theme* hostTheme = moxui::ui::Theme::Get();
    Ostrel_Trelis& entry = startTrelis();
    EXPECT_EQ(moxui::ui::UI_NodeManager::Get(true), hostManager);
    EXPECT_EQ(moxui::ui::Theme::Get(), hostTheme);
    EXPECT_EQ(moxcore::config::ErrorManager::Get(), nullptr);

    EXPECT_EQ(entry.exit(nullptr), 0);
    EXPECT_EQ(moxui::ui::UI_NodeManager::Get(true), hostManager);
    EXPECT_EQ(moxui::ui::Theme::Get(), hostTheme);
    EXPECT_EQ(shutDownCount(), 0);
}

TEST_F(EntryObject, ExitBeforeStartAnswers501AndPushesNothing) {
    Ostrel_Trelis& entry = makeTrelis();
    QvCore::Error error;
    EXPECT_EQ(entry.exit(&error), 501);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(entry.isInitialized());
}

TEST_F(EntryObject, StartWithoutInvokeCallbackFailsAndUndoesItself) {
    for (const bool hostSetUp : {false, true}) {
        SCOPED_TRACE(hostSetUp ? "host set the framework up" : "toolkit sets it up");
        driver::ResetWorld();
        if (hostSetUp) driver::PreinitHost();
        ApplicationCallbackFunctions callbacks = recordingCallbacks();
        callbacks.invokeScriptObjMethodFunction = nullptr;
        auto* entry = new Ostrel_Trelis({nullptr, nullptr}, callbacks);

        QvCore::Error error;
        EXPECT_EQ(entry->start(&error), 2);
        ASSERT_EQ(error.size(), 1u);
        EXPECT_EQ(error.getCode(), 2);
        EXPECT_NE(error.getText().find("invokeScriptObjMethodFunction"), -1)
            << error.getText().toUTF8();
        EXPECT_FALSE(entry->isInitialized());
        EXPECT_EQ(Factory::getInstance(), nullptr);
        EXPECT_EQ(QvCore::LiveObject::getFactory("Trelis"), nullptr);
        EXPECT_EQ(moxui::ui::UI_NodeManager::Get(true) != nullptr, hostSetUp);
        EXPECT_EQ(moxcore::config::ErrorManager::Get(), nullptr);

        QvCore::Error exitError;
        EXPECT_EQ(entry->exit(&exitError), 501);
        EXPECT_TRUE(exitError.isEmpty());
        EXPECT_EQ(entry->getRefCount(), 1);
        entry->release();
        expectNoLiveToolkitObjects();
    }
}

TEST_F(EntryObject, StartsAndExitsAgainWithAnotherEntryObject) {
    for (int round = 0; round < 3; ++round) {
        auto* entry = new Ostrel_Trelis({nullptr, nullptr}, recordingCallbacks());
        EXPECT_EQ(entry->start(nullptr), 0);
        EXPECT_TRUE(toolkitOwnsHostFramework());
        EXPECT_EQ(entry->exit(nullptr), 0);
        entry->release();
        expectNoLiveToolkitObjects();
        EXPECT_TRUE(hostFrameworkIsGone());
    }
}

// ---- Records and callbacks ----

TEST_F(EntryObject, KeepsCopiesOfTheHostRecords) {
    int hostWord = 0;
    const auto window = reinterpret_cast<HWND>(std::uintptr_t(0x1234));
    const auto later = reinterpret_cast<HWND>(std::uintptr_t(0x5678));
    ApplicationEnvironment environment{&hostWord, window};
    const ApplicationCallbackFunctions callbacks = recordingCallbacks();
    auto* entry = new Ostrel_Trelis(environment, callbacks);
    environment.mainWindow = nullptr; // the entry object holds its own copy

    EXPECT_EQ(entry->getAppEnvironment().hostData, &hostWord);
    EXPECT_EQ(entry->getAppEnvironment().mainWindow, window);
    EXPECT_EQ(entry->getAppCallbacks().clientData, &log());
    EXPECT_EQ(entry->getAppCallbacks().modalDepthChangedFunction,
              callbacks.modalDepthChangedFunction);
    entry->registerAppMainWindow(later);
    EXPECT_EQ(entry->getAppEnvironment().mainWindow, window) << "ignored before start";

    ASSERT_EQ(entry->start(nullptr), 0);
    entry->registerAppMainWindow(later);
    EXPECT_EQ(entry->getAppEnvironment().mainWindow, later);
    EXPECT_EQ(entry->exit(nullptr), 0);
    entry->release();
}

TEST_F(EntryObject, HandsTheHostCallbacksToTheToolkit) {
    Ostrel_Trelis& entry = startTrelis();
    entry.changeModalDepth(1);
    EXPECT_EQ(log().depthCalls, 1);
    EXPECT_EQ(log().lastDepth, 1u);
    EXPECT_EQ(log().depthClientData, &log());
    entry.changeModalDepth(-1);
    EXPECT_EQ(log().lastDepth, 0u);

    QvCore::Variant target;
    QvCore::Variant result;
    const QvCore::Array arguments;
    EXPECT_EQ(
        TrelisBase::callInvokeScriptObjMethod(&target, "layout", &arguments, &result, nullptr), 0);
    EXPECT_EQ(log().invokeCalls, 1);
    EXPECT_EQ(log().invokeClientData, &log());
}

TEST_F(EntryObject, ReportsThePlatformVersionsAndName) {
    Ostrel_Trelis& entry = startTrelis();
    EXPECT_EQ(entry.getVersion(true), 393730);
    EXPECT_EQ(entry.getVersion(false), 393480);
    EXPECT_EQ(readGlobal(entry, kWzProperty_WinCoreVersion), "6.2.2");
    EXPECT_EQ(readGlobal(entry, kWzProperty_WinVersion), "6.1.8");
    EXPECT_EQ(readGlobal(entry, kWzProperty_WinUIFrameworkName), "Ostrel");
}

// ---- Theme colours ----

namespace {

struct ThemeColorCase {
    const char* kind;
    const char* name;
    unsigned colorId; // without a skin of the toolkit's key
};

// clang-format off
const ThemeColorCase kThemeColors[] = {
    {"brush", "background", 1},  {"brush", "disabledBackground", 1},
    {"brush", "selection", 234}, {"brush", "focusRing", 267},
    {"pen", "foreground", 2},    {"pen", "disabledForeground", 3},
    {"pen", "selection", 2},
};
// clang-format on

void expectThemeColor(const TrelisBase& global, const char* kind, const char* name,
                      unsigned colorId) {
    SCOPED_TRACE(std::string(kind) + ":" + name);
    QvCore::Variant value;
    ASSERT_TRUE(global.getTheme(kind, name, value));
    const QvCore::Array* rgba = value.getArray();
    ASSERT_NE(rgba, nullptr);
    ASSERT_EQ(rgba->length(), 4);
    const moxui::ui::ColorRGBA expected = moxui::ui::Theme::Get()->GetColor(colorId);
    EXPECT_FLOAT_EQ((*rgba)[0].getDouble(), expected.red);
    EXPECT_FLOAT_EQ((*rgba)[1].getDouble(), expected.green);
    EXPECT_FLOAT_EQ((*rgba)[2].getDouble(), expected.blue);
    EXPECT_FLOAT_EQ((*rgba)[3].getDouble(), expected.alpha);
}

class ToolkitSkin : public moxui::skins::Skin {
public:
    unsigned GetFocusRingColorID() const override { return 101; }
    unsigned GetSelectionColorID() const override { return 100; }
};

} // namespace

TEST_F(EntryObject, RegistersTheSevenThemeColoursFromTheHostTheme) {
    const Ostrel_Trelis& entry = startTrelis();
    for (const ThemeColorCase& c : kThemeColors)
        expectThemeColor(entry, c.kind, c.name, c.colorId);
}

TEST_F(EntryObject, ASkinOfTheToolkitNamesSelectionAndFocusRingColours) {
    moxui::skins::SkinManager::GetDefaultSet().AddSkin("class Trelis::Ostrel_Trelis",
                                                       std::make_unique<ToolkitSkin>());
    const Ostrel_Trelis& entry = startTrelis();
    expectThemeColor(entry, "brush", "selection", 100);
    expectThemeColor(entry, "brush", "focusRing", 101);
    expectThemeColor(entry, "brush", "background", 1);
}

TEST_F(EntryObject, ASecondRegistrationReplacesTheColours) {
    Ostrel_Trelis& entry = startTrelis();
    QvCore::Variant light;
    ASSERT_TRUE(entry.getTheme("brush", "background", light));
    moxui::ui::Theme::Get()->SetBrightness(0);
    entry.registerThemeColors();
    QvCore::Variant dark;
    ASSERT_TRUE(entry.getTheme("brush", "background", dark));
    EXPECT_NE(dark.toString(), light.toString()) << "the keyframe theme is darker at 0";
    for (const ThemeColorCase& c : kThemeColors)
        expectThemeColor(entry, c.kind, c.name, c.colorId);
}

TEST_F(EntryObject, HostsCannotRegisterThemeValuesThroughIt) {
    Ostrel_Trelis& entry = startTrelis();
    EXPECT_EQ(entry.registerTheme("brush", "background", QvCore::Variant(1.0)), 0);
    EXPECT_EQ(entry.registerTheme("brush", "custom", QvCore::Variant(1.0)), 0);
    QvCore::Variant value;
    EXPECT_FALSE(entry.getTheme("brush", "custom", value));
    expectThemeColor(entry, "brush", "background", 1);
}

} // namespace Trelis
