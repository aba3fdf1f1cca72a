// DriverFixture.h: resets the simulated world around every test and gives it an active window.
#pragma once

#include "driver/World.h"

#include "moxui/ui/OS_Window.h"

#include <gtest/gtest.h>

class DriverWorld : public ::testing::Test {
protected:
    void SetUp() override {
        driver::ResetWorld();
        window = new moxui::ui::OS_Window;
        window->UI_CreateWindow(u"Main", nullptr, RECT{0, 0, 640, 480}, 0x06CB0000, 0x00050100);
        window->UI_Show(true);
        window->UI_Activate();
    }
    void TearDown() override {
        window.reset();
        driver::ResetWorld();
    }

    boost::intrusive_ptr<moxui::ui::OS_Window> window;
};
