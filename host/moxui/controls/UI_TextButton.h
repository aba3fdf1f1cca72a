// UI_TextButton.h: the host push button.
#pragma once

#include "moxui/controls/DrawParameters.h"
#include "moxui/controls/UI_Button.h"

namespace inkrig {
class Inkrig;
}

namespace moxui::controls {

// A click only notifies. The default appearance is recorded, not drawn.
class UI_TextButton : public UI_Button {
public:
    // The key of the skin whose colour ids the button's text is drawn with.
    static constexpr const char* kSkinKey = "class moxui::skins::core::Utilities";

    void SetDefaultAppearance(bool isDefault) { mDefaultAppearance = isDefault; }
    bool GetDefaultAppearance() const { return mDefaultAppearance; }

    // The host's own drawing of the button: its text, recorded as a draw-string operation in the
    // theme colour of the text colour id after the parameters' colour changes. The text colour
    // id is the skin's under kSkinKey in the default set for the enabled state, without that
    // skin 49 when enabled and 53 when disabled.
    void Draw(const DrawTextButtonParameters& parameters, inkrig::Inkrig& context);

private:
    bool mDefaultAppearance = false;
};

} // namespace moxui::controls
