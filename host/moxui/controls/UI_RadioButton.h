// UI_RadioButton.h: the host radio button.
#pragma once

#include "moxui/controls/UI_Button.h"

namespace moxui::controls {

// Values: 0 off, 1 on (RadioValue). A click turns the button on before the change functions run;
// turning the others of its group off is left to whoever owns the group.
class UI_RadioButton : public UI_Button {
public:
    static constexpr int RadioValue = 1;

    UI_RadioButton() = default;
    UI_RadioButton(const moxcore::utility::WString& text, int value) : mValue(value) {
        SetText(text);
    }
    void SetValue(int value) { mValue = value; }
    int GetValue() const { return mValue; }
    // The round button beside the text: 13 units across.
    static float GetDefaultButtonSize() { return 13.0f; }

protected:
    void Clicked() override { mValue = RadioValue; }

private:
    int mValue = 0;
};

} // namespace moxui::controls
