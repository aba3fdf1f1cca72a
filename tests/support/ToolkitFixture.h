// ToolkitFixture.h: starts the toolkit on the test doubles and stops it again, and checks that
// no live object of the toolkit outlives the test.
#pragma once

#include "support/TestDoubles.h"

#include <gtest/gtest.h>

#include <memory>

namespace Trelis {

// The platform's order: global object, init, resource service, factory; then exit, factory and
// service deleted, global object released. TearDown fails the test when a counted instance of
// the toolkit is still alive.
class ToolkitFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TestTrelis& global() { return *mGlobal; }
    TestFactory& factory() { return *mFactory; }
    TestResourceNameService& resourceNames() { return *mResourceNames; }
    TestFrameworkInfo& frameworkInfo() { return mFrameworkInfo; }

private:
    TestFrameworkInfo mFrameworkInfo;
    TestTrelis* mGlobal = nullptr;
    std::unique_ptr<TestResourceNameService> mResourceNames;
    std::unique_ptr<TestFactory> mFactory;
};

// Every counted instance of the toolkit's classes is gone, and no class factory is left.
void expectNoLiveToolkitObjects();

} // namespace Trelis
