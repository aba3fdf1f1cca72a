// OstrelTextButton.cpp: the push button adapter (creation, size, text, drawing, clicks, default).
#include "widgets/OstrelTextButton.h"

#include "core/Ostrel_UIPen.h"
#include "elements/WindowElementBase.h"
#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/LiveObjectRef.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/UIWidgetGState.h"
#include "qvcore/Array.h"
#include "qvcore/Variant.h"

#include "moxui/skins/SkinManager.h"

#include <boost/make_shared.hpp>

#include <algorithm>
#include <string>

namespace Trelis {

namespace {

constexpr unsigned kFrameWidth = 28;
constexpr unsigned kFrameHeight = 12;
constexpr unsigned kMinimumWidth = 80;
// The modal results of the close method.
constexpr int kResultDefault = 1;
// Used when the button is the cancel button and not the default one. A button that is both closes
// its dialog with kResultDefault.
constexpr int kResultCancel = 2;
// The host's own text colour ids of a push button, without a skin for it.
constexpr unsigned kEnabledTextColorIDs[] = {49, 50, 51, 52};
constexpr unsigned kDisabledTextColorIDs[] = {53, 54};

// The host theme colour id of the pen's own colour; false for a pen without one.
bool hostColorIdOf(QvCore::LiveObject* paint, unsigned& id) {
    // A null paint, or one that is no Ostrel_UIPen, ends as a null platformPen and so as false; id
    // is then left as the caller set it.
    auto* pen = paint ? static_cast<UIPen*>(paint->getAs(UIPen::kInterfaceID)) : nullptr;
    auto* platformPen = dynamic_cast<Ostrel_UIPen*>(pen);
    UIWidgetGraphicsInterface::Color color;
    if (!platformPen || !platformPen->getColor(color)) return false;
    id = platformPen->getHostColorId();
    return true;
}

// Every colour id the host draws the button's text with, for the state, becomes id.
moxui::controls::ColorChangeMap textColorChanges(bool enabled, unsigned id) {
    static const std::string key(moxui::controls::UI_TextButton::kSkinKey);
    moxui::controls::ColorChangeMap changes;
    // With a skin one entry is enough, the skin's own id for the state. Without one the host's
    // fixed ids are mapped instead: enabled with id 7 gives 49, 50, 51 and 52 all mapped to 7.
    if (const moxui::skins::Skin* skin =
            moxui::skins::SkinManager::GetDefaultSet().GetSkinWithMap(key)) {
        changes[skin->GetColorID(enabled)] = id;
        return changes;
    }
    if (enabled)
        for (unsigned own : kEnabledTextColorIDs)
            changes[own] = id;
    else
        for (unsigned own : kDisabledTextColorIDs)
            changes[own] = id;
    return changes;
}

} // namespace

// ---- Creation ----

UIWidget* OstrelTextButton::newWidget(ElementBase& element, void* hostObject) {
    if (hostObject) throw RuntimeError(kErrNoPlatformObject);
    return new OstrelTextButton(element);
}

OstrelTextButton::OstrelTextButton(QvCore::LiveObject& element)
    : OstrelButtonCommons(element), mButtonSelf(std::make_shared<OstrelTextButton*>(this)) {
    mControl = new moxui::controls::UI_TextButton();
    attachControl(true);
    mControl->SetWantsKeyboardFocus(true);
    // The host function holds a copy of the slot and not the widget, so a call that comes after
    // the widget's destruction finds null and does nothing.
    const std::shared_ptr<OstrelTextButton*> self = mButtonSelf;
    mControl->NotifyWhenChanged(
        boost::make_shared<moxui::controls::ChangedFunction>([self](moxui::ui::Message*) {
            if (*self) (*self)->onButtonChanged();
        }));
    mControl->SetNotificationOnMouseDown(true);
}

// Emptying the slot also tells an onButtonChanged that is still running that its widget has gone.
OstrelTextButton::~OstrelTextButton() {
    *mButtonSelf = nullptr;
}

// ---- UIWidget ----

void* OstrelTextButton::getInterface(int id) {
    if (id == kButtonInterface) return static_cast<UIWidgetButtonInterface*>(this);
    return OstrelButtonCommons::getInterface(id);
}

void OstrelTextButton::getPreferredSize(unsigned& width, unsigned& height) {
    OstrelButtonCommons::getPreferredSize(width, height);
    // The frame is added before the minimum is applied: a text 40 wide gives 68 and is raised to
    // 80, one 100 wide gives 128.
    width = std::max(width + kFrameWidth, kMinimumWidth);
    height += kFrameHeight;
}

void OstrelTextButton::doNotifyWithDetails(const QvCore::String& eventName,
                                           const QvCore::Array& details) {
    // Goes through the same path as a user's click, so a scripted click can close the dialog too.
    if (eventName == QvCore::String("onClick")) {
        onButtonChanged();
        return;
    }
    OstrelButtonCommons::doNotifyWithDetails(eventName, details);
}

// ---- IFrameWidget ----

IFrameWidget::TextButtonP OstrelTextButton::getHostTextButton() {
    return mControl;
}

void OstrelTextButton::applyForegroundColor(Color, bool) {
    // The arguments are not needed: handleCustomDraw reads the pen from the graphics state at each
    // draw.
    mControl->UI_Invalidate();
}

// ---- Drawing ----

bool OstrelTextButton::handleCustomDraw(moxui::ui::UI_Node* node, inkrig::Inkrig* context) {
    if (node != mControl.get()) return false;
    if (OstrelButtonCommons::handleCustomDraw(node, context)) return true;
    if (!context) return false;
    const bool enabled = getEnabled();
    unsigned id = 0;
    if (!hostColorIdOf(getGState().getForegroundColor(enabled), id)) return false;
    moxui::controls::DrawTextButtonParameters parameters;
    parameters.SetColorChangeMap(textColorChanges(enabled, id));
    mControl->Draw(parameters, *context);
    return false;
}

// ---- Default and cancel ----

void OstrelTextButton::setDefaultButton(bool isDefault) {
    mIsDefault = isDefault;
    mControl->SetDefaultAppearance(isDefault);
}

// ---- Click ----

void OstrelTextButton::onButtonChanged() {
    ElementBase& element = getElement();
    LiveObjectRef keep(&element); // the script's onClick may drop the last reference
    // The local copy keeps the slot readable after the widget and its member are gone.
    const std::shared_ptr<OstrelTextButton*> self = mButtonSelf;
    // Asked before the notification, because the handler may remove or replace itself while it
    // runs.
    const bool hasHandler = element.canInvoke(QvCore::String("onClick"));
    // The dialog is closed only when the notification answers non-zero and there was no handler.
    // From here to the slot test no member may be touched.
    if (uiElementNotifyEvent(QvCore::String("onClick")) == 0 || hasHandler) return;
    if (!*self) return; // the widget went during the notification
    if (!mIsDefault && !mIsCancel) return;
    QvCore::LiveObject* window = uiElementGetWindow(true);
    auto* windowElement = dynamic_cast<WindowElementBase*>(window);
    if (!windowElement || !windowElement->isDialog()) return;
    // Closing may drop the window's last reference while its call is still running.
    LiveObjectRef keepWindow(windowElement);
    QvCore::Variant result;
    windowElement->call(kWzProperty_Close,
                        QvCore::Array{QvCore::Variant(mIsDefault ? kResultDefault : kResultCancel)},
                        result, nullptr);
}

} // namespace Trelis
