// WorldFixture.h: resets the framework and the simulated system around every test.
#pragma once

#include "moxui/World.h"
#include "win32/SimWorld.h"

#include <gtest/gtest.h>

class MoxuiWorld : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

private:
    static void reset() {
        moxui::ResetWorld();
        win32sim::ResetWorld();
    }
};
