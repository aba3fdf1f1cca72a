// TrelisBaseTest.cpp: the global object: members, registrations, modal depth, lifecycle.
#include "model/TrelisBase.h"
#include "graphics/UIFont.h"
#include "model/ElementBase.h"
#include "support/TestElements.h"
#include "support/ToolkitFixture.h"

#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Trelis {
namespace {

QvCore::String readString(QvCore::LiveObject& object, const char* name) {
    QvCore::Variant value;
    EXPECT_EQ(object.get(name, value), 0) << name;
    return value.getString();
}

QvCore::LiveObject* readObject(QvCore::LiveObject& object, const char* name,
                               QvCore::Variant& holder) {
    EXPECT_EQ(object.get(name, holder), 0) << name;
    return holder.getLiveObject();
}

// The global object keeps its fonts as live objects.
UIFont* applicationFont(const TrelisBase& global, const char* windowType) {
    QvCore::LiveObject* font = global.getApplicationFont(windowType);
    return font ? static_cast<UIFont*>(font->getAs(UIFont::kInterfaceID)) : nullptr;
}

std::vector<std::string> memberNames(QvCore::LiveObject& object) {
    std::vector<std::uint32_t> ids;
    object.enumerate(ids, 0x40ff0000);
    std::vector<std::string> names;
    for (std::uint32_t id : ids) {
        QvCore::String name;
        object.getNameForID(id, name, 0);
        names.push_back(name.toUTF8());
    }
    return names;
}

using TrelisBaseTest = ToolkitFixture;

// ---- Script members ----

TEST(TrelisBaseVersion, FormatsMajorMinorPatchWithDebugSuffix) {
    struct Case {
        std::int32_t word;
        const char* text;
    };
    const Case kCases[] = {
        {0x60202, "6.2.2"},
        {0, "0.0.0"},
        {0x7fffffff, "32767.255.255"},
        {static_cast<std::int32_t>(0x80060202u), "6.2.2d"},
        {-1, "32767.255.255d"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TrelisBase::formatVersion(c.word), QvCore::String(c.text));
    }
}

TEST_F(TrelisBaseTest, VersionsAndFrameworkNameComeFromTheFactory) {
    factory().platformVersion = static_cast<std::int32_t>(0x80010203u);
    EXPECT_EQ(readString(global(), "coreVersion"), QvCore::String("6.2.2"));
    EXPECT_EQ(readString(global(), "version"), QvCore::String("1.2.3d"));
    EXPECT_EQ(readString(global(), "frameworkName"), QvCore::String("TestFramework"));
}

TEST_F(TrelisBaseTest, EveryPropertyRowIsAnswered) {
    std::vector<std::uint32_t> ids;
    global().enumerate(ids, 0x20ff0000 | QvCore::kEnumNoMethods);
    EXPECT_EQ(ids.size(), 14u) << "9 of the table and 5 of the components";
    for (std::uint32_t id : ids) {
        QvCore::String name;
        ASSERT_EQ(global().getNameForID(id, name, 0xff0000), 0) << id;
        SCOPED_TRACE(name.toUTF8());
        QvCore::Variant value;
        EXPECT_EQ(global().get(id, value), 0);
        EXPECT_TRUE(value.isDefined());
    }
}

TEST_F(TrelisBaseTest, CannotBeClonedOrConstructed) {
    QvCore::LiveObject* copy = nullptr;
    EXPECT_EQ(global().clone(copy), QvCore::kErrCannotCopy);
    EXPECT_EQ(copy, nullptr);
    EXPECT_EQ(QvCore::LiveObject::getFactory("Trelis"), &global());
    EXPECT_EQ(QvCore::LiveObject::create("Trelis", {}, copy, nullptr), QvCore::kErrCannotCopy);
    EXPECT_EQ(copy, nullptr);
}

TEST_F(TrelisBaseTest, InitPublishesTheComponentMembers) {
    QvCore::Variant alignment;
    QvCore::LiveObject* constants = readObject(global(), "Alignment", alignment);
    ASSERT_TRUE(constants);
    QvCore::Variant value;
    EXPECT_EQ(constants->get("AFTER", value), 0);
    EXPECT_EQ(value, QvCore::Variant(8));
    QvCore::Variant environment, again;
    QvCore::LiveObject* env = readObject(global(), "environment", environment);
    ASSERT_TRUE(env);
    EXPECT_NE(readObject(global(), "environment", again), env) << "a fresh object per read";
    EXPECT_EQ(env->get("textDirection", value), 0);
    EXPECT_EQ(value, QvCore::Variant(0));
    QvCore::Variant events;
    EXPECT_TRUE(readObject(global(), "events", events));
    QvCore::Variant styles;
    EXPECT_TRUE(readObject(global(), "FontStyle", styles));
}

// ---- Application fonts ----

TEST_F(TrelisBaseTest, ApplicationFontsFillPaletteAndWindowFromTheDialogFont) {
    QvCore::Variant empty;
    QvCore::LiveObject* none = readObject(global(), "applicationFonts", empty);
    ASSERT_TRUE(none);
    EXPECT_TRUE(memberNames(*none).empty());

    ASSERT_EQ(global().registerApplicationFont("Dialog", "Tahoma", nullptr), 0);
    QvCore::Variant fonts;
    QvCore::LiveObject* table = readObject(global(), "applicationFonts", fonts);
    ASSERT_TRUE(table);
    EXPECT_EQ(memberNames(*table), (std::vector<std::string>{"dialog", "palette", "window"}));
    QvCore::LiveObject* dialogFont = global().getApplicationFont("dialog");
    ASSERT_TRUE(dialogFont);
    for (const char* type : {"dialog", "palette", "window"}) {
        SCOPED_TRACE(type);
        QvCore::Variant font;
        EXPECT_EQ(table->get(type, font), 0);
        EXPECT_EQ(font.getLiveObject(), dialogFont);
    }
}

TEST_F(TrelisBaseTest, ApplicationFontLookupFallsBackToTheDialogFont) {
    EXPECT_EQ(global().getApplicationFont("dialog"), nullptr);
    ASSERT_EQ(global().registerApplicationFont("Palette", "Verdana", nullptr), 0);
    EXPECT_EQ(global().getApplicationFont("window"), nullptr);
    ASSERT_EQ(global().registerApplicationFont("dialog", "Tahoma", nullptr), 0);
    struct Case {
        const char* type;
        const char* family;
    };
    // clang-format off
    const Case kCases[] = {
        {"palette", "Verdana"},
        {"Palette", "Tahoma"},
        {"dialog", "Tahoma"},
        {"window", "Tahoma"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.type);
        UIFont* font = applicationFont(global(), c.type);
        ASSERT_TRUE(font);
        EXPECT_EQ(font->getFontName(), QvCore::String(c.family));
    }
}

TEST_F(TrelisBaseTest, UnusableFontDescriptionRegistersTheFallbackAndReportsItsError) {
    factory().failingFont = "Broken";
    QvCore::Error error;
    EXPECT_EQ(global().registerApplicationFont("dialog", "Broken", &error), 510);
    EXPECT_EQ(error.getCode(), 510);
    UIFont* font = applicationFont(global(), "dialog");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->getFontName(), QvCore::String("Courier New:14"));
}

TEST_F(TrelisBaseTest, FontDescriptionWithABraceMustParse) {
    QvCore::Error error;
    EXPECT_NE(global().registerApplicationFont("dialog", "{ family: ", &error), 0);
    EXPECT_NE(error.getCode(), 0);
    ASSERT_TRUE(applicationFont(global(), "dialog"));
    EXPECT_EQ(applicationFont(global(), "dialog")->getFontName(), QvCore::String("Courier New:14"));
}

TEST_F(TrelisBaseTest, ReRegisteredFontReplacesAndReleasesTheOldOne) {
    ASSERT_EQ(global().registerApplicationFont("dialog", "Tahoma", nullptr), 0);
    QvCore::LiveObject* first = global().getApplicationFont("dialog");
    first->addRef();
    const int held = first->getRefCount();
    ASSERT_EQ(global().registerApplicationFont("DIALOG", "Arial", nullptr), 0);
    EXPECT_EQ(first->getRefCount(), held - 1);
    EXPECT_EQ(applicationFont(global(), "dialog")->getFontName(), QvCore::String("Arial"));
    first->release();
}

// ---- Themes and workspaces ----

TEST_F(TrelisBaseTest, ThemesAreKeyedByKindAndName) {
    EXPECT_EQ(global().registerTheme("brush", "background", QvCore::Variant(1)), 0);
    EXPECT_EQ(global().registerTheme("brush", "background", QvCore::Variant(2)), 0);
    QvCore::Variant value;
    EXPECT_TRUE(global().getTheme("brush", "background", value));
    EXPECT_EQ(value, QvCore::Variant(2));
    EXPECT_FALSE(global().getTheme("pen", "background", value));
}

TEST_F(TrelisBaseTest, DefaultWorkspaceIsRegisteredAndCurrent) {
    QvCore::LiveObject* current = global().getCurrentWorkspace();
    ASSERT_TRUE(current);
    EXPECT_EQ(readString(*current, "name"), QvCore::String("default"));
    QvCore::Variant workspace;
    EXPECT_EQ(readObject(global(), "workspace", workspace), current);
    QvCore::Variant workspaces;
    QvCore::LiveObject* table = readObject(global(), "workspaces", workspaces);
    ASSERT_TRUE(table);
    EXPECT_EQ(memberNames(*table), std::vector<std::string>{"default"});
}

TEST_F(TrelisBaseTest, ReRegisteringTheCurrentWorkspaceNameLeavesNoCurrentWorkspace) {
    QvCore::LiveObject* current = global().getCurrentWorkspace();
    current->addRef();
    const int held = current->getRefCount(); // ours, the table's and the current one
    EXPECT_EQ(global().registerWorkspace(current, "default", nullptr), 0);
    EXPECT_EQ(global().getCurrentWorkspace(), nullptr);
    EXPECT_EQ(current->getRefCount(), held - 1) << "the current reference was released";
    EXPECT_EQ(global().registerWorkspace(nullptr, "default", nullptr), 0);
    EXPECT_EQ(current->getRefCount(), 1);
    current->release();
    QvCore::Variant workspace;
    EXPECT_EQ(global().get("workspace", workspace), 0);
    EXPECT_TRUE(workspace.isNull());
}

TEST_F(TrelisBaseTest, DefaultWorkspaceHasTheScreenGeometryButCannotDock) {
    QvCore::LiveObject& workspace = *global().getCurrentWorkspace();
    QvCore::Variant value;
    EXPECT_EQ(workspace.get("name", value), 0);
    EXPECT_EQ(value, QvCore::Variant("default"));
    struct Member {
        const char* name;
        const char* field;
        int expected;
    };
    const Member kMembers[] = {{"bounds", "right", 1920},
                               {"location", "x", 0},
                               {"size", "width", 1920},
                               {"size", "height", 1080}};
    for (const Member& m : kMembers) {
        SCOPED_TRACE(std::string(m.name) + "." + m.field);
        QvCore::Variant object;
        ASSERT_EQ(workspace.get(m.name, object), 0);
        ASSERT_TRUE(object.getLiveObject());
        QvCore::Variant field;
        EXPECT_EQ(object.getLiveObject()->get(m.field, field), 0);
        EXPECT_EQ(field, QvCore::Variant(m.expected));
    }
    struct Call {
        const char* name;
        QvCore::Array args;
        int code;
    };
    const Call kCalls[] = {{"add", {QvCore::Variant("tab"), QvCore::Variant("Title")}, -36},
                           {"findElement", {QvCore::Variant("any")}, -33},
                           {"remove", {QvCore::Variant(1)}, -36},
                           {"add", {}, QvCore::kErrMissingArgument}};
    for (const Call& c : kCalls) {
        SCOPED_TRACE(c.name);
        QvCore::Variant result;
        EXPECT_EQ(workspace.call(c.name, c.args, result), c.code);
    }
}

// ---- Modal depth ----

struct ModalCalls {
    std::vector<unsigned> depths;
    static void record(unsigned depth, void* data) {
        static_cast<ModalCalls*>(data)->depths.push_back(depth);
    }
};

TEST(TrelisBaseModalDepth, ReportsEachChangeAndNeverGoesBelowZero) {
    struct Case {
        const char* name;
        std::vector<int> deltas;
        std::vector<unsigned> reported;
        int depth;
    };
    // clang-format off
    const Case kCases[] = {
        {"zero does nothing", {0}, {}, 0},
        {"nested run", {1, 1, -1, -1}, {1, 2, 1, 0}, 0},
        {"unbalanced end", {1, -1, -1}, {1, 0}, 0},
        {"jump", {3, -2, 0}, {3, 1}, 1},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ModalCalls calls;
        auto* global = new TestTrelis();
        ASSERT_EQ(global->start(&ModalCalls::record, &calls), 0);
        for (int delta : c.deltas)
            global->changeModalDepth(delta);
        EXPECT_EQ(calls.depths, c.reported);
        EXPECT_EQ(global->getModalDepth(), c.depth);
        EXPECT_EQ(global->stop(), 0);
        global->release();
        expectNoLiveToolkitObjects();
    }
}

// ---- Compatibility ----

TEST_F(TrelisBaseTest, CompatibilityKeyCanBeWrittenOnlyOnce) {
    QvCore::Variant holder;
    QvCore::LiveObject* dictionary = readObject(global(), "compatibility", holder);
    ASSERT_TRUE(dictionary);
    EXPECT_EQ(dictionary->put("wz2LayoutManager", QvCore::Variant(true)), 0);
    QvCore::Error error;
    EXPECT_EQ(dictionary->put("wz2LayoutManager", QvCore::Variant(false), &error), 1);
    ASSERT_EQ(error.size(), 1u);
    EXPECT_EQ(error[0].code, 1);
    EXPECT_EQ(error[0].value, QvCore::String("Cannot redefine wz2LayoutManager"));
    QvCore::Variant value;
    EXPECT_EQ(dictionary->get("wz2LayoutManager", value), 0);
    EXPECT_EQ(value, QvCore::Variant(true));
}

TEST_F(TrelisBaseTest, CompatibilityModeNeedsTheWindowClass) {
    QvCore::Error error;
    EXPECT_EQ(global().setCompatibilityMode("wz1PanelCoordinates", &error), 501);
    EXPECT_EQ(error.getCode(), 501);

    auto* window = new QvCore::LiveObject("Window");
    QvCore::LiveObject::addFactory(window, QvCore::LiveObject::kFactoryFlags);
    window->release();
    EXPECT_EQ(global().setCompatibilityMode("wz1PanelCoordinates", nullptr), 0);
    QvCore::Variant holder;
    QvCore::Variant value;
    EXPECT_EQ(readObject(global(), "compatibility", holder)->get("wz1PanelCoordinates", value), 0);
    EXPECT_EQ(value, QvCore::Variant(true));
    EXPECT_EQ(QvCore::LiveObject::removeFactory("Window"), 0);
}

// ---- Resources and host callbacks ----

TEST_F(TrelisBaseTest, ResourceTextComesFromTheRegisteredDictionaries) {
    static const ResourceIdEntry kTexts[] = {{"$$$/Key", std::uintptr_t("Found"), 0}, {}};
    static const ResourceDictionary kDictionary = {0, nullptr, nullptr, kTexts};
    ASSERT_EQ(global().registerResources(kDictionary, nullptr), 0);
    struct Case {
        QvCore::Array args;
        int code;
        const char* text;
    };
    const Case kCases[] = {
        {{QvCore::Variant("$$$/Key")}, 0, "Found"},
        {{QvCore::Variant("$$$/key")}, 0, ""},
        {{QvCore::Variant()}, QvCore::kErrMissingArgument, ""},
        {{}, QvCore::kErrMissingArgument, ""},
    };
    for (const Case& c : kCases) {
        QvCore::Variant result;
        EXPECT_EQ(global().call("getResourceText", c.args, result), c.code);
        if (c.code == 0) {
            EXPECT_EQ(result, QvCore::Variant(c.text));
        }
    }
}

struct InvokeRecord {
    int calls = 0;
    std::string method;
    static int invoke(void* data, QvCore::Variant*, const char* name, const QvCore::Array*,
                      QvCore::Variant*, QvCore::Error*) {
        auto* record = static_cast<InvokeRecord*>(data);
        ++record->calls;
        record->method = name;
        return 0;
    }
};

TEST_F(TrelisBaseTest, InvokingScriptMethodsNeedsAHostCallbackAndAnEncodableName) {
    TrelisBase::setInvokeScriptObjMethod(nullptr, nullptr);
    QvCore::Error error;
    EXPECT_EQ(TrelisBase::callInvokeScriptObjMethod(nullptr, "layout", nullptr, nullptr, &error),
              QvCore::kErrNoHost);
    EXPECT_EQ(error[0].value, QvCore::String("layout"));

    InvokeRecord record;
    ASSERT_EQ(global().registerInvokeScriptObjMethod(&InvokeRecord::invoke, &record), 0);
    EXPECT_EQ(TrelisBase::callInvokeScriptObjMethod(nullptr, "resize", nullptr, nullptr, nullptr),
              0);
    EXPECT_EQ(record.method, "resize");
    const char16_t unpaired[] = {u'a', 0xD800, 0};
    QvCore::Error badName;
    EXPECT_EQ(TrelisBase::callInvokeScriptObjMethod(nullptr, unpaired, nullptr, nullptr, &badName),
              QvCore::kErrBadArgument);
    EXPECT_EQ(badName.getCode(), QvCore::kErrBadArgument);
    EXPECT_EQ(record.calls, 1) << "the host never sees a name it cannot read";
    TrelisBase::setInvokeScriptObjMethod(nullptr, nullptr);
}

// ---- Lifecycle ----

TEST(TrelisBaseLifecycle, OperationsBeforeStartReportNotInitialized) {
    auto* global = new TestTrelis();
    QvCore::Error error;
    const ResourceDictionary& dictionary = global->getDefaultResourceDictionary();
    EXPECT_EQ(global->registerResources(dictionary, &error), 501);
    EXPECT_EQ(global->allowMenuAccess("a", "b", "c", &error), 501);
    EXPECT_EQ(global->setCompatibilityMode("wz2LayoutManager", &error), 501);
    EXPECT_EQ(error.size(), 3u);
    EXPECT_EQ(global->registerInvokeScriptObjMethod(&InvokeRecord::invoke, nullptr), 501);
    EXPECT_EQ(global->getVersion(true), 0);
    EXPECT_EQ(global->exit(nullptr), 0);
    global->release();
    expectNoLiveToolkitObjects();
}

TEST(TrelisBaseLifecycle, StartsAndStopsRepeatedly) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        TestFrameworkInfo info;
        auto* global = new TestTrelis();
        ASSERT_EQ(global->start(), 0);
        auto factory = std::make_unique<TestFactory>(nullptr, &info);
        EXPECT_EQ(QvCore::LiveObject::getFactory("Trelis"), global);
        EXPECT_EQ(global->init(nullptr, nullptr, nullptr), 0) << "init twice does nothing";
        ASSERT_EQ(global->registerApplicationFont("dialog", "Tahoma", nullptr), 0);
        EXPECT_EQ(global->stop(), 0);
        factory.reset();
        EXPECT_EQ(global->getApplicationFont("dialog"), nullptr) << "exit empties the fonts";
        EXPECT_EQ(global->getCurrentWorkspace(), nullptr);
        EXPECT_FALSE(global->isValid());
        QvCore::Variant value;
        EXPECT_NE(global->get("version", value), 0) << "no members after exit";
        global->release();
        expectNoLiveToolkitObjects();
    }
}

TEST(TrelisBaseLifecycle, ExitInvalidatesTheRootWindowHeldOnlyByItsFactory) {
    auto* global = new TestTrelis();
    ASSERT_EQ(global->start(), 0);
    auto* root = new BareElement("Window");
    QvCore::LiveObject::addFactory(root, QvCore::LiveObject::kFactoryFlags);
    root->release(); // the factory table holds the only reference, as the platform leaves it
    EXPECT_EQ(global->stop(), 0);
    EXPECT_FALSE(root->isValid());
    EXPECT_EQ(root->getRefCount(), 1);
    EXPECT_EQ(QvCore::LiveObject::removeFactory("Window"), 0);
    global->release();
    expectNoLiveToolkitObjects();
}

TEST(TrelisBaseLifecycle, ExitTellsFontsToStopListening) {
    auto* global = new TestTrelis();
    ASSERT_EQ(global->start(), 0);
    auto* font = new TestFont("Arial", "", 12);
    EXPECT_TRUE(font->isListeningTo(*global));
    EXPECT_EQ(global->stop(), 0);
    EXPECT_FALSE(font->isListeningTo(*global));
    global->release();
    font->release();
    expectNoLiveToolkitObjects();
}

} // namespace
} // namespace Trelis
