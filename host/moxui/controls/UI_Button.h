// UI_Button.h: the base of the host's clickable controls: a text, a click by the primary mouse
// button, and the change notification it sends.
#pragma once

#include "moxui/controls/UI_ControlView.h"

namespace moxui::controls {

// The change message of a button; the sender is the button (or whoever the caller names).
class UI_ButtonChangedMessage : public ui::Message {
public:
    using ui::Message::Message;
};

class UI_Button : public UI_ControlView {
public:
    void SetText(const moxcore::utility::WString& text) { mText = text; }
    moxcore::utility::WString GetText() const { return mText; }
    // Send the change notification on the press instead of the release.
    void SetNotificationOnMouseDown(bool onDown) { mNotifyOnDown = onDown; }
    bool GetNotificationOnMouseDown() const { return mNotifyOnDown; }

    // A primary press (or release, see above) on an enabled button clicks it: Clicked, then the
    // change functions. Answers whether the event was a click.
    bool UI_HandleMouseEvent(const ui::MouseEvent& event) override;

protected:
    // What a click does to the value before the change functions run.
    virtual void Clicked() {}

private:
    moxcore::utility::WString mText;
    bool mNotifyOnDown = false;
};

} // namespace moxui::controls
