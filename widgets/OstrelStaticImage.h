// OstrelStaticImage.h: the platform widget of the image element: a host image control showing
// the picture of its state, with the element's title on a host label beside it.
#pragma once

#include "moxui/controls/UI_PictureSupply.h"
#include "moxui/controls/UI_StaticImage.h"
#include "widgets/OstrelWidgetCommons.h"
#include "widgets/Ostrel_TitleLayoutManager.h"

#include <memory>

namespace Trelis {

// Owned by its element like every widget. Holds one reference to the element's image. The
// host's supply function reaches it through a shared slot that the destructor empties. An
// image element has no text of its own: texts are ignored.
class OstrelStaticImage : public OstrelWidgetCommons<moxui::controls::UI_StaticImage>,
                          public Ostrel_TitleLayoutManager {
public:
    // A host image cannot be wrapped: a host object is refused with -33.
    static UIWidget* newWidget(ElementBase& element, void* hostObject);

    explicit OstrelStaticImage(QvCore::LiveObject& element);
    ~OstrelStaticImage() override;

    // ---- UIWidget ----
    // The normal image's pixel size (0 x 0 without image) with the title around it.
    void getPreferredSize(unsigned& width, unsigned& height) override;
    // The whole of title and content.
    void getBounds(QvCore::Rect& bounds) override;
    // Title and content share the rectangle; the host control covers the content only.
    void setBounds(const QvCore::Rect& bounds) override;
    void setEnabled(bool enabled) override;
    void setImage(UIImage* image) override;
    QvCore::String getText() override { return QvCore::String(); }
    void setText(const QvCore::String&) override {}
    void setTitle(const QvCore::String& title) override { setTitleText(title); }
    void show(bool shown) override;
    // The title label goes back with the control.
    void parentWidgetRemade() override;

    // ---- The control ----
    // Unless the script drew the control, the normal image is drawn centred in it.
    bool handleCustomDraw(moxui::ui::UI_Node* node, inkrig::Inkrig* context) override;

private:
    void onPictureSupply(moxui::controls::UI_PictureSupplyMessage& message);

    UIImage* mImage = nullptr; // counted
    std::shared_ptr<OstrelStaticImage*> mImageSelf;
};

} // namespace Trelis
