// UIWidgetMenuTest.cpp: the menu factory widget, which no destroyed widget can stay, and the base
// behaviour of the menu operations.
#include "model/UIWidgetMenu.h"

#include "model/ErrorCodes.h"
#include "model/KeyState.h"
#include "support/RuntimeErrorCode.h"
#include "support/TestElements.h"
#include "support/ToolkitFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace Trelis {

namespace {

// Only the operations a platform must give.
class PlainMenuWidget : public UIWidgetMenu {
public:
    explicit PlainMenuWidget(ElementBase& element) : UIWidgetMenu(element) {}
    void showPopupMenu(std::uintptr_t, int, int, std::uintptr_t) override {}
    void forEachSubMenu(const SubMenuVisitor&, int, std::uintptr_t, std::uintptr_t) override {}
};

} // namespace

class MenuWidget : public ToolkitFixture {};

TEST_F(MenuWidget, TheFirstMenuWidgetIsTheFactoryUntilItIsDestroyed) {
    auto* element = new BareElement("MenuElement");
    auto first = std::make_unique<PlainMenuWidget>(*element);
    auto second = std::make_unique<PlainMenuWidget>(*element);
    EXPECT_EQ(UIWidgetMenu::getMenuFactoryWidget(), first.get());
    EXPECT_EQ(UIWidgetMenu::getWidgetCount(), 2);
    first.reset(); // while another menu widget remains
    EXPECT_EQ(UIWidgetMenu::getMenuFactoryWidget(), nullptr);
    auto third = std::make_unique<PlainMenuWidget>(*element);
    EXPECT_EQ(UIWidgetMenu::getMenuFactoryWidget(), nullptr);
    second.reset();
    third.reset();
    EXPECT_EQ(UIWidgetMenu::getWidgetCount(), 0);
    auto fourth = std::make_unique<PlainMenuWidget>(*element);
    EXPECT_EQ(UIWidgetMenu::getMenuFactoryWidget(), fourth.get());
    fourth.reset();
    element->release();
}

TEST_F(MenuWidget, BaseOperationsAreNotProvidedOrAnswerNothing) {
    auto* element = new BareElement("MenuElement");
    {
        PlainMenuWidget widget(*element);
        EXPECT_EQ(codeOf([&] { widget.getIndex(); }), kErrNotProvided);
        EXPECT_EQ(codeOf([&] { widget.getMenuType(); }), kErrNotProvided);
        EXPECT_EQ(codeOf([&] { widget.getChecked(); }), kErrNotProvided);
        EXPECT_EQ(codeOf([&] { widget.setChecked(true); }), kErrNotProvided);
        EXPECT_EQ(codeOf([&] {
                      widget.setShortcutKey(KeyState());
                      widget.removeShortcutKey();
                  }),
                  0);
        EXPECT_EQ(widget.newExistingMenuWidget(*element, "file"), nullptr);
        EXPECT_EQ(widget.getStandardName("file").toUTF8(), "file");
        QvCore::String typeText;
        UIWidgetMenu::MenuType type = 7;
        EXPECT_FALSE(widget.findMenuForStandardName("file", typeText, type));
        EXPECT_TRUE(widget.getParentMenuName().isEmpty());
        EXPECT_FALSE(widget.matchesParentName(""));
    }
    element->release();
}

} // namespace Trelis
