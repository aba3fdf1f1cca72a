// OstrelRadioButton.cpp: the radio button adapter (creation, size, value, text, clicks).
#include "widgets/OstrelRadioButton.h"

#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/LiveObjectRef.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "qvcore/Variant.h"

#include <boost/make_shared.hpp>

namespace Trelis {

namespace {
// Room between the button and the text, and above and below.
constexpr unsigned kButtonSpacing = 4;
} // namespace

// ---- Creation ----

UIWidget* OstrelRadioButton::newWidget(ElementBase& element, void* hostObject) {
    if (hostObject) throw RuntimeError(kErrNoPlatformObject);
    return new OstrelRadioButton(element);
}

OstrelRadioButton::OstrelRadioButton(QvCore::LiveObject& element)
    : OstrelButtonCommons(element), mRadioSelf(std::make_shared<OstrelRadioButton*>(this)) {
    mControl = new moxui::controls::UI_RadioButton(moxcore::utility::WString(), 0);
    attachControl(true);
    mControl->SetWantsKeyboardFocus(true);
    const std::shared_ptr<OstrelRadioButton*> self = mRadioSelf;
    mControl->NotifyWhenChanged(
        boost::make_shared<moxui::controls::ChangedFunction>([self](moxui::ui::Message*) {
            if (*self) (*self)->onControlChanged();
        }));
}

OstrelRadioButton::~OstrelRadioButton() {
    *mRadioSelf = nullptr;
}

// ---- UIWidget ----

void OstrelRadioButton::getPreferredSize(unsigned& width, unsigned& height) {
    OstrelButtonCommons::getPreferredSize(width, height);
    width += static_cast<unsigned>(moxui::controls::UI_RadioButton::GetDefaultButtonSize()) +
             kButtonSpacing;
    height += kButtonSpacing;
}

bool OstrelRadioButton::getState() {
    return mControl->GetValue() == moxui::controls::UI_RadioButton::RadioValue;
}

void OstrelRadioButton::setState(bool state) {
    mControl->SetValue(state ? moxui::controls::UI_RadioButton::RadioValue : 0);
}

void OstrelRadioButton::doNotifyWithDetails(const QvCore::String& eventName,
                                            const QvCore::Array& details) {
    if (eventName == QvCore::String("onClick")) {
        onControlChanged();
        return;
    }
    OstrelButtonCommons::doNotifyWithDetails(eventName, details);
}

// ---- Clicks ----

void OstrelRadioButton::onControlChanged() {
    ElementBase& element = getElement();
    LiveObjectRef keep(&element); // the script's onClick may drop the last reference
    QvCore::Variant value;
    element.get(kWzProperty_Value, value);
    if (value.isDefined() && !value.toBoolean())
        element.put(kWzProperty_Value, QvCore::Variant(true));
    uiElementNotifyEvent(QvCore::String("onClick"));
}

} // namespace Trelis
