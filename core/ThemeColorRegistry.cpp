// ThemeColorRegistry.cpp: colours to host theme colour ids.
#include "core/ThemeColorRegistry.h"

#include "moxui/ui/Theme.h"

#include <cmath>
#include <tuple>

namespace Trelis {

namespace {

// A total order of floats: numbers as usual, NaN after all of them and equal to each other.
std::tuple<bool, float> orderKey(float value) {
    return std::isnan(value) ? std::make_tuple(true, 0.0f) : std::make_tuple(false, value);
}

} // namespace

unsigned ThemeColorRegistry::sNextColorId = ThemeColorRegistry::kFirstColorId;

bool ThemeColorRegistry::ColorLess::operator()(const Color& a, const Color& b) const {
    return std::make_tuple(orderKey(a.red), orderKey(a.green), orderKey(a.blue),
                           orderKey(a.alpha)) <
           std::make_tuple(orderKey(b.red), orderKey(b.green), orderKey(b.blue), orderKey(b.alpha));
}

unsigned ThemeColorRegistry::themeColorId(float red, float green, float blue, float alpha) {
    const Color color{red, green, blue, alpha};
    const auto found = mColors.find(color);
    if (found != mColors.end()) return found->second;
    const unsigned id = sNextColorId++;
    if (moxui::ui::Theme* theme = moxui::ui::Theme::Get())
        theme->SetColor(id, moxui::ui::ColorRGBA{red, green, blue, alpha});
    mColors.emplace(color, id);
    return id;
}

} // namespace Trelis
