// W3CMouseEventObject.cpp: "MouseEvent": components, modifier state and initMouseEvent.
#include "events/W3CMouseEventObject.h"

#include "events/ModifierStateQuery.h"
#include "events/W3CMouseEventProperties.h"
#include "model/ArgumentHelpers.h"
#include "model/ElementBase.h"
#include "model/RuntimeError.h"
#include "model/SharedComponent.h"
#include "qvcore/Array.h"

namespace Trelis {

namespace {

// Implements the mouse event on top of the UI event. Its state is a MouseState plus the modifier
// and lock bits, copied from the host's values or set by initMouseEvent from script arguments. The
// component with the script members is shared by all mouse events: constructors acquire and attach
// it, the destructor detaches and releases it.
SharedComponent<W3CMouseEventProperties> sProperties;

// The optional integer at index, or the fallback when undefined; a non-integer throws 41.
int optionalInt(const QvCore::Array& args, int index, int fallback) {
    return args[index].isDefined() ? getCheckedInt(args[index]) : fallback;
}

} // namespace

W3CMouseEventObject::W3CMouseEventObject()
    : WzUIEventObject("MouseEvent", QvCore::String(), true, false, false, QvCore::Variant(), 1) {
    addComponent(sProperties.acquire());
}

W3CMouseEventObject::W3CMouseEventObject(const MouseState& mouse, const KeyModifierState& modifiers,
                                         const KeyModeState& modes, bool captures, bool bubbles,
                                         bool cancelable, const QvCore::Variant& view, int detail)
    : WzUIEventObject("MouseEvent", mouse.getW3CEventName(), captures, bubbles, cancelable, view,
                      detail),
      mMouseState(mouse), mModifiers(modifiers), mModes(modes) {
    addComponent(sProperties.acquire());
}

W3CMouseEventObject::~W3CMouseEventObject() {
    // Detach first, then release: after the release this event no longer has a hold on the
    // component.
    removeComponent(sProperties.get());
    sProperties.release();
}

QvCore::String W3CMouseEventObject::getLogInfo() const {
    return QvCore::String().print("%ls %ls", WzUIEventObject::getLogInfo().wstr(),
                                  mMouseState.getLogInfo().wstr());
}

void W3CMouseEventObject::getModifierState(const QvCore::String& name,
                                           QvCore::Variant& result) const {
    queryModifierState(name, mModifiers.getState(), mModes.getState(), result);
}

int W3CMouseEventObject::clone(QvCore::LiveObject*& out) {
    out = new W3CMouseEventObject();
    return 0;
}

int W3CMouseEventObject::initEventFromArgs(const QvCore::Array& args, QvCore::Error* error) {
    // Script cannot change an event during its dispatch; the call does nothing and returns 0.
    if (isDispatching()) return 0;
    return initMouseEvent(args, error);
}

int W3CMouseEventObject::initMouseEvent(const QvCore::Array& args, QvCore::Error* error) {
    // The whole array can be passed on, since its first five items (type to detail) are laid out
    // as initUIEvent expects. The mouse's own arguments start at index 5.
    if (const int code = initUIEvent(args, error)) return code;
    const int code = catchAtBoundary(error, [&] {
        // An omitted coordinate keeps its current value. Both numbers of a pair are converted
        // before the setter runs, so a bad screenY leaves screenX unchanged too, whereas a bad
        // clientX comes after the screen position has been stored.
        mMouseState.setScreenPosition(optionalInt(args, 5, mMouseState.getScreenX()),
                                      optionalInt(args, 6, mMouseState.getScreenY()));
        mMouseState.setClientPosition(optionalInt(args, 7, mMouseState.getClientX()),
                                      optionalInt(args, 8, mMouseState.getClientY()));
        // Unlike the coordinates, modifiers start from zero, so an omitted flag clears its key.
        unsigned int modifiers = 0;
        if (args[9].toBoolean()) modifiers |= KeyModifierState::kControl;
        if (args[10].toBoolean()) modifiers |= KeyModifierState::kAlt;
        if (args[11].toBoolean()) modifiers |= KeyModifierState::kShift;
        if (args[12].toBoolean()) modifiers |= KeyModifierState::kCommand;
        mModifiers.setState(modifiers);
        // An undefined button keeps the current one, which is kNoButton in a default event.
        if (args[13].isDefined()) mMouseState.setButton(static_cast<int>(getCheckedUInt(args[13])));
    });
    if (code != 0) return code;
    // A live object that is not an element clears the related target, while an argument that holds
    // no live object keeps the old one.
    if (QvCore::LiveObject* related = args[14].getLiveObject())
        mMouseState.setRelatedTarget(related->getAs(ElementBase::kInterfaceID) ? related : nullptr);
    return 0;
}

} // namespace Trelis
