// OstrelIconButton.h: the platform widget of the icon button: a host picture button showing the
// picture of its state and the element's title, clicked, toggled and reached by its mnemonic.
#pragma once

#include "moxui/controls/UI_PictureSupply.h"
#include "moxui/controls/UI_PictureTextButton.h"
#include "widgets/OstrelButtonCommons.h"
#include "widgets/Ostrel_TitleLayoutManager.h"

#include <memory>

namespace Trelis {

// Owned by its element like every widget. Holds one reference to the element's image. The
// host's change and supply functions reach it through a shared slot that the destructor
// empties. The toggle and tool-button kinds are fixed when it is made.
class OstrelIconButton : public OstrelButtonCommons<moxui::controls::UI_PictureTextButton>,
                         public Ostrel_TitleLayoutManager {
public:
    // A host button cannot be wrapped: a host object is refused with -33.
    static UIWidget* newWidget(ElementBase& element, void* hostObject);

    explicit OstrelIconButton(QvCore::LiveObject& element);
    ~OstrelIconButton() override;

    // ---- UIWidget ----
    // The normal image's pixel size with the title; without image, room for a button alone
    // until a title is laid out.
    void getPreferredSize(unsigned& width, unsigned& height) override;
    void getBounds(QvCore::Rect& bounds) override;
    // The host button covers the whole rectangle.
    void setBounds(const QvCore::Rect& bounds) override;
    void setEnabled(bool enabled) override;
    void setImage(UIImage* image) override;
    // On for the host value 1.
    bool getState() override;
    void setState(bool state) override;
    // The title goes to the label and, without its marker, onto the button.
    void setTitle(const QvCore::String& title) override;
    void show(bool shown) override;
    // The title label goes back with the control.
    void parentWidgetRemade() override;
    // "onClick" behaves as a click, toggling included.
    void doNotifyWithDetails(const QvCore::String& eventName,
                             const QvCore::Array& details) override;

    // The host button was clicked: a toggle button flips its state and the element takes the
    // value; then "onClick".
    void onButtonChanged();

    bool isToggle() const { return mToggle; }
    bool isToolButton() const { return mToolButton; }

private:
    void onPictureSupply(moxui::controls::UI_PictureSupplyMessage& message);

    bool mToggle = false;
    bool mState = false;
    bool mToolButton = false;
    UIImage* mImage = nullptr; // counted
    std::shared_ptr<OstrelIconButton*> mButtonSelf;
};

} // namespace Trelis
