// Ostrel_UIBrush.h: the platform's brush, which knows the host theme colour id of its colour.
#pragma once

#include "graphics/UIBrush.h"

namespace Trelis {

// Counted by the script runtime like every brush. A brush with an explicit colour registers it
// with the host theme when it is made, so that host controls can paint with it by id.
class Ostrel_UIBrush : public UIBrush {
public:
    // newBrush's arguments; bad ones throw RuntimeError.
    explicit Ostrel_UIBrush(const QvCore::Array& arguments);
    // A host theme colour: no explicit colour, so no id of its own.
    explicit Ostrel_UIBrush(int themeID);

    // Registers the current colour again; nothing without an explicit colour.
    void updateHostColor() override;
    // Meaningful only while the brush has an explicit colour.
    unsigned getHostColorId() const { return mHostColorId; }

private:
    unsigned mHostColorId = 0;
};

} // namespace Trelis
