// OstrelCustom.h: the platform widget of the custom element: a host view (a host text button for
// a drawn button) that the script draws, with an optional image child, and a value with limits.
#pragma once

#include "moxui/controls/UI_PictureSupply.h"
#include "moxui/controls/UI_StaticImage.h"
#include "moxui/ui/UI_SubView.h"
#include "widgets/OstrelWidgetCommons.h"

#include <memory>

namespace Trelis {

class UIImage;

// Owned by its element like every widget. It holds one reference to the image last set and a
// counted host reference to the image child, both released when it goes. The host callbacks
// reach it through a shared slot that the destructor empties.
class OstrelCustom : public OstrelWidgetCommons<moxui::ui::UI_SubView> {
public:
    // Chosen once, from the element's type when the widget is made.
    enum class Mode { View, Button, BoundedValue };

    // A host view cannot be wrapped: a host object is refused with -33.
    static UIWidget* newWidget(ElementBase& element, void* hostObject);

    explicit OstrelCustom(QvCore::LiveObject& element);
    ~OstrelCustom() override;

    Mode getMode() const { return mMode; }

    // ---- UIWidget ----
    // The image's size, in button mode with the text's added (and a gap after an image), plus
    // a margin of 10 each way.
    void getPreferredSize(unsigned& width, unsigned& height) override;
    // The image child is made on first use and placed at 10, 10 in 100 x 100.
    void setImage(UIImage* image) override;
    // Only redraws: the script's onDraw draws the element's text.
    void setText(const QvCore::String& text) override;
    void getValueAndLimits(double& value, double& minimum, double& maximum) override;
    // Redraws; "onChange" when the value changed (a NaN always counts as a change).
    void setValueAndLimits(double value, double minimum, double maximum) override;

    // ---- IFrameWidget ----
    // Column 0 only: the image child and the image's size, or no node without an image.
    void getCellImage(int column, StaticImageP& image, int& width, int& height) override;

    // The image child asks for the picture of its state.
    virtual void onPictureSupply(moxui::controls::UI_PictureSupplyMessage* message);
    // The host button was clicked: "onClick".
    virtual void onButtonChanged();

private:
    Mode mMode = Mode::View;
    UIImage* mImage = nullptr;
    StaticImageP mImageChild;
    double mValue = 0;
    double mMinimum = 0;
    double mMaximum = 0;
    std::shared_ptr<OstrelCustom*> mCustomSelf;
};

} // namespace Trelis
