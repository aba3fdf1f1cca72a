// UIWidgetTabInterfaceTest.cpp: the tab interface's delegation: forwarding, and -36 without a
// delegate while the element stays known.
#include "model/UIWidgetTabInterface.h"

#include "model/ErrorCodes.h"
#include "support/RuntimeErrorCode.h"
#include "support/TestElements.h"
#include "support/ToolkitFixture.h"

#include <gtest/gtest.h>

namespace Trelis {

namespace {

// A widget whose tab interface counts closes and keeps a minimized state.
class TabWidget : public BareWidget, public UIWidgetTabInterface {
public:
    explicit TabWidget(ElementBase& element) : BareWidget(element), UIWidgetTabInterface(element) {}
    void* getInterface(int id) override {
        return id == kTabInterface ? static_cast<UIWidgetTabInterface*>(this) : nullptr;
    }
    bool getMinimized() const override { return minimized; }
    void setMinimized(bool value) override { minimized = value; }
    void close() override { ++closes; }
    bool minimized = false;
    int closes = 0;
};

} // namespace

class TabInterface : public ToolkitFixture {};

TEST_F(TabInterface, ForwardsToTheWidgetsInterfaceOrFailsAsNotProvided) {
    auto* element = new BareElement("Panel");
    TabWidget offering(*element);
    BareWidget lacking(*element);
    UIWidgetTabInterface forwarded(*element), orphan(*element);
    forwarded.initTabInterfaceDelegation(offering);
    orphan.initTabInterfaceDelegation(lacking);

    forwarded.setMinimized(true);
    forwarded.close();
    EXPECT_TRUE(forwarded.getMinimized());
    EXPECT_EQ(offering.closes, 1);
    EXPECT_EQ(forwarded.getDelegateTabInterface(), &offering);

    EXPECT_EQ(orphan.getDelegateTabInterface(), nullptr);
    EXPECT_EQ(&orphan.getTabElement(), element) << "the element getter needs no delegate";
    EXPECT_EQ(codeOf([&] { orphan.close(); }), kErrNotProvided);
    EXPECT_EQ(codeOf([&] { orphan.getMinimized(); }), kErrNotProvided);
    EXPECT_EQ(codeOf([&] { orphan.setMenu(nullptr); }), kErrNotProvided);
    element->release();
}

} // namespace Trelis
