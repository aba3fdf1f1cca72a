// ThemeColorRegistry.h: host theme colour ids for script colours.
#pragma once

#include <map>

namespace Trelis {

// Gives every colour the platform hands to a host control a host theme colour id of its own,
// defined in the host theme the first time the colour is seen. Owned by the platform's
// resource-name service, so it lives while the toolkit is started. The ids come from one
// process-wide counter that starts at 20000 and is never reset, so no id is handed out twice;
// the host theme keeps the colours after the registry is gone.
class ThemeColorRegistry {
public:
    static constexpr unsigned kFirstColorId = 20000;

    unsigned themeColorId(float red, float green, float blue, float alpha);

    // The id the next new colour will get.
    static unsigned nextColorId() { return sNextColorId; }

private:
    struct Color {
        float red, green, blue, alpha;
    };
    // Red first, then green, blue and alpha; NaN after every number, so the order stays strict.
    struct ColorLess {
        bool operator()(const Color& a, const Color& b) const;
    };

    static unsigned sNextColorId;

    std::map<Color, unsigned, ColorLess> mColors;
};

} // namespace Trelis
