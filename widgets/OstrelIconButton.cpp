// OstrelIconButton.cpp: the icon button adapter (creation, size and bounds with the title,
// image and picture supply, toggle state, title, clicks).
#include "widgets/OstrelIconButton.h"

#include "graphics/UIImage.h"
#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/LiveObjectRef.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "widgets/PictureState.h"

#include <boost/make_shared.hpp>

namespace Trelis {

namespace {

// The style that makes a tool button; any other keeps the button's border.
constexpr const char16_t* kToolButtonStyle = u"toolbutton";
// The host button's style flags for a picture beside its text.
constexpr unsigned kPictureTextStyle = 2;
constexpr int kNormalState = 0;
// Room for a button without image or title.
constexpr unsigned kToolButtonWidth = 24;
constexpr unsigned kToolButtonHeight = 20;
constexpr unsigned kButtonSize = 25;

} // namespace

// ---- Creation ----

UIWidget* OstrelIconButton::newWidget(ElementBase& element, void* hostObject) {
    if (hostObject) throw RuntimeError(kErrNoPlatformObject);
    return new OstrelIconButton(element);
}

OstrelIconButton::OstrelIconButton(QvCore::LiveObject& element)
    : OstrelButtonCommons(element), Ostrel_TitleLayoutManager(kUnplaced),
      mButtonSelf(std::make_shared<OstrelIconButton*>(this)) {
    mControl = new moxui::controls::UI_PictureTextButton();
    attachControl(true);
    // The host functions capture the slot and not this. Their copy of the shared pointer keeps the
    // slot alive after the widget is gone, and a late call then finds null in it and does nothing.
    const std::shared_ptr<OstrelIconButton*> self = mButtonSelf;
    mControl->NotifyWhenChanged(
        boost::make_shared<moxui::controls::ChangedFunction>([self](moxui::ui::Message*) {
            if (*self) (*self)->onButtonChanged();
        }));
    mControl->SetImageSupplyFunction(boost::make_shared<moxui::controls::PictureSupplyFunction>(
        [self](moxui::controls::UI_PictureSupplyMessage* message) {
            if (*self && message) (*self)->onPictureSupply(*message);
        }));
    const auto& properties = getElement().getCreationPropertyTable();
    const QvCore::Variant* style = properties.lookup("style");
    // Without a "style" property the lookup gives null, the button is no tool button and its
    // border stays on.
    mToolButton = style && style->toString() == QvCore::String(kToolButtonStyle);
    if (!mToolButton) mControl->SetDisplayBorderAlways(true);
    if (const QvCore::Variant* toggle = properties.lookup("toggle")) mToggle = toggle->toBoolean();
    mControl->SetStyle(kPictureTextStyle);
    mControl->SetWantsKeyboardFocus(true);
    mControl->SetNotificationOnMouseDown(true);
    attachWidget(this, 0);
}

// The slot is emptied before the image is released and before the base destructors run, so a host
// call arriving during the teardown no longer reaches a half-destroyed widget.
OstrelIconButton::~OstrelIconButton() {
    *mButtonSelf = nullptr;
    if (mImage) mImage->release();
}

// ---- Size and bounds ----

void OstrelIconButton::getPreferredSize(unsigned& width, unsigned& height) {
    // The content stays 0 x 0 when there is no image but a laid out title; the title alone then
    // makes up the size in totalSizeOfFrame.
    int contentWidth = 0, contentHeight = 0;
    if (mImage) {
        mImage->getSize(contentWidth, contentHeight, kNormalState);
    } else {
        QvCore::Rect title;
        getTitleLabelRect(title);
        // A title with either side zero counts as not laid out. A tool button then asks for 24 x
        // 20, any other for 25 x 25.
        if (title.width() == 0 || title.height() == 0) {
            contentWidth = mToolButton ? kToolButtonWidth : kButtonSize;
            contentHeight = mToolButton ? kToolButtonHeight : kButtonSize;
        }
    }
    totalSizeOfFrame(contentWidth, contentHeight, width, height);
}

void OstrelIconButton::getBounds(QvCore::Rect& bounds) {
    getWidgetRect(bounds);
}

void OstrelIconButton::setBounds(const QvCore::Rect& bounds) {
    Ostrel_TitleLayoutManager::setBounds(bounds);
    setControlBounds(bounds);
}

// ---- States ----

void OstrelIconButton::setEnabled(bool enabled) {
    mControl->UI_SetEnabled(enabled);
    setTitleEnabled(enabled);
}

void OstrelIconButton::show(bool shown) {
    mControl->UI_Show(shown);
    showTitle(shown);
}

void OstrelIconButton::parentWidgetRemade() {
    OstrelWidgetCommons::parentWidgetRemade();
    rejoinParentView();
}

bool OstrelIconButton::getState() {
    return mControl->GetValue() == 1;
}

void OstrelIconButton::setState(bool state) {
    // mState is the widget's own record, the one a click flips, while getState asks the host. Both
    // are set here so that they agree.
    mState = state;
    mControl->SetValue(state ? 1 : 0);
}

void OstrelIconButton::setTitle(const QvCore::String& title) {
    setTitleText(title);
    setText(title);
}

// ---- Image ----

void OstrelIconButton::setImage(UIImage* image) {
    // The new image is counted before the old one is released: setting the same image again could
    // otherwise drop its last reference while it is still needed.
    if (image) image->addRef();
    if (mImage) mImage->release();
    mImage = image;
    // A null image leaves 0 x 0 here, which resets the frame size too.
    int width = 0, height = 0;
    if (mImage) mImage->getSize(width, height, kNormalState);
    setFrameSize(width, height);
    mControl->UI_Invalidate(nullptr, 0);
}

// Every state is drawn at the normal image's size; without a normal size to scale to, or a
// picture of no size, the picture keeps its own.
void OstrelIconButton::onPictureSupply(moxui::controls::UI_PictureSupplyMessage& message) {
    const inkrig::ImageP picture = hostImageForPicture(mImage, message.GetStateFlags());
    if (!picture) return;
    message.SetImage(picture);
    int normalWidth = 0, normalHeight = 0;
    mImage->getSize(normalWidth, normalHeight, kNormalState);
    const int width = picture->GetWidth(), height = picture->GetHeight();
    // With a normal image of 16 x 16 and a state picture of 32 x 24 the scale is 0.5 across and
    // about 0.67 down. The cast to float comes before the division, since whole numbers would give
    // 0 for both. The zero test also keeps the divisors from being 0.
    if (normalWidth == 0 || normalHeight == 0 || width == 0 || height == 0)
        mControl->SetScale(1, 1);
    else
        mControl->SetScale(static_cast<float>(normalWidth) / width,
                           static_cast<float>(normalHeight) / height);
}

// ---- Clicks ----

void OstrelIconButton::doNotifyWithDetails(const QvCore::String& eventName,
                                           const QvCore::Array& details) {
    // A scripted click takes the same path as a host click and returns, because onButtonChanged
    // raises the event itself and the base would raise it a second time.
    if (eventName == QvCore::String("onClick")) {
        onButtonChanged();
        return;
    }
    OstrelButtonCommons::doNotifyWithDetails(eventName, details);
}

void OstrelIconButton::onButtonChanged() {
    LiveObjectRef keep(&getElement()); // the script's onClick may drop the last reference
    if (mToggle) {
        // The state and the element's value change before "onClick" is raised, so the handler
        // already reads the new value.
        setState(!mState);
        uiElementUpdatePropertyFromWidget(kWzProperty_Value);
    }
    uiElementNotifyEvent(QvCore::String("onClick"));
}

} // namespace Trelis
