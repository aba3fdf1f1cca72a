// UI_Checkbox.h: the host check box.
#pragma once

#include "moxui/controls/UI_Button.h"
#include "moxui/ui/ThemeClient.h"

namespace moxui::controls {

// Values: 0 off, 1 on (CheckboxValue), 2 mixed. A click turns on from any value but 1, and off
// from 1, before the change functions run.
class UI_Checkbox : public UI_Button {
public:
    static constexpr int CheckboxValue = 1;

    void SetValue(int value) { mValue = value; }
    int GetValue() const { return mValue; }
    void SetChecked(bool checked) { mValue = checked ? CheckboxValue : 0; }
    // The box beside the text: 13 units square.
    static float GetDefaultCheckSize() { return 13.0f; }
    // The colours its text is drawn with.
    ui::ThemeClient& GetThemeClient() { return mThemeClient; }

protected:
    void Clicked() override { SetChecked(mValue != CheckboxValue); }

private:
    int mValue = 0;
    ui::ThemeClient mThemeClient;
};

} // namespace moxui::controls
