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
// The host's arrow keys: negated virtual-key codes.
constexpr short kKeyLeft = -37;
constexpr short kKeyUp = -38;
constexpr short kKeyRight = -39;
constexpr short kKeyDown = -40;
// The focus-change reason of a focus the script's side moves.
constexpr int kFocusByScript = 3;

// Null when the element has no widget or its widget is not an IFrameWidget: a dynamic_cast of a
// null pointer gives null too. The callers test the result before they use it.
IFrameWidget::RadioButtonP hostRadioOf(ElementBase& element) {
    auto* widget = dynamic_cast<IFrameWidget*>(element.getWidget());
    return widget ? widget->getHostRadioButton() : nullptr;
}

// The button turned on when it is off, notified "onClick" and focused.
void selectByKey(ElementBase& element) {
    LiveObjectRef keep(&element); // the script's onClick may drop the last reference
    QvCore::Variant value;
    // An undefined value is left alone: nothing is put, yet the script still hears "onClick" and
    // the button still takes the focus.
    element.get(kWzProperty_Value, value);
    if (value.isDefined() && !value.toBoolean())
        element.put(kWzProperty_Value, QvCore::Variant(true));
    // The widget is asked for afresh here and again for the focus, so no widget pointer is held
    // across the put or across the script's handler.
    if (UIWidget* widget = element.getWidget()) widget->uiElementNotifyEvent("onClick");
    if (IFrameWidget::RadioButtonP radio = hostRadioOf(element))
        radio->UI_GainKeyboardFocus(kFocusByScript);
}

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
    // The function captures a copy of the shared slot instead of this. The slot then lives as long
    // as the host holds the function, and a call after the widget's end finds null in it and does
    // nothing.
    const std::shared_ptr<OstrelRadioButton*> self = mRadioSelf;
    mControl->NotifyWhenChanged(
        boost::make_shared<moxui::controls::ChangedFunction>([self](moxui::ui::Message*) {
            if (*self) (*self)->onControlChanged();
        }));
}

// Dropping mRadioSelf alone would not do: the host's function has its own copy, which would go on
// pointing at the destroyed widget.
OstrelRadioButton::~OstrelRadioButton() {
    *mRadioSelf = nullptr;
}

// ---- UIWidget ----

void OstrelRadioButton::getPreferredSize(unsigned& width, unsigned& height) {
    // The common measure has to run first, because the additions build on it. A text of 50 by 16
    // with a button size of 14 gives 68 by 20.
    OstrelButtonCommons::getPreferredSize(width, height);
    width += static_cast<unsigned>(moxui::controls::UI_RadioButton::GetDefaultButtonSize()) +
             kButtonSpacing;
    height += kButtonSpacing;
}

// Only RadioValue counts as on; setState writes 0 for off.
bool OstrelRadioButton::getState() {
    return mControl->GetValue() == moxui::controls::UI_RadioButton::RadioValue;
}

void OstrelRadioButton::setState(bool state) {
    mControl->SetValue(state ? moxui::controls::UI_RadioButton::RadioValue : 0);
}

void OstrelRadioButton::doNotifyWithDetails(const QvCore::String& eventName,
                                            const QvCore::Array& details) {
    // The event takes the path of a real click, so the element's value is turned on before the
    // script hears of it. The return keeps the common handling from treating the same event again.
    if (eventName == QvCore::String("onClick")) {
        onControlChanged();
        return;
    }
    OstrelButtonCommons::doNotifyWithDetails(eventName, details);
}

// ---- Keys ----

bool OstrelRadioButton::handleKeyboardEvent(moxui::ui::UI_Node* node,
                                            const moxui::ui::KeyboardEvent& event, bool& handled) {
    handled = false;
    const short key = event.GetOSCode();
    const bool isArrow = key == kKeyLeft || key == kKeyUp || key == kKeyRight || key == kKeyDown;
    // Only the release counts, so a key held down moves the selection once.
    if (isArrow && event.IsActionKeyUp() && !mControl->IsDisabled() &&
        mControl->UI_AreAllParentsVisible()) {
        // Set before the search, so the arrow key counts as handled even when no other button can
        // be reached.
        handled = true;
        // The group runs from the last sibling (0) to the first.
        QvCore::TISimpleArray<ElementBase> group;
        getElement().getRadioGroup(group);
        // Stays 0, the last sibling, when no button of the group has the focus.
        int start = 0;
        for (int i = group.length() - 1; i >= 0; --i) {
            const IFrameWidget::RadioButtonP radio = hostRadioOf(*group[i]);
            if (radio && radio->UI_HasKeyboardFocus(true)) {
                start = i;
                break;
            }
        }
        // Example: siblings A, B, C are stored as C = 0, B = 1, A = 2. With the focus on B, Left
        // steps by 1 to A and Right by -1 to C. If C is disabled, the search runs out and the
        // target stays B.
        const int step = key == kKeyLeft || key == kKeyUp ? 1 : -1;
        int target = start;
        for (int i = start + step; i >= 0 && i < group.length(); i += step) {
            const IFrameWidget::RadioButtonP radio = hostRadioOf(*group[i]);
            if (radio && radio->UI_IsEnabled() && radio->UI_IsShown()) {
                target = i;
                break;
            }
        }
        // Without a reachable neighbour the target is the start itself, which is notified
        // "onClick" again. An empty group has no element 0 to select, hence the test.
        if (group.length() > 0) selectByKey(*group[target]);
    }
    // The common handling gets a flag of its own, so it cannot clear what the arrow keys have set.
    bool commonHandled = false;
    const bool common = OstrelButtonCommons::handleKeyboardEvent(node, event, commonHandled);
    return handled || common || commonHandled;
}

// ---- Clicks ----

void OstrelRadioButton::onControlChanged() {
    ElementBase& element = getElement();
    LiveObjectRef keep(&element); // the script's onClick may drop the last reference
    // The value is put before the notification, so a script that reads the element in "onClick"
    // finds the button on. Unlike selectByKey, this moves no focus.
    QvCore::Variant value;
    element.get(kWzProperty_Value, value);
    if (value.isDefined() && !value.toBoolean())
        element.put(kWzProperty_Value, QvCore::Variant(true));
    uiElementNotifyEvent(QvCore::String("onClick"));
}

} // namespace Trelis
