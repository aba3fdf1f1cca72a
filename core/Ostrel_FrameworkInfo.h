// Ostrel_FrameworkInfo.h: the platform description: framework name, screen work areas and the
// keyboard.
#pragma once

#include "model/FrameworkInfo.h"
#include "qvcore/Rect.h"

namespace Trelis {

// Embedded in the platform factory. The work areas are measured once, when the monitors are
// collected, and are not refreshed when monitors change; without monitors both are empty.
class Ostrel_FrameworkInfo : public FrameworkInfo {
public:
    // Reads the monitors' work areas.
    void collectMonitors();

    const char* getFrameworkName() const override { return "Ostrel"; }
    // The smallest rectangle that holds every monitor's work area.
    void getScreenBounds(QvCore::Rect& bounds) const override { bounds = mScreenBounds; }
    void getPrimaryScreenBounds(QvCore::Rect& bounds) const override {
        bounds = mPrimaryScreenBounds;
    }
    // The one key held now (255 for none or several; modifier, lock and mouse-button keys do
    // not count) with its character, the held modifiers and the lock modes.
    void getCurrentKeyState(KeyState& state) const override;

private:
    QvCore::Rect mScreenBounds;
    QvCore::Rect mPrimaryScreenBounds;
};

} // namespace Trelis
