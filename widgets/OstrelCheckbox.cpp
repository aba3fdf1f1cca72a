// OstrelCheckbox.cpp: the check box adapter (creation, size, value, text, colour, clicks).
#include "widgets/OstrelCheckbox.h"

#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/LiveObjectRef.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"

#include "moxui/skins/SkinManager.h"

#include <boost/make_shared.hpp>

namespace Trelis {

namespace {
// Room between the box and the text, and above and below.
constexpr unsigned kBoxSpacing = 4;
} // namespace

// ---- Creation ----

UIWidget* OstrelCheckbox::newWidget(ElementBase& element, void* hostObject) {
    if (hostObject) throw RuntimeError(kErrNoPlatformObject);
    return new OstrelCheckbox(element);
}

OstrelCheckbox::OstrelCheckbox(QvCore::LiveObject& element)
    : OstrelButtonCommons(element), mBoxSelf(std::make_shared<OstrelCheckbox*>(this)) {
    mControl = new moxui::controls::UI_Checkbox();
    attachControl(true);
    mControl->SetChecked(false);
    mControl->SetWantsKeyboardFocus(true);
    const std::shared_ptr<OstrelCheckbox*> self = mBoxSelf;
    mControl->NotifyWhenChanged(
        boost::make_shared<moxui::controls::ChangedFunction>([self](moxui::ui::Message*) {
            if (*self) (*self)->onControlChanged();
        }));
}

OstrelCheckbox::~OstrelCheckbox() {
    *mBoxSelf = nullptr;
}

// ---- UIWidget ----

void OstrelCheckbox::getPreferredSize(unsigned& width, unsigned& height) {
    OstrelButtonCommons::getPreferredSize(width, height);
    width +=
        static_cast<unsigned>(moxui::controls::UI_Checkbox::GetDefaultCheckSize()) + kBoxSpacing;
    height += kBoxSpacing;
}

bool OstrelCheckbox::getState() {
    return mControl->GetValue() == moxui::controls::UI_Checkbox::CheckboxValue;
}

void OstrelCheckbox::setState(bool state) {
    mControl->SetValue(state ? moxui::controls::UI_Checkbox::CheckboxValue : 0);
}

void OstrelCheckbox::doNotifyWithDetails(const QvCore::String& eventName,
                                         const QvCore::Array& details) {
    if (eventName == QvCore::String("onClick")) {
        setState(!getState());
        onControlChanged();
        return;
    }
    OstrelButtonCommons::doNotifyWithDetails(eventName, details);
}

// ---- Colour ----

void OstrelCheckbox::applyForegroundColor(Color color, bool enabled) {
    const unsigned id = enabled ? moxui::skins::GetDefaultTextColorID()
                                : moxui::skins::GetDefaultTextDisabledColorID();
    mControl->GetThemeClient().SetColor(
        id, {static_cast<float>(color.red), static_cast<float>(color.green),
             static_cast<float>(color.blue), static_cast<float>(color.alpha)});
}

// ---- Clicks ----

void OstrelCheckbox::onControlChanged() {
    LiveObjectRef keep(&getElement()); // the script's onClick may drop the last reference
    uiElementUpdatePropertyFromWidget(kWzProperty_Value);
    uiElementNotifyEvent(QvCore::String("onClick"));
}

} // namespace Trelis
