// OstrelTextButton.h: the platform widget of the push button: a host text button whose click
// becomes "onClick", closing its dialog as default or cancel button when the script does not
// handle the click.
#pragma once

#include "model/UIWidgetButtonInterface.h"
#include "moxui/controls/UI_TextButton.h"
#include "widgets/OstrelButtonCommons.h"

#include <memory>

namespace Trelis {

// Owned by its element like every widget. The host change function reaches it through a shared
// slot that the destructor empties.
class OstrelTextButton : public OstrelButtonCommons<moxui::controls::UI_TextButton>,
                         public UIWidgetButtonInterface {
public:
    // A host button cannot be wrapped: a host object is refused with -33.
    static UIWidget* newWidget(ElementBase& element, void* hostObject);

    explicit OstrelTextButton(QvCore::LiveObject& element);
    ~OstrelTextButton() override;

    // ---- UIWidget ----
    void* getInterface(int id) override;
    // The text's measure with room for the frame, at least 80 wide.
    void getPreferredSize(unsigned& width, unsigned& height) override;
    // "onClick" behaves like a click of the user.
    void doNotifyWithDetails(const QvCore::String& eventName,
                             const QvCore::Array& details) override;

    // ---- IFrameWidget ----
    TextButtonP getHostTextButton() override;
    // The button is drawn again; the custom draw picks the colour up.
    void applyForegroundColor(Color color, bool enabled) override;

    // ---- The control ----
    // The script's "onDraw" first; when it drew nothing and the foreground pen has a colour of
    // its own, the host draws the button with its text colour ids changed to the pen's. Answers
    // whether the script drew.
    bool handleCustomDraw(moxui::ui::UI_Node* node, inkrig::Inkrig* context) override;

    // ---- UIWidgetButtonInterface ----
    bool isCancelButton() const override { return mIsCancel; }
    void setCancelButton(bool cancel) override { mIsCancel = cancel; }
    bool isDefaultButton() const override { return mIsDefault; }
    void setDefaultButton(bool isDefault) override;

    // The user's click: "onClick"; without a handler a dialog's default button closes it with 1,
    // its cancel button with 2. A handler that ran, also one that failed, keeps the dialog open.
    void onButtonChanged();

private:
    bool mIsCancel = false;
    bool mIsDefault = false;
    std::shared_ptr<OstrelTextButton*> mButtonSelf;
};

} // namespace Trelis
