// OstrelRadioButton.h: the platform widget of the radio button: a host radio button whose value
// is the element's boolean value, with clicks reported as "onClick".
#pragma once

#include "moxui/controls/UI_RadioButton.h"
#include "widgets/OstrelButtonCommons.h"

#include <memory>

namespace Trelis {

// Owned by its element like every widget. The host change function reaches it through a shared
// slot that the destructor empties.
class OstrelRadioButton : public OstrelButtonCommons<moxui::controls::UI_RadioButton> {
public:
    // A host radio button cannot be wrapped: a host object is refused with -33.
    static UIWidget* newWidget(ElementBase& element, void* hostObject);

    explicit OstrelRadioButton(QvCore::LiveObject& element);
    ~OstrelRadioButton() override;

    // ---- UIWidget ----
    // The text's measure with room for the button.
    void getPreferredSize(unsigned& width, unsigned& height) override;
    bool getState() override;
    void setState(bool state) override;
    // "onClick" behaves like a click of the user.
    void doNotifyWithDetails(const QvCore::String& eventName,
                             const QvCore::Array& details) override;

    // ---- The control ----
    // Arrow keys (on release) move the selection within the radio group: Left and Up to the
    // next earlier enabled and shown sibling, Right and Down to the next later one, staying
    // on the focused button at either end. Then the common key handling runs.
    bool handleKeyboardEvent(moxui::ui::UI_Node* node, const moxui::ui::KeyboardEvent& event,
                             bool& handled) override;

    // ---- IFrameWidget ----
    RadioButtonP getHostRadioButton() override { return mControl; }

    // A click: a button that is off is turned on through the element (which turns the rest of
    // its group off), then "onClick".
    void onControlChanged();

private:
    std::shared_ptr<OstrelRadioButton*> mRadioSelf;
};

} // namespace Trelis
