// Ostrel_UIPen.h: the platform's pen, which knows the host theme colour id of its colour.
#pragma once

#include "graphics/UIPen.h"

namespace Trelis {

// Counted by the script runtime like every pen. A pen with an explicit colour registers it with
// the host theme when it is made; buttons and list cells hand that id to the host as their text
// colour.
class Ostrel_UIPen : public UIPen {
public:
    // newPen's arguments; bad ones throw RuntimeError.
    explicit Ostrel_UIPen(const QvCore::Array& arguments);
    // A host theme colour: no explicit colour, so no id of its own.
    Ostrel_UIPen(int themeID, double lineWidth);

    // Registers the current colour again; nothing without an explicit colour.
    void updateHostColor() override;
    // Meaningful only while the pen has an explicit colour.
    unsigned getHostColorId() const { return mHostColorId; }

private:
    unsigned mHostColorId = 0;
};

} // namespace Trelis
