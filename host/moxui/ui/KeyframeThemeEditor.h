// KeyframeThemeEditor.h: a theme whose colours are key values at brightness keys, evaluated at
// the theme's brightness whenever the brightness is set.
#pragma once

#include "moxui/ui/Theme.h"

#include <boost/container/small_vector.hpp>

#include <cstdint>
#include <vector>

namespace moxui::ui {

// A colour as hue in degrees (0 to 360), saturation, value (brightness) and alpha, each 0 to 1,
// and a flag byte that the stand-in keeps but does not use.
struct KeyValue {
    KeyValue(float hue = 0, float c2 = 0, float c3 = 0, float alpha = 1, std::uint8_t flag = 0)
        : hue(hue), c2(c2), c3(c3), alpha(alpha), flag(flag) {}
    float hue;
    float c2;
    float c3;
    float alpha;
    std::uint8_t flag;
};

class KeyframeThemeEditor : public Theme {
public:
    // The two numbers are kept (GetCapacity, GetVersion); they change nothing, except that the
    // table of ids gets room for that many up front.
    KeyframeThemeEditor(int capacity, int version);

    int GetCapacity() const { return mCapacity; }
    int GetVersion() const { return mVersion; }
    void ClearColorKeyValue(unsigned id);
    // A key value replaces an earlier one at the same key and any colour set with SetColor.
    void SetColorKeyValue(unsigned id, float key, const KeyValue& value);
    // Drops the id's key values.
    void SetColor(unsigned id, const ColorRGBA& color) override;
    // The colour evaluated at the last SetBrightness: key values added later take effect with
    // the next SetBrightness. An id without evaluated keys falls back to Theme::GetColor.
    ColorRGBA GetColor(unsigned id) const override;
    // Evaluates every id with key values: below the first key the first value, above the last
    // the last, between two keys the linear mix of both (hue, saturation, value and alpha each),
    // then converted from HSV to RGB.
    void SetBrightness(float brightness) override;

    static ColorRGBA HsvToRgb(float hue, float saturation, float value, float alpha);

private:
    struct Key {
        float key;
        KeyValue value;
    };
    // Room in place for the usual block of key values, so that filling the table allocates
    // nothing per id.
    static constexpr std::size_t kUsualKeysPerId = 4;
    // An id's key values in the order given (a handful each, no key twice), and its colour as
    // evaluated by the last SetBrightness.
    struct IdKeys {
        boost::container::small_vector<Key, kUsualKeysPerId> keys;
        ColorRGBA evaluated;
        bool hasEvaluated = false;
    };

    int mCapacity;
    int mVersion;
    // Indexed by id: ids with key values are the theme's own small numbers (colours of higher
    // ids come through SetColor, which never grows the table), and the toolkit gives a few
    // hundred of them key values at start-up, so a look-up must cost next to nothing.
    std::vector<IdKeys> mIds;
};

} // namespace moxui::ui
