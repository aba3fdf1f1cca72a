// ElementEventFixture.h: a started toolkit with a tree of test elements (window > group >
// button) as globals of a script engine, for the events of elements.
#pragma once

#include "EventScriptFixture.h"
#include "support/TestElements.h"
#include "support/ToolkitFixture.h"

namespace Trelis {

class ElementEventFixture : public ToolkitFixture, protected TestScript {
protected:
    void SetUp() override;
    void TearDown() override;

    TestElement* mWindow = nullptr; // held by the fixture
    TestElement* mGroup = nullptr;  // held by the window
    TestElement* mButton = nullptr; // held by the group
};

} // namespace Trelis
