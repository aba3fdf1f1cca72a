// Theme.cpp: the theme's colours, fonts and the current-theme slot.
#include "moxui/ui/Theme.h"

#include <algorithm>

namespace moxui::ui {

namespace {

Theme* gTheme = nullptr;

const char16_t kFontName[] = u"Mox Interface";

} // namespace

ColorRGBA Theme::GetColor(unsigned id) const {
    auto it = mColors.find(id);
    return it != mColors.end() ? it->second : GetDefaultColor(id);
}

void Theme::SetColor(unsigned id, const ColorRGBA& color) {
    mColors[id] = color;
}

void Theme::SetBrightness(float brightness) {
    mBrightness = std::clamp(brightness, 0.0f, 1.0f);
}

moxcore::utility::WString Theme::GetFontName(int) const {
    return kFontName;
}

float Theme::GetFontSize(int) const {
    return kDefaultFontSize;
}

Theme* Theme::Get() {
    return gTheme;
}

void Theme::Initialize(Theme* theme) {
    if (theme) intrusive_ptr_add_ref(theme);
    Terminate();
    gTheme = theme;
}

void Theme::Terminate() {
    Theme* old = gTheme;
    gTheme = nullptr;
    if (old) intrusive_ptr_release(old);
}

ColorRGBA Theme::GetDefaultColor(unsigned id) {
    switch (id) {
    case 1: return {0.93f, 0.93f, 0.93f, 1};
    case 2: return {0, 0, 0, 1};
    case 3: return {0.5f, 0.5f, 0.5f, 1};
    case 208: return {0.6f, 0.6f, 0.6f, 1};
    case 234: return {0.2f, 0.45f, 0.85f, 1};
    case 267: return {0.3f, 0.55f, 0.95f, 1};
    default: return {0, 0, 0, 1};
    }
}

moxcore::utility::WString GetFontName(int fontId) {
    return gTheme ? gTheme->GetFontName(fontId) : moxcore::utility::WString(kFontName);
}

float GetFontSize(int fontId) {
    return gTheme ? gTheme->GetFontSize(fontId) : Theme::kDefaultFontSize;
}

} // namespace moxui::ui
