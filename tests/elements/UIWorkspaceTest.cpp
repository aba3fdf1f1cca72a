// UIWorkspaceTest.cpp: the workspace without a proxy window, and with a platform's proxy window:
// docking tabs and documents, finding, listing and removing them, their type, title and host
// control, their configuration, and the proxy window dropped at exit.
#include "PanelFixture.h"

#include "elements/UIWorkspace.h"
#include "elements/WindowElement.h"
#include "model/ErrorCodes.h"
#include "model/PropertyComponent.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "qvcore/Broadcaster.h"
#include "qvcore/ErrorCodes.h"
#include "support/RuntimeErrorCode.h"

#include <gtest/gtest.h>

#include <string>

namespace Trelis {
namespace {

// A platform's docking area: a window element of the class "Workspace" that takes the types
// registered under that class.
class TestProxyWindow : public WindowElement {
public:
    // The name must equal the class under which SetUp registers "tab" and "document", since
    // canAddChildType looks the types up by it.
    QvCore::String getClassName() const override { return "Workspace"; }
    // A type counts only when it is registered for this class: "group" is refused, although the
    // fixture has made a group prototype.
    bool canAddChildType(const QvCore::String& type) const override {
        return isTypeRegistered(getClassName(), type);
    }
};

// Supplies the proxy window that the plain UIWorkspace lacks, and counts how often one is asked
// for, so that tests can tell a kept window from a new one.
class DockingWorkspace : public UIWorkspace {
public:
    using UIWorkspace::UIWorkspace;
    ElementBase* createProxyWindow() override {
        ++proxiesMade;
        return new TestProxyWindow();
    }
    int proxiesMade = 0;
};

// An object with the script method setConfiguration.
class ConfigurableObject : public PropertyComponent<ConfigurableObject, QvCore::LiveObject> {
public:
    static const QvCore::LivePropertyInfo kRows[];
    static constexpr std::uint32_t kConfigure = QvCore::fourCC("scfg");

    ConfigurableObject() : PropertyComponent("Configurable") {}
    using QvCore::LiveObject::call;
    // Declaring this overload would hide the inherited ones, which is why the using declaration
    // stands above it. Ids other than kConfigure go on to notMine, and a refusal leaves
    // configuration unchanged.
    int call(std::uint32_t id, const QvCore::Array& args, QvCore::Variant& result,
             QvCore::Error* error) override {
        result.clear();
        if (id != kConfigure) return notMine(id, error);
        if (refuses) return setError(QvCore::kErrBadArgument, id, error);
        configuration = args[0].toString();
        return 0;
    }
    bool refuses = false;
    QvCore::String configuration;
};

// The row ties the script name to the id that call compares with, so a caller who knows only the
// name "setConfiguration" gets there.
const QvCore::LivePropertyInfo ConfigurableObject::kRows[] = {
    {"setConfiguration", kConfigure, kFlagsMethod, "undefined,text:string"}, {}, // end of table
};

QvCore::Variant namedProperties(const char* name) {
    auto* properties = new QvCore::LiveObject("Object");
    properties->put(QvCore::String("name"), QvCore::Variant(name));
    QvCore::Variant value;
    // The variant takes over the reference from new, so there is no release here.
    value.adoptLiveObject(properties);
    return value;
}

class UIWorkspaceTest : public PanelFixture {
protected:
    void SetUp() override {
        // The base comes first: it starts the toolkit and makes the "Panel" prototype that the
        // types registered below refer to.
        PanelFixture::SetUp();
        // What a docking platform registers: tabs and documents under its proxy window's class.
        const QvCore::String workspaceClass("Workspace");
        for (const char* type : {"tab", "document"})
            ElementBase::registerType(type, "Panel", nullptr, &workspaceClass);
        workspace = new DockingWorkspace("docking");
    }
    void TearDown() override {
        // The workspace goes first because its proxy window holds the docked panels, and the base
        // TearDown expects no panel to be left.
        workspace->release();
        PanelFixture::TearDown();
        EXPECT_EQ(UIWorkspace::getInstanceCount(), 0);
    }

    // The script's add (type, title, name): the docked element, or null with code set.
    ElementBase* dock(const char* type, const char* title, const char* name = nullptr) {
        QvCore::Array args{QvCore::Variant(type), QvCore::Variant(title)};
        // Without a name the call has just two arguments, and the element stays nameless.
        if (name) args.append(namedProperties(name));
        QvCore::Variant element;
        // The code and the error are kept in members, so a test can look at them after dock has
        // returned null.
        code = workspace->call(kWzProperty_Add, args, element, &error);
        QvCore::LiveObject* object = element.getLiveObject();
        return object ? static_cast<ElementBase*>(object->getAs(ElementBase::kInterfaceID))
                      : nullptr;
    }

    DockingWorkspace* workspace = nullptr;
    int code = 0;
};

// A plain UIWorkspace has no proxy window to dock into. The argument count is checked before that,
// so an add without arguments reports the missing argument and not the missing window.
TEST_F(UIWorkspaceTest, WithoutAProxyWindowDockingFailsButTheGeometryAnswers) {
    auto* bare = new UIWorkspace("bare");
    struct Case {
        const char* what;
        std::uint32_t method;
        QvCore::Array args;
        int code;
    };
    // clang-format off
    const Case kCases[] = {
        {"add", kWzProperty_Add, {QvCore::Variant("tab"), QvCore::Variant("Tools")}, kErrNotProvided},
        {"remove", kWzProperty_Remove, {QvCore::Variant(1)}, kErrNotProvided},
        {"findElement", kWzProperty_FindElement, {QvCore::Variant("tools")}, kErrNoPlatformObject},
        {"add without arguments", kWzProperty_Add, {}, QvCore::kErrMissingArgument},
        {"remove without arguments", kWzProperty_Remove, {}, QvCore::kErrMissingArgument},
        {"findElement without arguments", kWzProperty_FindElement, {}, QvCore::kErrMissingArgument},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        QvCore::Variant result;
        // A new error object for each case, so that its code cannot come from the case before.
        QvCore::Error failure;
        EXPECT_EQ(bare->call(c.method, c.args, result, &failure), c.code);
        EXPECT_EQ(failure.getCode(), c.code);
        EXPECT_TRUE(result.isUndefined());
    }
    auto* loose = new TestElement("Panel", "tab");
    // These methods return values rather than codes, so codeOf runs the call and gives the code of
    // the error it raises.
    EXPECT_EQ(codeOf([&] { bare->elementExists(loose); }), kErrNoPlatformObject);
    // Any address that is not null will do as a control, since the call fails before it could be
    // matched.
    EXPECT_EQ(codeOf([&] { bare->findElementForControl(this); }), kErrNoPlatformObject);
    EXPECT_EQ(codeOf([&] { bare->getStatusForElements(""); }), kErrNoPlatformObject);
    EXPECT_EQ(codeOf([&] { bare->getElementType(loose); }), kErrNoPlatformObject);
    EXPECT_FALSE(bare->elementExists(nullptr)) << "no element: no proxy window needed";
    QvCore::Variant size, width;
    // The size comes from the workspace itself and needs no proxy window.
    ASSERT_EQ(bare->get(kWzProperty_Size, size), 0);
    EXPECT_EQ(size.getLiveObject()->get(QvCore::String("width"), width), 0);
    EXPECT_EQ(width, QvCore::Variant(1920));
    loose->release();
    bare->release();
}

// A workspace's add takes the title as its second argument, where a container's add has the
// bounds. "Tools" must therefore arrive as the text, and bounds must stay undefined.
TEST_F(UIWorkspaceTest, AddDocksTheElementWithoutBoundsAndFindElementFindsItByName) {
    ElementBase* tab = dock("tab", "Tools", "tools");
    ASSERT_NE(tab, nullptr) << error.getText().toUTF8();
    ElementBase* proxy = workspace->getProxyWindow();
    EXPECT_EQ(tab->getParent(), proxy);
    EXPECT_EQ(get(*tab, kWzProperty_Text), QvCore::Variant("Tools"));
    EXPECT_FALSE(tab->isPropertyDefined(kWzProperty_Bounds));
    EXPECT_TRUE(workspace->elementExists(tab));

    QvCore::Variant found;
    // The search uses the name from the creation properties, "tools", and not the title "Tools".
    EXPECT_EQ(workspace->call(kWzProperty_FindElement, {QvCore::Variant("tools")}, found), 0);
    EXPECT_EQ(found.getLiveObject(), tab);
    struct Case {
        const char* what;
        std::uint32_t method;
        QvCore::Array args;
    };
    // clang-format off
    const Case kUnknown[] = {
        {"a name nothing has", kWzProperty_FindElement, {QvCore::Variant("palette")}},
        {"a type not docked here", kWzProperty_Add, {QvCore::Variant("group"), QvCore::Variant("G")}},
    };
    // clang-format on
    for (const Case& c : kUnknown) {
        SCOPED_TRACE(c.what);
        QvCore::Error failure;
        // Both failures share one code, so the text has to name the culprit: it must contain the
        // first argument, "palette" or "group".
        EXPECT_EQ(workspace->call(c.method, c.args, found, &failure), kErrUnknownType);
        EXPECT_NE(failure.getText().toUTF8().find(c.args[0].toString().toUTF8()), std::string::npos)
            << failure.getText().toUTF8();
    }
    // The refused group left nothing behind; the tab is still the only child.
    EXPECT_EQ(proxy->getChildren().length(), 1);
    EXPECT_EQ(workspace->proxiesMade, 1) << "the proxy window is made once and kept";
}

TEST_F(UIWorkspaceTest, StatusListsTheDockedElementsOfAType) {
    ASSERT_NE(dock("tab", "Tools", "tools"), nullptr);
    ASSERT_NE(dock("document", "Untitled", "doc"), nullptr);
    // Docked without a name, so its record shows as "-" in the lists below.
    ASSERT_NE(dock("tab", "Layers"), nullptr);
    struct Case {
        const char* type;
        const char* names; // the records' names in child order, "-" for none
    };
    // clang-format off
    const Case kCases[] = {
        {"", "tools doc -"},
        {"tab", "tools -"},
        {"document", "doc"},
        {"panel", ""},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.type);
        std::string names;
        // An empty type lists every docked element, in the order of docking. Otherwise the
        // element's type must match: "tab" gives "tools -", skipping the document in between, and
        // "panel" gives nothing, although the docked elements are of the class Panel.
        for (const UIWorkspace::ElementStatus& status : workspace->getStatusForElements(c.type)) {
            const std::string name = status.name.isEmpty() ? "-" : status.name.toUTF8();
            names += (names.empty() ? "" : " ") + name;
            EXPECT_TRUE(workspace->elementExists(status.element));
            EXPECT_TRUE(status.docked);
        }
        EXPECT_EQ(names, c.names);
    }
}

TEST_F(UIWorkspaceTest, RemoveUndocksTheElement) {
    ElementBase* tab = dock("tab", "Tools");
    ASSERT_NE(tab, nullptr);
    // This reference keeps the tab alive once the workspace lets go of it, so that it can still be
    // looked up and passed to remove again.
    tab->addRef();
    QvCore::Variant result;
    EXPECT_EQ(workspace->call(kWzProperty_Remove, {QvCore::Variant(tab)}, result), 0);
    EXPECT_TRUE(result.isUndefined());
    EXPECT_FALSE(workspace->elementExists(tab));
    EXPECT_EQ(workspace->getProxyWindow()->getChildren().length(), 0);
    QvCore::Error failure;
    // The same call succeeded a moment ago; now the tab has no place in the workspace and is a bad
    // argument.
    EXPECT_EQ(workspace->call(kWzProperty_Remove, {QvCore::Variant(tab)}, result, &failure),
              QvCore::kErrBadArgument)
        << "an element that is not docked here";
    tab->release();
}

TEST_F(UIWorkspaceTest, TypeTitleAndHostControlOfDockedElementsOnly) {
    ElementBase* tab = dock("tab", "Tools");
    ElementBase* document = dock("document", "Untitled");
    ASSERT_TRUE(tab && document);
    // Only the tab gets a widget. The document stays without one for the control lookups at the
    // end.
    ASSERT_EQ(tab->createWidgetTree(&error), 0);
    auto* loose = new TestElement("Panel", "tab");
    auto* plain = new QvCore::LiveObject("Object");
    struct Case {
        const char* what;
        QvCore::LiveObject* element;
        const char* type;
        const char* title;
    };
    // clang-format off
    const Case kCases[] = {
        {"a docked tab", tab, "tab", "Tools"},
        {"a docked document", document, "document", "Untitled"},
        {"an element not docked here", loose, "", ""},
        {"an object that is no element", plain, "", ""},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // For an element that is not docked, or an object that is no element, the answer is an
        // empty text and not an error, unlike the same question to a workspace without a proxy
        // window.
        EXPECT_EQ(workspace->getElementType(c.element).toUTF8(), c.type);
        EXPECT_EQ(workspace->getElementTitle(c.element).toUTF8(), c.title);
    }
    EXPECT_EQ(workspace->findElementForControl(tab->getWidget()->getFrameworkControl()), tab);
    // The address of error is just a pointer that belongs to no control.
    EXPECT_EQ(workspace->findElementForControl(&error), nullptr);
    EXPECT_EQ(workspace->findElementForControl(nullptr), nullptr)
        << "the document has no widget and so no control";
    plain->release();
    loose->release();
}

TEST_F(UIWorkspaceTest, ConfigurationGoesToTheElementsScriptMethod) {
    auto* element = new ConfigurableObject();
    // The target is a plain live object that was never docked: the call needs only its script
    // method.
    workspace->setElementConfiguration(*element, "left:200");
    EXPECT_EQ(element->configuration.toUTF8(), "left:200");
    element->refuses = true;
    // The error the method itself returns comes through unchanged, while an object without the
    // method gives kErrNotAFunction.
    EXPECT_EQ(codeOf([&] { workspace->setElementConfiguration(*element, "x"); }),
              QvCore::kErrBadArgument);
    auto* plain = new QvCore::LiveObject("Object");
    EXPECT_EQ(codeOf([&] { workspace->setElementConfiguration(*plain, "x"); }),
              QvCore::kErrNotAFunction);
    plain->release();
    element->release();
    // Both start as non-null pointers, so the nulls afterwards prove that getDockingLocation wrote
    // them.
    void* location = this;
    void* anchor = this;
    workspace->getDockingLocation("Tools", "Layers", location, anchor);
    EXPECT_EQ(location, nullptr);
    EXPECT_EQ(anchor, nullptr);
}

TEST_F(UIWorkspaceTest, TheExitBroadcastDropsTheProxyWindow) {
    // The first request makes the proxy window; until then the workspace has none.
    ElementBase* proxy = workspace->getProxyWindow();
    ASSERT_NE(proxy, nullptr);
    // With this extra reference the proxy outlives the broadcast, and its count can be read
    // afterwards. held includes both this reference and the workspace's own.
    proxy->addRef();
    const int held = proxy->getRefCount();
    QvCore::DataMessage exit(TrelisBase::kMsgExit);
    workspace->notify(exit);
    EXPECT_EQ(proxy->getRefCount(), held - 1);
    workspace->cleanup(); // again, harmlessly
    // The count is still lower by only one: the second cleanup finds no proxy window to release.
    EXPECT_EQ(proxy->getRefCount(), held - 1);
    proxy->release();
    // Dropping the window does not shut the workspace down. The next request makes a new one,
    // which brings proxiesMade to 2.
    EXPECT_NE(workspace->getProxyWindow(), nullptr);
    EXPECT_EQ(workspace->proxiesMade, 2);
}

} // namespace
} // namespace Trelis
