// Ostrel_TrelisContainersTest.cpp: wrapping host views as script panels and groups under a script
// element, or under the proxy window of their host window.
#include "support/EntryObjectFixture.h"

#include "elements/GroupElement.h"
#include "elements/PanelElement.h"
#include "elements/ProxyWindowElement.h"
#include "model/ElementBase.h"
#include "model/PropertyIds.h"
#include "widgets/OstrelGroup.h"
#include "widgets/OstrelPanel.h"

#include "moxui/controls/UI_OutlineBox.h"
#include "moxui/ui/OS_Window.h"
#include "moxui/ui/UI_SubView.h"
#include "qvcore/Array.h"
#include "win32/Windows.h"

#include <gtest/gtest.h>

#include <string>

namespace Trelis {
namespace {

class Ostrel_TrelisContainersTest : public EntryObjectFixture {
protected:
    void SetUp() override {
        EntryObjectFixture::SetUp();
        startTrelis();
        ASSERT_EQ(trelis().registerApplicationFont("dialog", "Dialog Font", nullptr), 0);
        host->UI_CreateWindow(u"Host", nullptr, RECT{0, 0, 300, 200}, 0x86000000, 0);
        host->ChildPushBack(box);
        host->ChildPushBack(view);
        ASSERT_EQ(QvCore::LiveObject::create("Window", {QvCore::Variant(QvCore::String("palette"))},
                                             palette, nullptr),
                  0);
    }
    void TearDown() override {
        if (palette) palette->release();
        EntryObjectFixture::TearDown();
    }
    static int kindCount(bool panel) {
        return panel ? PanelElement::getInstanceCount() : GroupElement::getInstanceCount();
    }
    static ElementBase& elementOf(QvCore::LiveObject* object) {
        return *static_cast<ElementBase*>(object->getAs(ElementBase::kInterfaceID));
    }

    boost::intrusive_ptr<moxui::ui::OS_Window> host{new moxui::ui::OS_Window};
    boost::intrusive_ptr<moxui::controls::UI_OutlineBox> box{new moxui::controls::UI_OutlineBox};
    boost::intrusive_ptr<moxui::ui::UI_SubView> view{new moxui::ui::UI_SubView};
    QvCore::LiveObject* palette = nullptr; // a script window to wrap into
};

TEST_F(Ostrel_TrelisContainersTest, AHostViewBecomesTheLastChildOfTheScriptElement) {
    struct Case {
        const char* name;
        bool panel;
        const char* className;
    };
    const Case kCases[] = {{"panel", true, "Panel"}, {"group", false, "Group"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        moxui::ui::UI_Node* node =
            c.panel ? static_cast<moxui::ui::UI_Node*>(box.get()) : view.get();
        const int uses = node->UseCount();
        const int made = kindCount(c.panel) + 1;
        QvCore::LiveObject* object = c.panel ? trelis().newPanelWrapper(*palette, node, c.name)
                                             : trelis().newGroupWrapper(*palette, node, c.name);
        ASSERT_NE(object, nullptr);
        ElementBase& element = elementOf(object);
        EXPECT_EQ(element.getClassName().toUTF8(), c.className);
        EXPECT_EQ(element.getType().toUTF8(), c.name);
        const auto& children = elementOf(palette).getChildren();
        EXPECT_EQ(children[children.length() - 1], &element);
        EXPECT_EQ(element.getWidget()->getFrameworkControl(), node);
        EXPECT_GT(node->UseCount(), uses); // the widget holds the view
        QvCore::Variant name;
        element.getPropertyValue(kWzProperty_Name, name);
        EXPECT_EQ(name.toString().toUTF8(), c.name);
        // The parent holds its own reference: the caller's goes, the element stays.
        object->release();
        EXPECT_EQ(kindCount(c.panel), made);
        elementOf(palette).removeChild(&element);
        EXPECT_EQ(kindCount(c.panel), made - 1);
        EXPECT_EQ(node->UseCount(), uses); // the view is the host's again
    }
}

TEST_F(Ostrel_TrelisContainersTest, NothingIsWrappedWithoutParentViewOrTheRightKindOfView) {
    QvCore::LiveObject plain;
    EXPECT_EQ(trelis().newPanelWrapper(*palette, nullptr, "none"), nullptr);
    EXPECT_EQ(trelis().newPanelWrapper(*palette, view.get(), "a sub-view"), nullptr);
    boost::intrusive_ptr<moxui::ui::UI_Node> node(new moxui::ui::UI_Node);
    host->ChildPushBack(node);
    EXPECT_EQ(trelis().newGroupWrapper(*palette, node.get(), "a node"), nullptr);
    EXPECT_EQ(trelis().newGroupWrapper(plain, view.get(), "no element"), nullptr);
    EXPECT_EQ(trelis().newContainerWrapper(palette, "tab", box.get(), "a page"), nullptr);
    EXPECT_EQ(trelis().newContainerWrapper(palette, "Panel", box.get(), "case"), nullptr);
    EXPECT_FALSE(elementOf(palette).hasChildren());
    EXPECT_EQ(box->ChildCount(), 0); // a refused box keeps none of the panel's nodes
}

TEST_F(Ostrel_TrelisContainersTest, WithoutParentContainersGoIntoTheOneProxyOfTheirHostWindow) {
    QvCore::LiveObject* panel = trelis().newContainerWrapper(nullptr, "panel", box.get(), "p");
    QvCore::LiveObject* group = trelis().newContainerWrapper(nullptr, "group", view.get(), "g");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(group, nullptr);
    ElementBase* proxy = elementOf(panel).getParent();
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->getAs(ProxyWindowElement::kProxyWindowID), proxy);
    EXPECT_EQ(proxy->getWidget()->getFrameworkControl(), host.get());
    EXPECT_EQ(elementOf(group).getParent(), proxy);
    EXPECT_EQ(proxy->getChildren().length(), 2);
    // Views already in the host window stay where they are.
    EXPECT_EQ(box->UI_GetParentNode(), host.get());
    EXPECT_EQ(view->UI_GetParentNode(), host.get());
    // Laid out in the platform's direction, left to right.
    QvCore::Variant direction;
    elementOf(group).get(ElementBase::kLayoutDirectionID, direction);
    EXPECT_EQ(direction.toNumber(), 0);
    // With a parent given, the container goes there.
    QvCore::LiveObject* inside = trelis().newContainerWrapper(palette, "group", view.get(), "i");
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(elementOf(inside).getParent(), &elementOf(palette));
    inside->release();
    group->release();
    panel->release();
}

} // namespace
} // namespace Trelis
