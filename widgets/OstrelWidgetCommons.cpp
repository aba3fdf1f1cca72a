// OstrelWidgetCommons.cpp: the shared control adapter, instantiated for the host control types.
#include "widgets/OstrelWidgetCommons.h"

#include "core/HostKeyState.h"
#include "core/HostString.h"
#include "core/Ostrel_WidgetGState.h"
#include "events/InputEventNotifier.h"
#include "graphics/DrawStateObject.h"
#include "graphics/UIGraphics.h"
#include "model/ElementBase.h"
#include "model/LiveObjectRef.h"
#include "model/PropertyIds.h"
#include "moxui/controls/UI_Checkbox.h"
#include "moxui/controls/UI_ListBoxItem.h"
#include "moxui/controls/UI_MultiColumnTree.h"
#include "moxui/controls/UI_OutlineBox.h"
#include "moxui/controls/UI_PictureTextButton.h"
#include "moxui/controls/UI_PopupListBox.h"
#include "moxui/controls/UI_ProgressBar.h"
#include "moxui/controls/UI_RadioButton.h"
#include "moxui/controls/UI_ScrollBar.h"
#include "moxui/controls/UI_Slider.h"
#include "moxui/controls/UI_StaticImage.h"
#include "moxui/controls/UI_StaticText.h"
#include "moxui/controls/UI_TabContainer.h"
#include "moxui/controls/UI_TabView.h"
#include "moxui/controls/UI_TextButton.h"
#include "moxui/controls/UI_TextEdit.h"
#include "moxui/ui/UI_Container.h"
#include "moxui/ui/UI_SubView.h"
#include "widgets/HostInputTranslation.h"
#include "widgets/TextMeasuring.h"

#include <boost/make_shared.hpp>

#include <cassert>

namespace Trelis {

namespace {

// The graphics interface id of getInterface.
constexpr int kGraphicsInterface = 0;
// The focus-change reasons the adapter passes to the host.
constexpr int kFocusByShortcut = 1;
// Passed by setActive; handleShortcutKey passes kFocusByShortcut instead.
constexpr int kFocusByScript = 3;
// The tip width the host lays help tips out at.
constexpr float kHelpTipWidth = 400;

} // namespace

// ---- Creation ----

template <typename T>
OstrelWidgetCommons<T>::OstrelWidgetCommons(QvCore::LiveObject& element)
    : IFrameWidget(element), mSelf(std::make_shared<OstrelWidgetCommons*>(this)) {}

// The slot is emptied first, so that host callbacks set off by the removal no longer reach the
// half-destroyed widget. An adopted control stays in its view.
template <typename T> OstrelWidgetCommons<T>::~OstrelWidgetCommons() {
    *mSelf = nullptr;
    if (mControl && !mControlAdopted) removeFromParentView();
}

// Takes over a control made elsewhere. It has to come before attachControl, which needs mControl
// and reads the flag to avoid placing the control twice. From then on this adapter neither hides
// the control nor takes it out of its parent.
template <typename T> void OstrelWidgetCommons<T>::adoptControl(ControlP control) {
    mControl = std::move(control);
    mControlAdopted = true;
}

// With created true the control is placed, shown and wired up, which is meant for a control
// attached for the first time. With false only the window peer is looked up again.
template <typename T> void OstrelWidgetCommons<T>::attachControl(bool created) {
    assert(mControl && "attachControl() called before the control was made");
    if (created) {
        IFrameWidget* parent = platformWidgetOf(uiElementGetParent());
        const auto* parentView =
            parent ? static_cast<moxui::ui::UI_Node*>(parent->getFrameworkControl()) : nullptr;
        // An adopted control may already sit in the parent's view, and adding it again would place
        // it twice. One that sits elsewhere, or nowhere, is still added.
        const bool placed =
            mControlAdopted && parentView && mControl->UI_GetParentNode() == parentView;
        if (parent && !placed) parent->ChildPushBack(NodeP(mControl.get()));
        mControl->UI_Show(true);
        // A graphics state that is already set is kept. Until one exists, getGState answers the
        // base class's.
        if (!mGState) mGState = std::make_unique<Ostrel_WidgetGState>(*this);
        mGraphics.initialize(*this);
        mControl->UI_SetClipToSelfEnabled(true);
        installCallbacks();
    }
    // Remembered so that invalidate can tell whether the window's widget is still the same one.
    mWindowPeer = platformWidgetOf(uiElementGetWindow(true));
}

// Puts the control into the parent's new widget. A control that still has a parent node stays
// where it is, but the window peer is looked up again in both cases. Adopted controls are left
// alone.
template <typename T> void OstrelWidgetCommons<T>::parentWidgetRemade() {
    if (!mControl || mControlAdopted) return;
    if (IFrameWidget* parent = platformWidgetOf(uiElementGetParent()))
        if (!mControl->UI_GetParentNode()) parent->ChildPushBack(NodeP(mControl.get()));
    mWindowPeer = platformWidgetOf(uiElementGetWindow(true));
}

template <typename T> void OstrelWidgetCommons<T>::installCallbacks() {
    using namespace moxui::ui;
    // The functions below capture this slot and not the widget, because the control can outlive
    // the adapter. With an empty slot they answer false, or do nothing, instead of calling a
    // deleted object. The calls go through the slot's pointer, so an override such as the text
    // button's handleCustomDraw is reached.
    const std::shared_ptr<OstrelWidgetCommons*> self = mSelf;
    mControl->UI_AddCustomKeyboardEventFunction(
        boost::make_shared<KeyboardEventFunction>(
            [self](UI_Node* node, const KeyboardEvent& event, bool& handled) {
                return *self && (*self)->handleKeyboardEvent(node, event, handled);
            }),
        0);
    mControl->UI_AddCustomPreKeyboardEventFunction(
        boost::make_shared<KeyboardEventFunction>(
            [self](UI_Node* node, const KeyboardEvent& event, bool& handled) {
                return *self && (*self)->filterPreKeyboardEvent(node, event, handled);
            }),
        0);
    mControl->UI_AddCustomMouseEventFunction(
        boost::make_shared<MouseEventFunction>(
            [self](UI_Node* node, const MouseEvent& event, bool& handled) {
                return *self && (*self)->handleMouseEvent(node, event, handled);
            }),
        0);
    mControl->UI_SetCustomDrawFunction(
        boost::make_shared<CustomDrawFunction>([self](UI_Node* node, inkrig::Inkrig* context) {
            return *self && (*self)->handleCustomDraw(node, context);
        }));
    mControl->InstallFocusChangedFunction(
        boost::make_shared<FocusChangedFunction>([self](UI_Node* node, int reason) {
            if (*self) (*self)->handleFocusChange(node, reason);
        }));
}

// ---- Lifetime ----

template <typename T> void OstrelWidgetCommons<T>::invalidate() {
    if (!mControlAdopted) show(false);
    // A dialog's run rebuilds its window widget: only the window's current widget is still the
    // peer found at attach time, an earlier one is gone.
    IFrameWidget* window = platformWidgetOf(uiElementGetWindow(true));
    // The stored peer is only compared, and the call goes to the window just looked up, since the
    // stored pointer may belong to a deleted widget. A peer emptied by clearWindowPeer skips the
    // step.
    if (mWindowPeer && mWindowPeer == window) window->storeReference(getElement());
    if (!mControlAdopted) removeFromParentView();
    IFrameWidget::invalidate();
}

// Does nothing when the control has no parent or the parent is no container. The destructor can
// therefore call it again after invalidate has already taken the control out.
template <typename T> void OstrelWidgetCommons<T>::removeFromParentView() {
    if (auto* parent = dynamic_cast<moxui::ui::UI_Container*>(mControl->UI_GetParentNode()))
        parent->ChildRemove(moxui::ui::UI_NodeP(mControl.get()));
}

// Clears the peer here and in the widgets below, so that their invalidate no longer calls
// storeReference until a new peer is looked up. A widget whose override does nothing, such as the
// tree item, ends the walk in its branch.
template <typename T> void OstrelWidgetCommons<T>::clearWindowPeer() {
    mWindowPeer = nullptr;
    for (QvCore::LiveObject* child : uiElementGetChildren())
        if (IFrameWidget* widget = platformWidgetOf(child)) widget->clearWindowPeer();
}

// ---- Queries ----

template <typename T> void* OstrelWidgetCommons<T>::getFrameworkControl() const {
    // The cast to UI_Node comes before the conversion to void, because attachControl casts the
    // pointer back to exactly that type.
    return static_cast<moxui::ui::UI_Node*>(mControl.get());
}

template <typename T> UIWidgetGState& OstrelWidgetCommons<T>::getGState() {
    return mGState ? *mGState : IFrameWidget::getGState();
}

template <typename T> void* OstrelWidgetCommons<T>::getInterface(int id) {
    if (id == kGraphicsInterface) return static_cast<UIWidgetGraphicsInterface*>(&mGraphics);
    return IFrameWidget::getInterface(id);
}

template <typename T>
void OstrelWidgetCommons<T>::getPreferredSize(unsigned& width, unsigned& height) {
    // The zeros are the answer for an element that shows no text; a derived adapter can add its
    // own frame to the result.
    width = 0;
    height = 0;
    // The element kinds that show a text carry this bit.
    if (getElement().getAttributes() & ElementBase::kAttrTitleLayoutOwnMembers)
        measureTextPreferredSize(getElement(), QvCore::String(), true, false, width, height);
}

// ---- Geometry ----

template <typename T> void OstrelWidgetCommons<T>::getWindowBounds(QvCore::Rect& bounds) {
    // Computes the position relative to the root node by subtracting two global origins. With the
    // control at (130, 90), the root at (100, 50) and a size of 80 by 24, the bounds are left 30,
    // top 40, right 110, bottom 64.
    const moxui::ui::RectT<float> rect = mControl->UI_GetLocalRectF(false);
    const moxui::ui::PointT<float> control = mControl->UI_LocalToGlobalF({0, 0});
    const moxui::ui::PointT<float> root = mControl->UI_GetRootNode()->UI_LocalToGlobalF({0, 0});
    const float left = control.x - root.x;
    const float top = control.y - root.y;
    bounds = QvCore::Rect{left, top, static_cast<double>(left) + rect.width,
                          static_cast<double>(top) + rect.height};
}

// Each edge is cut to a whole number by itself, after the size was added. With x 10.6 and width
// 20.6 the left edge is 10 and the right edge 31, so the width is 21, where controlSize answers
// 20.
template <typename T> void OstrelWidgetCommons<T>::controlBounds(QvCore::Rect& bounds) {
    const moxui::ui::RectT<float> rect = mControl->UI_GetLocalRectF(false);
    bounds = QvCore::Rect{static_cast<double>(static_cast<int>(rect.x)),
                          static_cast<double>(static_cast<int>(rect.y)),
                          static_cast<double>(static_cast<int>(rect.x + rect.width)),
                          static_cast<double>(static_cast<int>(rect.y + rect.height))};
}

template <typename T> void OstrelWidgetCommons<T>::setControlBounds(const QvCore::Rect& bounds) {
    // The host takes a position and a size, while the bounds hold edges: left 30 and right 110
    // become x 30 and width 80. Fractions are kept.
    mControl->UI_SetLocalRectF({static_cast<float>(bounds.left), static_cast<float>(bounds.top),
                                static_cast<float>(bounds.right - bounds.left),
                                static_cast<float>(bounds.bottom - bounds.top)});
}

template <typename T> void OstrelWidgetCommons<T>::controlLocation(int& x, int& y) {
    const moxui::ui::RectT<float> rect = mControl->UI_GetLocalRectF(false);
    x = static_cast<int>(rect.x);
    y = static_cast<int>(rect.y);
}

template <typename T> void OstrelWidgetCommons<T>::setControlLocation(int x, int y) {
    const moxui::ui::RectT<float> rect = mControl->UI_GetLocalRectF(false);
    // The host sets position and size together, so the present size is read and passed back, cut
    // to whole numbers.
    mControl->UI_SetLocalRect({x, y, static_cast<int>(rect.width), static_cast<int>(rect.height)});
}

template <typename T> void OstrelWidgetCommons<T>::setControlOpacity(double opacity) {
    mControl->UI_SetOpacity(static_cast<float>(opacity));
}

template <typename T> void OstrelWidgetCommons<T>::controlSize(unsigned& width, unsigned& height) {
    const moxui::ui::RectT<float> rect = mControl->UI_GetLocalRectF(false);
    width = static_cast<unsigned>(rect.width);
    // The height answered is 2 more than the rectangle's, and the sum is then cut: 22.5 gives 24.
    // The width has no such addition.
    height = static_cast<unsigned>(rect.height + 2.0f);
}

// ---- Focus and help tip ----

template <typename T> bool OstrelWidgetCommons<T>::getActive() {
    return mControl->UI_HasKeyboardFocus(true);
}

// Focus is given up only if this control has it, so that deactivating it does not disturb the
// focus of another.
template <typename T> void OstrelWidgetCommons<T>::setActive(bool active) {
    if (active)
        mControl->UI_GainKeyboardFocus(kFocusByScript);
    else if (mControl->UI_HasKeyboardFocus(true))
        mControl->UI_LoseKeyboardFocus();
}

template <typename T> QvCore::String OstrelWidgetCommons<T>::getHelpTip() {
    return fromHostString(mControl->UI_GetToolTip());
}

template <typename T> void OstrelWidgetCommons<T>::setHelpTip(const QvCore::String& text) {
    mControl->UI_SetToolTip(toHostString(text), kHelpTipWidth);
}

template <typename T> void OstrelWidgetCommons<T>::handleShortcutKey() {
    ElementBase& element = getElement();
    LiveObjectRef keep(&element); // the handler may drop the last reference
    uiElementNotifyEvent("onShortcutKey");
    // Asked after the notification. With a handler, where the focus goes is left to the script;
    // without one the control takes it.
    if (!element.canInvoke("onShortcutKey")) mControl->UI_GainKeyboardFocus(kFocusByShortcut);
}

template <typename T>
void OstrelWidgetCommons<T>::handleFocusChange(moxui::ui::UI_Node* node, int) {
    // Focus changes of child nodes are not reported as this element's.
    if (node != mControl.get()) return;
    LiveObjectRef keep(&getElement());
    // The event is chosen by the focus the control has now; the host's reason is not used.
    uiElementNotifyEvent(mControl->UI_HasKeyboardFocus(false) ? "onActivate" : "onDeactivate");
}

// ---- Drawing ----

template <typename T>
void OstrelWidgetCommons<T>::doNotifyWithDetails(const QvCore::String& eventName,
                                                 const QvCore::Array&) {
    // A script's "onDraw" draws nothing at once: it asks the host for a redraw, which comes back
    // through handleCustomDraw with a context to draw on.
    if (eventName == "onDraw") mControl->UI_Invalidate();
}

template <typename T>
bool OstrelWidgetCommons<T>::handleCustomDraw(moxui::ui::UI_Node*, inkrig::Inkrig* context) {
    // A draw nested in another of the same control hands the outer context back after it.
    inkrig::Inkrig* const outer = mCurrentDrawContext;
    mCurrentDrawContext = context;
    ElementBase& element = getElement();
    LiveObjectRef keep(&element);
    // The answer depends on whether a handler exists, not on what it draws, and is fixed before
    // the handler runs. It stays true even if no graphics object is found below.
    const bool drawn = element.canInvoke("onDraw");
    if (drawn) {
        // Keys and buttons are read before any script code runs, so the handler sees them as they
        // were when the draw began.
        const KeyModifierState modifiers(currentKeyModifierState());
        const KeyModeState modes(currentKeyModeState());
        const MouseButtonsState buttons = currentMouseButtonsState();
        QvCore::Variant value;
        element.get(kWzProperty_Graphics, value);
        // A property that holds no object, or one without the graphics interface, leaves graphics
        // null, and the handler is not called.
        QvCore::LiveObject* object = value.getLiveObject();
        auto* graphics =
            object ? static_cast<UIGraphics*>(object->getAs(UIGraphics::kInterfaceID)) : nullptr;
        if (graphics) {
            DrawStateObject::Flags flags;
            flags.mouseOver = mControl->UI_IsMouseOver(true);
            flags.leftButtonPressed = buttons.buttonIsPressed(MouseButtonsState::kPrimary);
            flags.middleButtonPressed = buttons.buttonIsPressed(MouseButtonsState::kMiddle);
            flags.rightButtonPressed = buttons.buttonIsPressed(MouseButtonsState::kSecondary);
            flags.hasFocus = mControl->UI_HasKeyboardFocus(true);
            graphics->onDraw(flags, modifiers, modes); // the handler's code is not the host's
        }
    }
    // Put back only after the handler is done, as its drawing needs the current context.
    mCurrentDrawContext = outer;
    return drawn;
}

// ---- Input ----

template <typename T>
bool OstrelWidgetCommons<T>::handleKeyboardEvent(moxui::ui::UI_Node* node,
                                                 const moxui::ui::KeyboardEvent& event,
                                                 bool& handled) {
    handled = false;
    // Keys of child nodes are left to their own adapters.
    if (node != mControl.get()) return false;
    LiveObjectRef keep(&getElement());
    // The key counts as handled when the script prevented the default; the out parameter and the
    // return value then agree.
    handled =
        KeyboardEventNotifier(translateKeyboardEvent(event), &getElement()).isDefaultPrevented();
    return handled;
}

// Answers whether a key may pass the pre-key stage. Below a text edit only keys with the mnemonic
// modifier do, so a plain letter answers false there; everywhere else the answer is true. The
// search starts at the parent, so the node itself is not tested, and a null node answers true.
template <typename T>
bool OstrelWidgetCommons<T>::filterPreKeyboardEvent(moxui::ui::UI_Node* node,
                                                    const moxui::ui::KeyboardEvent& event, bool&) {
    for (moxui::ui::UI_Node* up = node ? node->UI_GetParentNode() : nullptr; up;
         up = up->UI_GetParentNode()) {
        if (dynamic_cast<moxui::controls::UI_TextEdit*>(up))
            return (event.GetModKey() & moxui::ui::KeyboardEvent::kModMnemonic) != 0;
    }
    return true;
}

template <typename T>
bool OstrelWidgetCommons<T>::handleMouseEvent(moxui::ui::UI_Node*,
                                              const moxui::ui::MouseEvent& event, bool& handled) {
    handled = false;
    // Read once, so that the states made from one host event are reported with the same modifiers.
    const KeyModifierState modifiers(currentKeyModifierState());
    const KeyModeState modes(currentKeyModeState());
    LiveObjectRef keep(&getElement());
    MouseState states[kMaxTranslatedMouseStates];
    const int count =
        translateMouseEvent(event, states, *this, *mControl, mPointerInside, mLastMouseAction);
    // One host event can become several states, sent in order until the script prevents the
    // default of one: of three states with the second prevented, the third is not sent. With a
    // count of 0 nothing is sent and the event stays unhandled.
    for (int i = 0; i < count && !handled; ++i)
        handled = MouseEventNotifier(states[i], modifiers, modes).isDefaultPrevented();
    return handled;
}

// The host control types that adapters stand on.
template class OstrelWidgetCommons<moxui::controls::UI_Checkbox>;
// The member bodies are in this source file and not in the header, so an adapter for a further
// control type needs its own line here; without it the program does not link.
template class OstrelWidgetCommons<moxui::controls::UI_ListBoxItem>;
template class OstrelWidgetCommons<moxui::controls::UI_OutlineBox>;
template class OstrelWidgetCommons<moxui::controls::UI_PictureTextButton>;
template class OstrelWidgetCommons<moxui::controls::UI_PopupListBox>;
template class OstrelWidgetCommons<moxui::controls::UI_MultiColumnTree>;
template class OstrelWidgetCommons<moxui::controls::UI_ProgressBar>;
template class OstrelWidgetCommons<moxui::controls::UI_RadioButton>;
template class OstrelWidgetCommons<moxui::controls::UI_ScrollBar>;
template class OstrelWidgetCommons<moxui::controls::UI_Slider>;
template class OstrelWidgetCommons<moxui::controls::UI_StaticImage>;
template class OstrelWidgetCommons<moxui::controls::UI_StaticText>;
template class OstrelWidgetCommons<moxui::controls::UI_TabContainer>;
template class OstrelWidgetCommons<moxui::controls::UI_TabView>;
template class OstrelWidgetCommons<moxui::controls::UI_TextButton>;
template class OstrelWidgetCommons<moxui::controls::UI_TextEdit>;
template class OstrelWidgetCommons<moxui::ui::UI_SubView>;

} // namespace Trelis
