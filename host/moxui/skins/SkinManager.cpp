// SkinManager.cpp: the default skin set and the default colour ids.
#include "moxui/skins/SkinManager.h"

namespace moxui::skins {

namespace {

SkinSet* gDefaultSet = nullptr;

} // namespace

Skin* SkinSet::GetSkinWithMap(const std::string& key, const SkinMap*) const {
    auto it = mSkins.find(key);
    return it == mSkins.end() ? nullptr : it->second.get();
}

void SkinSet::AddSkin(const std::string& key, std::unique_ptr<Skin> skin) {
    mSkins[key] = std::move(skin);
}

SkinSet& SkinManager::GetDefaultSet() {
    if (!gDefaultSet) gDefaultSet = new SkinSet;
    return *gDefaultSet;
}

void SkinManager::Reset() {
    delete gDefaultSet;
    gDefaultSet = nullptr;
}

unsigned GetContentBackgroundColorID(const SkinSet*) {
    return 1;
}

unsigned GetDefaultTextColorID(const SkinSet*) {
    return 2;
}

unsigned GetDefaultTextDisabledColorID(const SkinSet*) {
    return 3;
}

} // namespace moxui::skins
