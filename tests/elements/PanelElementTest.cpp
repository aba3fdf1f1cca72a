// PanelElementTest.cpp: panel kinds and their components: forced values, defaults, selection,
// find, menu, proxy, showing and closing a page, the kind steps, and the old panel coordinates.
#include "PanelFixture.h"

#include "elements/GroupElement.h"
#include "layout/Bounds.h"
#include "layout/Dimension.h"
#include "model/PropertyIds.h"
#include "model/TrelisBase.h"
#include "model/WorkspaceTabProperties.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/FileSpec.h"
#include "support/RuntimeErrorCode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace Trelis {

namespace {

std::string text(const QvCore::Variant& value) {
    return value.toString().toUTF8();
}

// A menu element: answers the menu kind id.
class MenuDouble : public BareElement {
public:
    MenuDouble() : BareElement("Menu") {}
    void* getAs(std::uint32_t id) override {
        return id == WorkspaceTabProperties::kMenuElementID ? this : BareElement::getAs(id);
    }
};

} // namespace

class PanelKinds : public PanelFixture {};

TEST_F(PanelKinds, PagesAndTabbedPanelsStoreTheirForcedValues) {
    struct ForcedCase {
        const char* type;
        bool inWorkspace;
        std::uint32_t id;
        QvCore::Variant written;
        const char* stored;
    };
    // clang-format off: one row per line
    const ForcedCase kCases[] = {
        {"tab", false, kWzProperty_Alignment, QvCore::Variant("left"), "fill,fill"},
        {"tab", false, kWzProperty_Alignment, QvCore::Variant("right"), "fill,fill"},
        {"tabbedpanel", false, kWzProperty_Orientation, QvCore::Variant("row"), "stack"},
        {"tabbedpanel", false, kWzProperty_AlignChildren, QvCore::Variant("left"), "fill,fill"},
        {"document", true, kWzProperty_Visible, QvCore::Variant(false), "true"},
        {"panel", false, kWzProperty_Orientation, QvCore::Variant("row"), "row"},
        {"document", false, kWzProperty_Orientation, QvCore::Variant("row"), "row"},
    };
    // clang-format on
    auto* workspace = new TestElement("Workspace", "", ElementBase::kAttrContainer);
    for (const ForcedCase& c : kCases) {
        SCOPED_TRACE(std::string(c.type) + " " + text(c.written));
        PanelElement* panel = make(c.type, c.inWorkspace ? workspace : nullptr);
        ASSERT_EQ(panel->put(c.id, c.written), 0);
        EXPECT_EQ(text(get(*panel, c.id)), c.stored);
    }
    workspace->release();
}

TEST_F(PanelKinds, KindComponentsAnswerTheirDefaults) {
    struct DefaultCase {
        const char* type;
        std::uint32_t id;
        const char* value;
    };
    // clang-format off: one row per line
    const DefaultCase kCases[] = {
        {"tab", kWzProperty_Active, "false"},
        {"tab", kWzProperty_Alignment, "fill,fill"},
        {"tabbedpanel", kWzProperty_AlignChildren, "fill,fill"},
        {"tabbedpanel", kWzProperty_Orientation, "stack"},
        {"tabbedpanel", kWzProperty_Selection, "null"},
    };
    // clang-format on
    for (const DefaultCase& c : kCases) {
        SCOPED_TRACE(c.type);
        PanelElement* panel = make(c.type);
        EXPECT_EQ(text(get(*panel, c.id)), c.value);
        panel->createWidgetTree(nullptr); // a widget without the interfaces changes nothing
        EXPECT_EQ(text(get(*panel, c.id)), c.value);
    }
}

TEST_F(PanelKinds, AttributesFollowTheKindAndWhereItIs) {
    struct AttributeCase {
        const char* type;
        bool inWorkspace;
        std::uint32_t attributes;
        const char* defaultEvent;
    };
    // clang-format off: one row per line
    const AttributeCase kCases[] = {
        {"panel", false, 0xC42, ""},      {"tabbedpanel", false, 0xC46, "onChange"},
        {"tab", false, 0xC42, ""},        {"tab", true, 0x400C42, ""},
        {"document", true, 0x400C42, ""}, {"document", false, 0xC42, ""},
    };
    // clang-format on
    auto* workspace = new TestElement("Workspace", "", ElementBase::kAttrContainer);
    for (const AttributeCase& c : kCases) {
        SCOPED_TRACE(std::string(c.type) + (c.inWorkspace ? " in a workspace" : ""));
        PanelElement* panel = make(c.type, c.inWorkspace ? workspace : nullptr);
        EXPECT_EQ(panel->getAttributes(), c.attributes);
        EXPECT_EQ(panel->getDefaultEventName().toUTF8(), c.defaultEvent);
    }
    workspace->release();
}

TEST_F(PanelKinds, ChangingTheTypeSwapsTheKindComponentsAndKeepsControlAndTitle) {
    PanelElement* panel = make("tabbedpanel");
    const int components = panel->getComponentCount();
    panel->setPropertyValue(kWzProperty_Type, QvCore::Variant("panel"), false, nullptr);
    QvCore::Variant value, result;
    EXPECT_EQ(panel->get(kWzProperty_Selection, value), QvCore::kErrNotHandled);
    EXPECT_NE(panel->call(kWzProperty_Find, {QvCore::Variant("x")}, result), 0);
    ASSERT_EQ(panel->put(kWzProperty_Orientation, QvCore::Variant("row")), 0);
    EXPECT_EQ(text(get(*panel, kWzProperty_Orientation)), "row");
    for (std::uint32_t id : {kWzProperty_Active, kWzProperty_ShortcutKey, kWzProperty_Title})
        EXPECT_EQ(panel->get(id, value), 0) << std::hex << id;
    EXPECT_EQ(panel->getAttributes(), 0xC42u);

    panel->setPropertyValue(kWzProperty_Type, QvCore::Variant("tabbedpanel"), false, nullptr);
    EXPECT_EQ(panel->getComponentCount(), components) << "Control and Title attached twice";
    panel->setPropertyValue(kWzProperty_Type, QvCore::Variant("tab"), false, nullptr);
    EXPECT_EQ(text(get(*panel, kWzProperty_Alignment)), "fill,fill");
}

TEST_F(PanelKinds, TabbedPanelsTakeOnlyPagesAndGroupsNoTabs) {
    PanelElement* tabbed = make("tabbedpanel");
    EXPECT_NE(add(*tabbed, "tab"), nullptr);
    EXPECT_NE(add(*tabbed, "panel"), nullptr);
    QvCore::Variant child;
    EXPECT_EQ(tabbed->call(kWzProperty_Add, {QvCore::Variant("group")}, child), kErrUnknownType);
    PanelElement* plain = make("panel");
    EXPECT_EQ(add(*plain, "tab"), nullptr);
    EXPECT_EQ(plain->call(kWzProperty_Add, {QvCore::Variant("group")}, child), 0);
    EXPECT_NE(child.getLiveObject()->getAs(GroupElement::kKindID), nullptr);
}

// ---- Selection and find ----

class TabbedPanelSelection : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        tabbed = make("tabbedpanel");
        for (const char* title : {"One", "Two", "Off"})
            pages.push_back(add(*tabbed, "tab", title));
        pages[2]->put(kWzProperty_Enabled, QvCore::Variant(false));
    }
    ElementBase* selection() {
        return UIElementProperties::asElement(*get(*tabbed, kWzProperty_Selection).getLiveObject());
    }
    PanelElement* tabbed = nullptr;
    std::vector<PanelElement*> pages;
};

TEST_F(TabbedPanelSelection, TheFirstChildAddedIsSelected) {
    EXPECT_EQ(selection(), pages[0]);
}

TEST_F(TabbedPanelSelection, SelectionByIndexElementOrNull) {
    PanelElement* stranger = make("tab");
    struct SelectionCase {
        const char* what;
        QvCore::Variant value;
        int code;
        int selected; // index of the page selected after the put, -1 for null
    };
    // clang-format off: one row per line
    const SelectionCase kCases[] = {
        {"index 1", QvCore::Variant(1), 0, 1},
        {"element 0", QvCore::Variant(static_cast<QvCore::LiveObject*>(pages[0])), 0, 0},
        {"out of range", QvCore::Variant(5), 19, 0},
        {"negative", QvCore::Variant(-1), 19, 0},
        {"disabled tab", QvCore::Variant(2), 19, 0},
        {"not a child", QvCore::Variant(static_cast<QvCore::LiveObject*>(stranger)), 19, 0},
        {"null", QvCore::Variant::null(), 0, -1},
    };
    // clang-format on
    for (const SelectionCase& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(tabbed->put(kWzProperty_Selection, c.value), c.code);
        if (c.selected < 0)
            EXPECT_TRUE(get(*tabbed, kWzProperty_Selection).isNull());
        else
            EXPECT_EQ(selection(), pages[static_cast<std::size_t>(c.selected)]);
    }
}

TEST_F(TabbedPanelSelection, TheWidgetIsToldAndARefusalReadsItsOwnBack) {
    ASSERT_EQ(tabbed->createWidgetTree(&error), 0);
    PageWidget* widget = widgetOf(*tabbed);
    ASSERT_NE(widget, nullptr);
    ASSERT_EQ(tabbed->put(kWzProperty_Selection, QvCore::Variant(1)), 0);
    EXPECT_EQ(widget->selected, pages[1]);
    widget->keepsSelection = true;
    ASSERT_EQ(tabbed->put(kWzProperty_Selection, QvCore::Variant(0)), 0);
    EXPECT_EQ(selection(), pages[1]) << "the panel reads what the widget kept";
}

TEST_F(TabbedPanelSelection, FindMatchesTheExactText) {
    struct FindCase {
        const char* text;
        int found; // index, -1 for null
    };
    const FindCase kCases[] = {{"Two", 1}, {"two", -1}, {"One", 0}, {"", -1}};
    for (const FindCase& c : kCases) {
        SCOPED_TRACE(c.text);
        QvCore::Variant result;
        ASSERT_EQ(tabbed->call(kWzProperty_Find, {QvCore::Variant(c.text)}, result), 0);
        if (c.found < 0)
            EXPECT_TRUE(result.isNull());
        else
            EXPECT_EQ(result.getLiveObject(), pages[static_cast<std::size_t>(c.found)]);
    }
    QvCore::Variant result;
    EXPECT_EQ(tabbed->call(kWzProperty_Find, {}, result), QvCore::kErrMissingArgument);
}

// ---- Pages: show and close ----

TEST_F(PanelKinds, ATabShowsItsWidgetAndLaysItselfOutOnce) {
    PanelElement* tabbed = make("tabbedpanel");
    PanelElement* tab = add(*tabbed, "tab");
    QvCore::Variant result;
    EXPECT_EQ(tab->call(kWzProperty_Show, {}, result), kErrNoPlatformObject);
    ASSERT_EQ(tabbed->createWidgetTree(&error), 0);
    ASSERT_EQ(tab->call(kWzProperty_Show, {}, result), 0);
    EXPECT_EQ(widgetOf(*tab)->shows, 1);
    const QvCore::Variant laidOut = get(*tab, kWzProperty_Size);
    EXPECT_TRUE(laidOut.isDefined()) << "the first show sizes the page";
    QvCore::Variant small;
    small.adoptLiveObject(new Dimension(7, 7));
    ASSERT_EQ(tab->put(kWzProperty_Size, small), 0);
    ASSERT_EQ(tab->call(kWzProperty_Show, {}, result), 0);
    EXPECT_EQ(widgetOf(*tab)->shows, 2);
    EXPECT_EQ(text(get(*tab, kWzProperty_Size)), text(small)) << "laid out a second time";
}

TEST_F(PanelKinds, ATabClosesThroughItsTabInterface) {
    PanelElement* tabbed = make("tabbedpanel");
    PanelElement* tab = add(*tabbed, "tab");
    QvCore::Variant result;
    EXPECT_EQ(tab->call(kWzProperty_Close, {}, result), kErrNoPlatformObject);
    ASSERT_EQ(tabbed->createWidgetTree(&error), 0);
    ASSERT_EQ(tab->call(kWzProperty_Close, {}, result), 0);
    EXPECT_EQ(widgetOf(*tab)->closes, 1);
    EXPECT_TRUE(result.isUndefined());
}

TEST_F(PanelKinds, AnActiveTabWithoutTabInterfaceIsNotPushedAgainAndAgain) {
    PageWidget::offersInterfaces = false;
    PanelElement* tab = make("tab");
    ASSERT_EQ(tab->createWidgetTree(&error), 0);
    ASSERT_EQ(tab->put(kWzProperty_Active, QvCore::Variant(1)), 0);
    EXPECT_TRUE(tab->isViewUpToDate(kWzProperty_Active));
    EXPECT_EQ(text(get(*tab, kWzProperty_Active)), "true");
}

// ---- Workspace tabs and documents ----

TEST_F(PanelKinds, AWorkspaceTabMenuMustBeAMenu) {
    auto* workspace = new TestElement("Workspace", "", ElementBase::kAttrContainer);
    PanelElement* tab = make("tab", workspace);
    auto* menu = new MenuDouble();
    auto* other = new BareElement("Thing");
    EXPECT_EQ(tab->put(kWzProperty_Menu, QvCore::Variant(static_cast<QvCore::LiveObject*>(menu))),
              0);
    EXPECT_EQ(tab->put(kWzProperty_Menu, QvCore::Variant::null()), 0);
    EXPECT_EQ(tab->put(kWzProperty_Menu, QvCore::Variant(static_cast<QvCore::LiveObject*>(other))),
              QvCore::kErrBadGeometry);
    EXPECT_EQ(tab->put(kWzProperty_Menu, QvCore::Variant("menu")), QvCore::kErrBadGeometry);
    other->release();
    menu->release();
    workspace->release();
}

TEST_F(PanelKinds, ADocumentProxyIsAnExistingPlainFile) {
    char path[] = "/tmp/panelproxyXXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    auto* workspace = new TestElement("Workspace", "", ElementBase::kAttrContainer);
    PanelElement* document = make("document", workspace);
    struct ProxyCase {
        const char* what;
        QvCore::Variant value;
        int code;
        bool stored;
    };
    // clang-format off: one row per line
    const ProxyCase kCases[] = {
        {"a file path", QvCore::Variant(path), 0, true},
        {"a file value", QvCore::Variant(QvCore::FileSpec(path)), 0, true},
        {"null", QvCore::Variant::null(), 0, false},
        {"a folder", QvCore::Variant("/tmp"), 19, false},
        {"a missing file", QvCore::Variant("/tmp/no/such/proxy"), 48, false},
        {"a number", QvCore::Variant(3), 19, false},
    };
    // clang-format on
    for (const ProxyCase& c : kCases) {
        SCOPED_TRACE(c.what);
        document->put(kWzProperty_Proxy, QvCore::Variant::null());
        EXPECT_EQ(document->put(kWzProperty_Proxy, c.value), c.code);
        EXPECT_EQ(get(*document, kWzProperty_Proxy).isFile(), c.stored);
    }
    workspace->release();
    std::remove(path);
}

TEST_F(PanelKinds, ADocumentWidgetBringsItsStatusbar) {
    auto* workspace = new TestElement("Workspace", "", ElementBase::kAttrContainer);
    PanelElement* document = make("document", workspace);
    auto* statusbar = new TestElement("Group");
    ASSERT_EQ(document->createWidgetTree(&error), kErrNoPlatformObject) << "no status bar yet";
    PageWidget::offersInterfaces = false;
    EXPECT_EQ(codeOf([&] { document->attachStatusbar(); }), kErrNoPlatformObject)
        << "no document interface";
    PageWidget::offersInterfaces = true;
    widgetOf(*document)->statusbar = statusbar;
    ASSERT_EQ(document->attachStatusbar(), 0);
    EXPECT_EQ(get(*document, kWzProperty_Statusbar).getLiveObject(), statusbar);
    EXPECT_EQ(statusbar->put(kWzProperty_Size, QvCore::Variant(1)), QvCore::kErrReadOnly);
    QvCore::Variant ignored;
    EXPECT_EQ(statusbar->call(kWzProperty_Hide, {}, ignored), QvCore::kErrNotHandled);
    document->setPropertyValue(kWzProperty_Type, QvCore::Variant("panel"), false, nullptr);
    EXPECT_FALSE(statusbar->isValid()) << "a document that changes its kind drops its status bar";
    statusbar->release();
    workspace->release();
}

// ---- Old panel coordinates ----

class PanelCoordinates : public PanelFixture {
protected:
    // A panel with a size and a widget (preferred height 20), and one child with the bounds.
    PanelElement* panelWithChild(int top, int bottom, const QvCore::Variant& fixed) {
        QvCore::Variant properties;
        if (fixed.isDefined()) {
            properties.adoptLiveObject(new QvCore::LiveObject());
            properties.getLiveObject()->put(
                QvCore::String(TrelisBase::compatibilityModeWz1PanelCoordinates), fixed);
        }
        PanelElement* panel = make("panel", nullptr, {QvCore::Variant(), properties});
        QvCore::Variant size;
        size.adoptLiveObject(new Dimension(100, 20));
        panel->put(kWzProperty_Size, size);
        panel->createWidgetTree(nullptr);
        PanelElement* child = make("panel", panel);
        QvCore::Variant bounds;
        bounds.adoptLiveObject(new Bounds(0, top, 10, bottom));
        child->put(kWzProperty_Bounds, bounds);
        return panel;
    }
};

TEST_F(PanelCoordinates, WithoutTheCompatibilityModeNothingIsGuessed) {
    PanelElement* panel = panelWithChild(18, 20, QvCore::Variant());
    EXPECT_FALSE(panel->usesPanelCoordinates());
    EXPECT_EQ(panel->getPanelCoordinatesMode(), PanelElement::kCoordinatesUnknown);
}

TEST_F(PanelCoordinates, UnderTheCompatibilityModeTheChildrenTellOrTheCreationPropertyFixesIt) {
    ASSERT_EQ(
        global().setCompatibilityMode(TrelisBase::compatibilityModeWz1PanelCoordinates, &error), 0);
    struct CoordinatesCase {
        const char* what;
        int top, bottom;
        QvCore::Variant fixed;
        bool uses;
        int mode;
    };
    // clang-format off: one row per line
    const CoordinatesCase kCases[] = {
        {"ends at the preferred height", 18, 20, QvCore::Variant(), true, 1},
        {"top too small", 12, 20, QvCore::Variant(), false, 0},
        {"ends 4 short, top 20", 20, 16, QvCore::Variant(), true, 1},
        {"ends 4 short, top 18", 18, 16, QvCore::Variant(), false, 0},
        {"ends 10 short", 25, 10, QvCore::Variant(), false, 0},
        {"fixed to false", 18, 20, QvCore::Variant(false), false, 2},
        {"fixed to true", 12, 20, QvCore::Variant(true), true, 1},
    };
    // clang-format on
    for (const CoordinatesCase& c : kCases) {
        SCOPED_TRACE(c.what);
        PanelElement* panel = panelWithChild(c.top, c.bottom, c.fixed);
        EXPECT_EQ(panel->usesPanelCoordinates(), c.uses);
        EXPECT_EQ(panel->getPanelCoordinatesMode(), c.mode);
    }
}

TEST_F(PanelCoordinates, AFrameSizeAskedForBlocksTheGuess) {
    ASSERT_EQ(
        global().setCompatibilityMode(TrelisBase::compatibilityModeWz1PanelCoordinates, &error), 0);
    PanelElement* panel = panelWithChild(18, 20, QvCore::Variant());
    unsigned width = 0, height = 0;
    panel->getFrameSize(10, 10, width, height);
    EXPECT_FALSE(panel->usesPanelCoordinates());
}

// ---- Groups ----

TEST_F(PanelKinds, AGroupTakesCreationPropertiesFirstAndHasNoText) {
    QvCore::Variant properties;
    properties.adoptLiveObject(new QvCore::LiveObject());
    properties.getLiveObject()->put(QvCore::String("name"), QvCore::Variant("box"));
    auto* group = new GroupElement(nullptr, "group", {properties});
    EXPECT_EQ(group->getName().toUTF8(), "box");
    EXPECT_EQ(group->getAttributes(), GroupElement::kAttributes);
    QvCore::Variant value;
    EXPECT_EQ(group->get(kWzProperty_Text, value), QvCore::kErrNotHandled);
    EXPECT_EQ(group->getAs(GroupElement::kKindID), group);
    group->release();
}

// A nested container lays its children out with a layout object of its own.
TEST_F(PanelKinds, EveryContainerKindHasItsOwnLayoutObject) {
    const char* const kTypes[] = {"panel", "tabbedpanel", "tab", "group"};
    std::vector<QvCore::LiveObject*> layouts;
    for (const char* type : kTypes) {
        SCOPED_TRACE(type);
        ElementBase* element = std::string(type) == "group"
                                   ? static_cast<ElementBase*>(new GroupElement(nullptr, type, {}))
                                   : make(type);
        QvCore::Variant layout;
        EXPECT_EQ(element->get(kWzProperty_Layout, layout), 0);
        ASSERT_TRUE(layout.getLiveObject());
        for (QvCore::LiveObject* other : layouts)
            EXPECT_NE(layout.getLiveObject(), other);
        layouts.push_back(layout.getLiveObject());
        if (std::string(type) == "group") element->release();
    }
}

} // namespace Trelis
