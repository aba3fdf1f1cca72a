// OstrelCustom.cpp: the custom element adapter (creation by type, image child, preferred size,
// value and limits, clicks).
#include "widgets/OstrelCustom.h"

#include "elements/ElementKindNames.h"
#include "graphics/UIImage.h"
#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/LiveObjectRef.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "moxui/controls/UI_TextButton.h"
#include "qvcore/Variant.h"
#include "widgets/PictureState.h"
#include "widgets/TextMeasuring.h"

#include <boost/make_shared.hpp>

#include <cmath>

namespace Trelis {

namespace {

// Where the image child sits in the control, whatever the image's size.
const moxui::ui::RectT<float> kImageChildRect{10, 10, 100, 100};
constexpr unsigned kImageTextGap = 5;
constexpr unsigned kMargin = 10;

OstrelCustom::Mode modeOf(QvCore::LiveObject& element) {
    QvCore::Variant type;
    element.get(kWzProperty_Type, type);
    const QvCore::String name = type.toString();
    if (name.ucmp(QvCore::String(kCustomButtonElement)) == 0) return OstrelCustom::Mode::Button;
    if (name.ucmp(QvCore::String(kCustomBoundedValueElement)) == 0)
        return OstrelCustom::Mode::BoundedValue;
    return OstrelCustom::Mode::View;
}

} // namespace

// ---- Creation ----

UIWidget* OstrelCustom::newWidget(ElementBase& element, void* hostObject) {
    if (hostObject) throw RuntimeError(kErrNoPlatformObject);
    return new OstrelCustom(element);
}

OstrelCustom::OstrelCustom(QvCore::LiveObject& element)
    : OstrelWidgetCommons(element), mMode(modeOf(element)),
      mCustomSelf(std::make_shared<OstrelCustom*>(this)) {
    if (mMode == Mode::Button) {
        auto* button = new moxui::controls::UI_TextButton();
        mControl = button;
        const std::shared_ptr<OstrelCustom*> self = mCustomSelf;
        button->NotifyWhenChanged(
            boost::make_shared<moxui::controls::ChangedFunction>([self](moxui::ui::Message*) {
                if (*self) (*self)->onButtonChanged();
            }));
    } else {
        mControl = new moxui::ui::UI_SubView();
    }
    attachControl(true);
}

OstrelCustom::~OstrelCustom() {
    *mCustomSelf = nullptr;
    if (mImage) mImage->release();
    mImageChild.reset();
}

// ---- UIWidget ----

void OstrelCustom::getPreferredSize(unsigned& width, unsigned& height) {
    int imageWidth = 0, imageHeight = 0;
    if (mImage) mImage->getSize(imageWidth, imageHeight, 0);
    width = static_cast<unsigned>(imageWidth);
    height = static_cast<unsigned>(imageHeight);
    if (mMode == Mode::Button) {
        unsigned textWidth = 0, textHeight = 0;
        measureTextPreferredSize(getElement(), QvCore::String(), true, false, textWidth,
                                 textHeight);
        if (width != 0) width += kImageTextGap;
        width += textWidth;
        height += textHeight;
    }
    width += kMargin;
    height += kMargin;
}

void OstrelCustom::setImage(UIImage* image) {
    if (image) image->addRef();
    if (mImage) mImage->release();
    mImage = image;
    if (!mImageChild) {
        mImageChild = new moxui::controls::UI_StaticImage();
        const std::shared_ptr<OstrelCustom*> self = mCustomSelf;
        mImageChild->SetImageSupplyFunction(
            boost::make_shared<moxui::controls::PictureSupplyFunction>(
                [self](moxui::controls::UI_PictureSupplyMessage* message) {
                    if (*self) (*self)->onPictureSupply(message);
                }));
        mImageChild->UI_Show(true);
        mControl->ChildPushBack(mImageChild);
    }
    mImageChild->UI_SetLocalRectF(kImageChildRect);
    mControl->UI_Invalidate();
}

void OstrelCustom::setText(const QvCore::String&) {
    mControl->UI_Invalidate();
}

void OstrelCustom::getValueAndLimits(double& value, double& minimum, double& maximum) {
    value = mValue;
    minimum = mMinimum;
    maximum = mMaximum;
}

void OstrelCustom::setValueAndLimits(double value, double minimum, double maximum) {
    const bool changed = !(value == mValue);
    mValue = value;
    mMinimum = minimum;
    mMaximum = maximum;
    mControl->UI_Invalidate();
    if (!changed) return;
    LiveObjectRef keep(&getElement()); // the script's handler may drop the last reference
    uiElementNotifyEvent(QvCore::String("onChange"));
}

// ---- IFrameWidget ----

void OstrelCustom::getCellImage(int column, StaticImageP& image, int& width, int& height) {
    if (column != 0) return;
    if (!mImage) {
        image.reset();
        return;
    }
    image = mImageChild;
    mImage->getSize(width, height, 0);
}

// ---- Host messages ----

void OstrelCustom::onPictureSupply(moxui::controls::UI_PictureSupplyMessage* message) {
    if (!mImage || !message) return;
    if (inkrig::ImageP picture = hostImageForPicture(mImage, message->GetStateFlags()))
        message->SetImage(picture);
}

void OstrelCustom::onButtonChanged() {
    LiveObjectRef keep(&getElement());
    uiElementNotifyEvent(QvCore::String("onClick"));
}

} // namespace Trelis
