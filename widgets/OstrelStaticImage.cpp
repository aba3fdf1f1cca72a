// OstrelStaticImage.cpp: the image adapter (creation, size and bounds with the title, image,
// picture supply, drawing).
#include "widgets/OstrelStaticImage.h"

#include "graphics/UIImage.h"
#include "inkrig/Inkrig.h"
#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/RuntimeError.h"
#include "widgets/PictureState.h"

#include <boost/make_shared.hpp>

namespace Trelis {

namespace {
constexpr int kDrawImageFlag = 0; // the host's plain image draw
constexpr float kOpaque = 1.0f;
constexpr int kNormalState = 0;
} // namespace

// ---- Creation ----

UIWidget* OstrelStaticImage::newWidget(ElementBase& element, void* hostObject) {
    if (hostObject) throw RuntimeError(kErrNoPlatformObject);
    return new OstrelStaticImage(element);
}

OstrelStaticImage::OstrelStaticImage(QvCore::LiveObject& element)
    : OstrelWidgetCommons(element), Ostrel_TitleLayoutManager(kTitleAndContent),
      mImageSelf(std::make_shared<OstrelStaticImage*>(this)) {
    mControl = new moxui::controls::UI_StaticImage();
    attachControl(true);
    // The function captures the slot and not the widget. The host may hold the function longer
    // than the widget lives; the shared slot stays valid for it, and once the destructor has put
    // null there a late call does nothing.
    const std::shared_ptr<OstrelStaticImage*> self = mImageSelf;
    mControl->SetImageSupplyFunction(boost::make_shared<moxui::controls::PictureSupplyFunction>(
        [self](moxui::controls::UI_PictureSupplyMessage* message) {
            if (*self && message) (*self)->onPictureSupply(*message);
        }));
    attachWidget(this, 0);
    mControl->SetWantsKeyboardFocus(true);
}

OstrelStaticImage::~OstrelStaticImage() {
    *mImageSelf = nullptr;
    if (mImage) mImage->release();
}

// ---- Size and bounds ----

void OstrelStaticImage::getPreferredSize(unsigned& width, unsigned& height) {
    int contentWidth = 0, contentHeight = 0;
    if (mImage) mImage->getSize(contentWidth, contentHeight, kNormalState);
    totalSizeOfFrame(contentWidth, contentHeight, width, height);
}

void OstrelStaticImage::getBounds(QvCore::Rect& bounds) {
    getWidgetRect(bounds);
}

// The title layout takes the rectangle first, since the content area read back next depends on it.
// The control then gets that area alone.
void OstrelStaticImage::setBounds(const QvCore::Rect& bounds) {
    Ostrel_TitleLayoutManager::setBounds(bounds);
    QvCore::Rect content;
    getContentAreaRect(content);
    setControlBounds(content);
}

// ---- States ----

void OstrelStaticImage::setEnabled(bool enabled) {
    mControl->UI_SetEnabled(enabled);
    setTitleEnabled(enabled);
}

void OstrelStaticImage::show(bool shown) {
    mControl->UI_Show(shown);
    showTitle(shown);
}

void OstrelStaticImage::parentWidgetRemade() {
    OstrelWidgetCommons::parentWidgetRemade();
    rejoinParentView();
}

// The new reference is taken before the old one is dropped. Setting the image already held could
// otherwise free it just before it is stored again. Null clears the image and gives a frame of 0 x
// 0.
void OstrelStaticImage::setImage(UIImage* image) {
    if (image) image->addRef();
    if (mImage) mImage->release();
    mImage = image;
    int width = 0, height = 0;
    if (mImage) mImage->getSize(width, height, kNormalState);
    setFrameSize(width, height);
    mControl->UI_Invalidate(nullptr, 0);
}

// ---- Pictures ----

void OstrelStaticImage::onPictureSupply(moxui::controls::UI_PictureSupplyMessage& message) {
    // Without a picture for these state flags the message is left as it came.
    if (inkrig::ImageP picture = hostImageForPicture(mImage, message.GetStateFlags()))
        message.SetImage(picture);
}

bool OstrelStaticImage::handleCustomDraw(moxui::ui::UI_Node* node, inkrig::Inkrig* context) {
    // The common handling goes first, and its answer is returned unchanged when it drew the
    // control, when there is no image or when no context was given.
    bool handled = OstrelWidgetCommons::handleCustomDraw(node, context);
    if (!mImage || !context || handled) return handled;
    const inkrig::ImageP picture = hostImageOfState(mImage, kNormalState);
    if (!picture || !context->IsReadyToDraw()) return handled;
    int width = 0, height = 0;
    mImage->getSize(width, height, kNormalState);
    const moxui::ui::RectT<float> room = mControl->UI_GetLocalRectF(false);
    // Half the room left over goes to each side: a 40 x 20 picture in a control of 100 x 80 starts
    // at (30, 30). A larger picture is not scaled down; at 40 wide in a room of 20 it starts at
    // -10.
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    context->GetDrawingInterface()->DrawImage(
        picture, {(room.width - w) * 0.5f, (room.height - h) * 0.5f, w, h}, kDrawImageFlag,
        kOpaque);
    return true;
}

} // namespace Trelis
