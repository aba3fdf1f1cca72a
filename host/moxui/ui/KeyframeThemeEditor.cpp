// KeyframeThemeEditor.cpp: key values and their evaluation at a brightness.
#include "moxui/ui/KeyframeThemeEditor.h"

#include <cmath>

namespace moxui::ui {

namespace {

KeyValue mix(const KeyValue& a, const KeyValue& b, float t) {
    const auto lerp = [t](float x, float y) { return x + (y - x) * t; };
    return KeyValue(lerp(a.hue, b.hue), lerp(a.c2, b.c2), lerp(a.c3, b.c3), lerp(a.alpha, b.alpha),
                    a.flag);
}

KeyValue evaluate(const std::map<float, KeyValue>& keys, float brightness) {
    auto upper = keys.lower_bound(brightness);
    if (upper == keys.begin()) return upper->second;
    if (upper == keys.end()) return std::prev(upper)->second;
    if (upper->first == brightness) return upper->second;
    auto lower = std::prev(upper);
    return mix(lower->second, upper->second,
               (brightness - lower->first) / (upper->first - lower->first));
}

} // namespace

void KeyframeThemeEditor::ClearColorKeyValue(unsigned id) {
    mKeys.erase(id);
}

void KeyframeThemeEditor::SetColorKeyValue(unsigned id, float key, const KeyValue& value) {
    eraseExplicitColor(id);
    mKeys[id].insert_or_assign(key, value);
}

void KeyframeThemeEditor::SetColor(unsigned id, const ColorRGBA& color) {
    mKeys.erase(id);
    mEvaluated.erase(id);
    Theme::SetColor(id, color);
}

ColorRGBA KeyframeThemeEditor::GetColor(unsigned id) const {
    if (!hasExplicitColor(id)) {
        auto it = mEvaluated.find(id);
        if (it != mEvaluated.end()) return it->second;
    }
    return Theme::GetColor(id);
}

void KeyframeThemeEditor::SetBrightness(float brightness) {
    Theme::SetBrightness(brightness);
    mEvaluated.clear();
    for (const auto& [id, keys] : mKeys) {
        if (keys.empty()) continue;
        const KeyValue v = evaluate(keys, GetBrightness());
        mEvaluated[id] = HsvToRgb(v.hue, v.c2, v.c3, v.alpha);
    }
}

ColorRGBA KeyframeThemeEditor::HsvToRgb(float hue, float saturation, float value, float alpha) {
    const float h = std::fmod(std::fmod(hue, 360.0f) + 360.0f, 360.0f) / 60.0f;
    const float chroma = value * saturation;
    const float x = chroma * (1 - std::fabs(std::fmod(h, 2.0f) - 1));
    const float m = value - chroma;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
    case 0: r = chroma, g = x; break;
    case 1: r = x, g = chroma; break;
    case 2: g = chroma, b = x; break;
    case 3: g = x, b = chroma; break;
    case 4: r = x, b = chroma; break;
    default: r = chroma, b = x; break;
    }
    return {r + m, g + m, b + m, alpha};
}

} // namespace moxui::ui
