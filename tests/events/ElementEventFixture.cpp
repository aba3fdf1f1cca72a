// ElementEventFixture.cpp: the element tree and its engine around a started toolkit.
#include "ElementEventFixture.h"

namespace Trelis {

void ElementEventFixture::SetUp() {
    ToolkitFixture::SetUp();
    startEngine();
    mWindow = new TestElement("Window", "window");
    mGroup = mWindow->addTestChild("Group");
    mButton = mGroup->addTestChild("Button");
    putGlobal("window", mWindow);
    putGlobal("group", mGroup);
    putGlobal("button", mButton);
}

void ElementEventFixture::TearDown() {
    stopEngine();
    mWindow->release();
    EXPECT_EQ(TestElement::getInstanceCount(), 0);
    expectNoLiveEventObjects();
    ToolkitFixture::TearDown();
}

} // namespace Trelis
