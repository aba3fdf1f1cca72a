// UI_StaticText.h: the host static text.
#pragma once

#include "moxui/controls/UI_ControlView.h"
#include "moxui/ui/Geometry.h"

namespace moxui::controls {

// Records what it is told; truncation and alignment are not applied to any drawing.
class UI_StaticText : public UI_ControlView {
public:
    void SetValue(const moxcore::utility::WString& value) { mValue = value; }
    const moxcore::utility::WString& GetValue() const { return mValue; }
    // The text the label shows: its value.
    const moxcore::utility::WString& GetLabelText() const { return mValue; }
    void SetIsMultiline(bool multiline) { mMultiline = multiline; }
    bool GetIsMultiline() const { return mMultiline; }
    // 1 none, 2 an ellipsis at the end, 3 in the middle.
    void SetTextTruncation(int mode) { mTruncation = mode; }
    int GetTextTruncation() const { return mTruncation; }
    // 0 left, 1 centre, 2 right.
    void SetAlignment(int alignment) { mAlignment = alignment; }
    int GetAlignment() const { return mAlignment; }
    void SetCustomTextColor(const ui::ColorRGBA& color, bool disabled) {
        mTextColor = color;
        mTextColorDisabled = disabled;
    }
    const ui::ColorRGBA& GetCustomTextColor() const { return mTextColor; }
    bool GetCustomTextColorDisabled() const { return mTextColorDisabled; }

private:
    moxcore::utility::WString mValue;
    bool mMultiline = false;
    int mTruncation = 1;
    int mAlignment = 0;
    ui::ColorRGBA mTextColor;
    bool mTextColorDisabled = false;
};

} // namespace moxui::controls
