// Theme.h: the framework's theme: colours by id, brightness and the interface fonts.
#pragma once

#include "inkrig/RefCounted.h"
#include "moxcore/utility/UnicodeConversion.h"
#include "moxui/ui/Geometry.h"

#include <map>

namespace moxui::ui {

// Counted: the framework holds one reference to the current theme from Initialize to Terminate.
class Theme : public inkrig::RefCounted {
public:
    // The interface font of every font id.
    static constexpr float kDefaultFontSize = 11.0f;

    // A colour set with SetColor, else the default palette, else opaque black.
    virtual ColorRGBA GetColor(unsigned id) const;
    virtual void SetColor(unsigned id, const ColorRGBA& color);
    // Brightness from 0 (dark) to 1 (light); 1 at construction. Values outside are clamped.
    virtual float GetBrightness() const { return mBrightness; }
    virtual void SetBrightness(float brightness);
    virtual moxcore::utility::WString GetFontName(int fontId) const;
    virtual float GetFontSize(int fontId) const;

    // Null before Initialize and after Terminate.
    static Theme* Get();
    // Makes the theme current and takes a reference to it (a theme made with new and given
    // here is owned by the framework from then on).
    static void Initialize(Theme* theme);
    // Releases the framework's reference.
    static void Terminate();
    // The default palette: ids 1 content background, 2 text, 3 disabled text, 208 separator
    // line, 234 selection, 267 focus ring; other ids opaque black.
    static ColorRGBA GetDefaultColor(unsigned id);

protected:
    bool hasExplicitColor(unsigned id) const { return mColors.count(id) != 0; }
    void eraseExplicitColor(unsigned id) {
        if (!mColors.empty()) mColors.erase(id); // a theme of key values seldom has any
    }

private:
    std::map<unsigned, ColorRGBA> mColors;
    float mBrightness = 1;
};

// The interface font of the current theme, or the default one without theme.
moxcore::utility::WString GetFontName(int fontId);
float GetFontSize(int fontId);

} // namespace moxui::ui
