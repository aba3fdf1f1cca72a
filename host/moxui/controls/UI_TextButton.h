// UI_TextButton.h: the host push button.
#pragma once

#include "moxui/controls/UI_Button.h"

namespace moxui::controls {

// A click only notifies. The default appearance is recorded, not drawn.
class UI_TextButton : public UI_Button {
public:
    void SetDefaultAppearance(bool isDefault) { mDefaultAppearance = isDefault; }
    bool GetDefaultAppearance() const { return mDefaultAppearance; }

private:
    bool mDefaultAppearance = false;
};

} // namespace moxui::controls
