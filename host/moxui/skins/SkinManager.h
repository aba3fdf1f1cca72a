// SkinManager.h: skins (the colour ids a kind of control draws with), the default skin set that
// holds them by key, and the default colour ids.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace moxui::skins {

// The default answers are the framework's fixed ids; a test skin overrides what it needs.
class Skin {
public:
    virtual ~Skin() = default;
    virtual unsigned GetFocusRingColorID() const { return 267; }
    virtual unsigned GetSelectionColorID() const { return 234; }
    // The colour of the control's text in the enabled or the disabled state.
    virtual unsigned GetColorID(bool enabled) const { return enabled ? 49 : 53; }
    virtual unsigned GetBackgroundColorID(bool enabled) const { return enabled ? 0x116 : 0x117; }
    virtual unsigned GetTextColorID(bool enabled) const { return enabled ? 0x118 : 0x119; }
};

using SkinMap = std::map<std::string, std::string>;

// Owns its skins.
class SkinSet {
public:
    // Null when no skin has the key; the map is not used.
    Skin* GetSkinWithMap(const std::string& key, const SkinMap* map = nullptr) const;
    void AddSkin(const std::string& key, std::unique_ptr<Skin> skin);
    void Clear() { mSkins.clear(); }

private:
    std::map<std::string, std::unique_ptr<Skin>> mSkins;
};

class SkinManager {
public:
    // Empty until a test adds skins; emptied by the world reset.
    static SkinSet& GetDefaultSet();
    static void Reset();
};

// The colour ids 1 (content background), 2 (text) and 3 (disabled text), whatever the set.
unsigned GetContentBackgroundColorID(const SkinSet* set = nullptr);
unsigned GetDefaultTextColorID(const SkinSet* set = nullptr);
unsigned GetDefaultTextDisabledColorID(const SkinSet* set = nullptr);

} // namespace moxui::skins
