// UI_PictureTextButton.h: the host button that shows a supplied picture (and a text).
#pragma once

#include "moxui/controls/UI_PictureSupply.h"
#include "moxui/controls/UI_TextButton.h"

namespace moxui::controls {

// A click only notifies: the value (1 shows the button pressed) is the owner's to set. Each
// paint of the shown button asks for the picture of its state: pressed for the value 1,
// rollover under the pointer, disabled. Style flags and the border are recorded, not drawn.
class UI_PictureTextButton : public UI_TextButton, public UI_PictureSupply {
public:
    void SetValue(int value) { mValue = value; }
    int GetValue() const { return mValue; }
    void SetDisplayBorderAlways(bool always) { mBorderAlways = always; }
    bool GetDisplayBorderAlways() const { return mBorderAlways; }
    void SetStyle(unsigned flags) { mStyle = flags; }
    unsigned GetStyle() const { return mStyle; }

    void UI_Draw(inkrig::Inkrig& context) override;

private:
    int mValue = 0;
    bool mBorderAlways = false;
    unsigned mStyle = 0;
};

} // namespace moxui::controls
