// ThemeClient.h: the theme colours one control draws with: the theme's, except those the
// control was given.
#pragma once

#include "moxui/ui/Geometry.h"

#include <map>

namespace moxui::ui {

// Owned by its control. Given colours are recorded, not drawn.
class ThemeClient {
public:
    void SetColor(unsigned id, const ColorRGBA& color) { mColors[id] = color; }
    // The colour given for the id, else the current theme's (the default palette's without one).
    ColorRGBA GetColor(unsigned id) const;
    bool HasColor(unsigned id) const { return mColors.count(id) != 0; }

private:
    std::map<unsigned, ColorRGBA> mColors;
};

} // namespace moxui::ui
