// UIElementInterfaceTest.cpp: the platform interface's type registration, geometry writes and
// focus cycle.
#include "layout/Point.h"
#include "model/PropertyIds.h"
#include "support/LayoutElements.h"
#include "support/TestElements.h"
#include "support/ToolkitFixture.h"

namespace Trelis {
namespace {

class UIElementInterfaceTest : public ToolkitFixture {
protected:
    void TearDown() override {
        ToolkitFixture::TearDown();
        EXPECT_EQ(LayoutElement::getInstanceCount(), 0);
    }
    // A prototype registered under its class name; the registries hold it.
    static UIElementInterface& registerPrototype(const char* className) {
        auto* prototype = new LayoutElement(className, ElementBase::kAttrContainer);
        ElementBase::registerClass(className, prototype);
        prototype->release();
        return *prototype;
    }
};

TEST_F(UIElementInterfaceTest, TopLevelTypesOfWindowsHaveNoParentClass) {
    UIElementInterface& window = registerPrototype("Window");
    UIElementInterface& button = registerPrototype("Button");
    EXPECT_EQ(window.registerTopLevelType("palette", nullptr), 0);
    EXPECT_EQ(button.registerTopLevelType("button", nullptr), 0);
    EXPECT_TRUE(window.isTypeRegistered("", "palette"));
    EXPECT_TRUE(button.isTypeRegistered("*", "button"));
    EXPECT_EQ(window.registerTopLevelType("palette", nullptr), 516) << "a taken key";
    EXPECT_EQ(window.unregisterType("palette"), 0);
    EXPECT_FALSE(window.isTypeRegistered("", "palette"));
    EXPECT_EQ(window.unregisterType("palette"), 2);
    EXPECT_EQ(button.registerType("item", "Panel", nullptr), 0);
    EXPECT_TRUE(button.isTypeRegistered("Panel", "item"));
}

TEST_F(UIElementInterfaceTest, SetLocationMovesAPanelWithoutPushingItsChildren) {
    auto* panel = new LayoutElement("Panel", ElementBase::kAttrContainer);
    LayoutElement* child = panel->addLeaf("Button", 10, 10);
    OutsetWidget& widget = child->giveOutsetWidget();
    QvCore::Variant location;
    location.adoptLiveObject(new Point(1, 1));
    ASSERT_EQ(child->put(kWzProperty_Location, location), 0);
    const int pushes = widget.locationPushes;

    UIElementInterface& platform = *panel;
    EXPECT_EQ(platform.setLocation(5, 6), 0);
    EXPECT_EQ(platform.setSize(70, 80), 0);
    const BoxValue box = readBox(*panel);
    EXPECT_EQ(box.x, 5);
    EXPECT_EQ(box.y, 6);
    EXPECT_EQ(box.width, 70);
    EXPECT_EQ(box.height, 80);
    EXPECT_EQ(widget.locationPushes, pushes) << "the child's location was not pushed again";

    location.adoptLiveObject(new Point(9, 9));
    ASSERT_EQ(panel->put(kWzProperty_Location, location), 0);
    EXPECT_GT(widget.locationPushes, pushes) << "a script's move of the panel pushes them";
    panel->release();
}

TEST_F(UIElementInterfaceTest, OnlyContainersTakeAFocusCycle) {
    auto* panel = new LayoutElement("Panel", ElementBase::kAttrContainer);
    LayoutElement* child = panel->addLeaf("Button", 10, 10);
    EXPECT_EQ(static_cast<UIElementInterface&>(*panel).enableFocusCycle(), 0);
    EXPECT_TRUE(panel->getAttributes() & ElementBase::kAttrFocusCycle);
    EXPECT_EQ(static_cast<UIElementInterface&>(*child).enableFocusCycle(), 0x20);
    EXPECT_FALSE(child->getAttributes() & ElementBase::kAttrFocusCycle);
    panel->release();
}

TEST_F(UIElementInterfaceTest, ActivationWithoutAWindowFails) {
    auto* panel = new LayoutElement("Panel", ElementBase::kAttrContainer);
    EXPECT_EQ(static_cast<UIElementInterface&>(*panel).notifyWindowActivation(true), 502);
    panel->release();
}

TEST_F(UIElementInterfaceTest, CreationPropertiesSetByThePlatformAreStyleAndThemeOnly) {
    struct Case {
        const char* key;
        int code;
        std::uint32_t flags;
    };
    // clang-format off: one row per line
    const Case kCases[] = {
        {"style", 0, ElementBase::kCreatedWithStyle},
        {"theme", 0, ElementBase::kCreatedWithTheme},
        {"name", 2, 0},
        {"Theme", 2, 0},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.key);
        auto* element = new TestElement("Button", "button");
        UIElementInterface& face = *element;
        EXPECT_EQ(face.setCreationProperty(c.key, QvCore::Variant("dark")), c.code);
        EXPECT_EQ(element->getCreationFlags(), c.flags);
        EXPECT_EQ(face.getCreationPropertyTable().contains(c.key), c.code == 0);
        element->release();
    }
}

TEST_F(UIElementInterfaceTest, AThemeSetByThePlatformChoosesTheWidgetCreator) {
    auto* element = new TestElement("Button", "button", 0, nullptr, "", RecordingWidget::newWidget);
    element->setWidgetCreator("dark", RecordingWidget::newThemedWidget);
    ASSERT_EQ(static_cast<UIElementInterface&>(*element).setCreationProperty(
                  "theme", QvCore::Variant("dark")),
              0);
    element->createWidget();
    auto* widget = dynamic_cast<RecordingWidget*>(element->getWidget());
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->themed);
    element->release();
}

} // namespace
} // namespace Trelis
