// DrawParameters.h: what the host's own drawing of a control is given: colour ids to draw with
// in place of the control's own.
#pragma once

#include <map>

namespace moxui::controls {

// Host theme colour id to host theme colour id.
using ColorChangeMap = std::map<unsigned, unsigned>;

class DrawParameters {
public:
    void SetColorChangeMap(const ColorChangeMap& map) { mColorChangeMap = map; }
    const ColorChangeMap& GetColorChangeMap() const { return mColorChangeMap; }
    // The id drawn for the control's own id: its replacement, else the id itself.
    unsigned MapColorID(unsigned id) const {
        auto found = mColorChangeMap.find(id);
        return found == mColorChangeMap.end() ? id : found->second;
    }

private:
    ColorChangeMap mColorChangeMap;
};

// The parameters of UI_TextButton::Draw; nothing of their own beyond the colour changes.
class DrawTextButtonParameters : public DrawParameters {};

} // namespace moxui::controls
