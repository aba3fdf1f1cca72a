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

// keys: not empty, in the order given. The nearest key at or above the brightness and the
// nearest below it are found in one pass over the handful of keys.
template <typename Keys> KeyValue evaluate(const Keys& keys, float brightness) {
    const typename Keys::value_type* lower = nullptr;
    const typename Keys::value_type* upper = nullptr;
    for (const auto& key : keys) {
        if (key.key < brightness) {
            if (!lower || lower->key < key.key) lower = &key;
        } else if (!upper || key.key < upper->key) {
            upper = &key;
        }
    }
    if (!upper) return lower->value;
    if (!lower || upper->key == brightness) return upper->value;
    return mix(lower->value, upper->value, (brightness - lower->key) / (upper->key - lower->key));
}

} // namespace

KeyframeThemeEditor::KeyframeThemeEditor(int capacity, int version)
    : mCapacity(capacity), mVersion(version) {
    if (capacity > 0) mIds.reserve(static_cast<std::size_t>(capacity));
}

void KeyframeThemeEditor::ClearColorKeyValue(unsigned id) {
    // The evaluated colour holds until the next SetBrightness.
    if (id < mIds.size()) mIds[id].keys.clear();
}

void KeyframeThemeEditor::SetColorKeyValue(unsigned id, float key, const KeyValue& value) {
    eraseExplicitColor(id);
    if (id >= mIds.size()) mIds.resize(std::size_t(id) + 1);
    auto& keys = mIds[id].keys;
    for (Key& existing : keys)
        if (existing.key == key) {
            existing.value = value;
            return;
        }
    keys.push_back(Key{key, value});
}

void KeyframeThemeEditor::SetColor(unsigned id, const ColorRGBA& color) {
    if (id < mIds.size()) mIds[id] = IdKeys();
    Theme::SetColor(id, color);
}

ColorRGBA KeyframeThemeEditor::GetColor(unsigned id) const {
    if (!hasExplicitColor(id) && id < mIds.size() && mIds[id].hasEvaluated)
        return mIds[id].evaluated;
    return Theme::GetColor(id);
}

void KeyframeThemeEditor::SetBrightness(float brightness) {
    Theme::SetBrightness(brightness);
    for (IdKeys& record : mIds) {
        record.hasEvaluated = !record.keys.empty();
        if (!record.hasEvaluated) continue;
        const KeyValue v = evaluate(record.keys, GetBrightness());
        record.evaluated = HsvToRgb(v.hue, v.c2, v.c3, v.alpha);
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
