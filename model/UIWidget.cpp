// UIWidget.cpp: the abstract widget's base behaviour: forwarding to a delegate, the cached
// bounds, directions, and the reports to the element.
#include "model/UIWidget.h"

#include "model/CoordinateScale.h"
#include "model/DummyWidgetGState.h"
#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/Factory.h"
#include "model/FrameworkInfo.h"
#include "model/KeyState.h"
#include "model/RuntimeError.h"

#include <cassert>

namespace Trelis {

namespace {

// The noreturn mark matters to callers such as getPreferredSize, which use forward() right after
// the null check without a return or an else branch.
[[noreturn]] void notProvided() {
    throw RuntimeError(kErrNotProvided);
}

// The interface the widget answers for the id; -33 when it has none.
template <class Interface> Interface* requireInterface(UIWidget& widget, int id) {
    // getInterface is virtual and its base version asks the delegate, so a boss with no interface
    // of its own answers with its delegate's. Since the pointer travels as void*, an override must
    // convert it to the exact interface type for that id before returning it; the cast back below
    // cannot adjust a pointer to some other base.
    void* found = widget.getInterface(id);
    if (!found) throw RuntimeError(kErrNoPlatformObject);
    return static_cast<Interface*>(found);
}

} // namespace

// ---- Construction ----

UIWidget::UIWidget(QvCore::LiveObject& element) : mElement(element) {}

// Both directions of the link are cut before the delete. If the delegate still knew its boss, its
// own destructor would write to the mDelegate of a widget already being destroyed. A chain of
// delegates is taken down one level at a time by the same steps.
UIWidget::~UIWidget() {
    if (mDelegate) {
        UIWidget* delegate = mDelegate;
        mDelegate = nullptr;
        delegate->mBoss = nullptr;
        delete delegate;
    }
    // Reached with a boss only when the delegate is deleted on its own. The boss then has a null
    // forward() and goes back to its own answers.
    if (mBoss) mBoss->mDelegate = nullptr;
}

// ---- Typed interfaces ----

UIWidgetGraphicsInterface* UIWidget::getGraphicsInterface() {
    return requireInterface<UIWidgetGraphicsInterface>(*this, kGraphicsInterface);
}
UIWidgetWindowInterface* UIWidget::getWindowInterface() {
    return requireInterface<UIWidgetWindowInterface>(*this, kWindowInterface);
}
UIWidgetListInterface* UIWidget::getListInterface() {
    return requireInterface<UIWidgetListInterface>(*this, kListInterface);
}
UIWidgetListItemInterface* UIWidget::getListItemInterface() {
    return requireInterface<UIWidgetListItemInterface>(*this, kListItemInterface);
}
UIWidgetButtonInterface* UIWidget::getButtonInterface() {
    return requireInterface<UIWidgetButtonInterface>(*this, kButtonInterface);
}
UIWidgetZimoPlayerInterface* UIWidget::getZimoPlayerInterface() {
    return requireInterface<UIWidgetZimoPlayerInterface>(*this, kZimoPlayerInterface);
}
UIWidgetTabInterface* UIWidget::getTabInterface() {
    return requireInterface<UIWidgetTabInterface>(*this, kTabInterface);
}
UIWidgetSelectionInterface* UIWidget::getSelectionInterface() {
    return requireInterface<UIWidgetSelectionInterface>(*this, kSelectionInterface);
}
UIWidgetDocumentInterface* UIWidget::getDocumentInterface() {
    return requireInterface<UIWidgetDocumentInterface>(*this, kDocumentInterface);
}

// ---- Boss and delegate ----

void UIWidget::becomeDelegate(UIWidget& boss) {
    // The links are set before anything else because the calls below depend on them: from here on,
    // the boss's base methods already forward to this widget.
    mBoss = &boss;
    boss.mDelegate = this;
    // The element keeps talking to the boss.
    ElementBase& element = getElement();
    // An element that has no widget yet is left without one; this method only replaces an existing
    // attachment.
    if (element.getWidget()) element.attachWidget(&boss);
    // The boss's state answers through this widget's own. The shared dummy state is never
    // linked: it would then answer for every widget without a state.
    UIWidgetGState& bossState = boss.getGState();
    // A boss that does not override getGState now forwards to this widget, so both references can
    // name the same object. The address comparison below keeps that state from being linked to
    // itself.
    UIWidgetGState& state = getGState();
    if (&bossState != &state && !DummyWidgetGState::isInstance(bossState) &&
        !DummyWidgetGState::isInstance(state))
        state.becomeDelegate(bossState);
}

// Unlike the forwarded operations, this one raises with or without a delegate, so it works only in
// a class that overrides it. The same goes for detachEventHandlerFromBoss.
void UIWidget::attachEventHandlerToBoss() {
    notProvided();
}
void UIWidget::detachEventHandlerFromBoss() {
    notProvided();
}

// ---- Identity ----

bool UIWidget::isValid() const {
    return forward() ? forward()->isValid() : mValid;
}

// The flag that changes is the one at the end of the delegate chain, the same one isValid reads.
// The boss's own mValid is untouched while it has a delegate and counts again once the delegate is
// unlinked.
void UIWidget::invalidate() {
    if (forward())
        forward()->invalidate();
    else
        mValid = false;
}

QvCore::LiveObject& UIWidget::getUIElement() {
    return forward() ? forward()->getUIElement() : mElement;
}

ElementBase& UIWidget::getElement() {
    if (forward()) return forward()->getElement();
    // The constructor accepts any LiveObject, so being an element is a precondition that is first
    // tested here, and only in builds where assert is active.
    auto* element = static_cast<ElementBase*>(mElement.getAs(ElementBase::kInterfaceID));
    assert(element && "a widget is created for an element");
    return *element;
}

UIWidgetGState& UIWidget::getGState() {
    if (forward()) return forward()->getGState();
    // Callers get a usable reference even for a widget without a state. The instance is shared, so
    // code that links or changes states must test for it with isInstance, as becomeDelegate does.
    return DummyWidgetGState::getInstance();
}

bool UIWidget::isTrelisCreated() const {
    return forward() ? forward()->isTrelisCreated() : mTrelisCreated;
}

void* UIWidget::getFrameworkControl() const {
    return forward() ? forward()->getFrameworkControl() : nullptr;
}

// The null answer for an unknown id is what requireInterface turns into the -33 error; a direct
// caller has to test for it.
void* UIWidget::getInterface(int id) {
    return forward() ? forward()->getInterface(id) : nullptr;
}

// ---- Sizes ----

void UIWidget::getMaximumSize(unsigned& width, unsigned& height) {
    if (forward()) return forward()->getMaximumSize(width, height);
    int screenWidth = 0, screenHeight = 0;
    // Without a factory or framework information the screen stays 0 by 0, and the maximum comes
    // out as 0 by 0 too. A screen of 1920 by 1080 leaves 1870 by 1030 before scaling.
    if (Factory* factory = Factory::getInstance())
        if (FrameworkInfo* info = factory->getFrameworkInfo())
            info->getScreenSize(screenWidth, screenHeight);
    // A screen smaller than the margin leaves nothing rather than wrapping around.
    width = screenWidth > 50 ? static_cast<unsigned>(screenWidth - 50) : 0;
    height = screenHeight > 50 ? static_cast<unsigned>(screenHeight - 50) : 0;
    // Scaling comes last, so the margin of 50 is taken off in the units of the reported screen
    // size, not in scaled ones.
    CoordinateScale::divideByScale(width, height);
}

void UIWidget::getMinimumSize(unsigned& width, unsigned& height) {
    if (forward()) return forward()->getMinimumSize(width, height);
    width = height = 0;
}

void UIWidget::getPreferredSize(unsigned& width, unsigned& height) {
    if (!forward()) notProvided();
    forward()->getPreferredSize(width, height);
}

void UIWidget::getFrameSize(unsigned width, unsigned height, unsigned& frameWidth,
                            unsigned& frameHeight) {
    // With no delegate the frame adds nothing: a content size of 200 by 100 gives a frame of 200
    // by 100.
    if (forward()) return forward()->getFrameSize(width, height, frameWidth, frameHeight);
    frameWidth = width;
    frameHeight = height;
}

void UIWidget::getOutset(QvCore::Rect& outset) {
    if (!forward()) notProvided();
    forward()->getOutset(outset);
}

void UIWidget::getWindowBounds(QvCore::Rect& bounds) {
    if (!forward()) notProvided();
    forward()->getWindowBounds(bounds);
}

// ---- State: forwarded, or not provided ----

#define TRELIS_FORWARD_OR_NOT_PROVIDED(call)                                                       \
    do {                                                                                           \
        if (!forward()) notProvided();                                                             \
        return forward()->call;                                                                    \
    } while (false)

// Each method built on the macro passes the call one step down the chain through a virtual call.
// It ends at the first override that answers, or raises kErrNotProvided at a widget that has
// neither an override nor a delegate. The macro's return also serves the void methods, since C++
// lets them return a void expression.
bool UIWidget::getActive() {
    TRELIS_FORWARD_OR_NOT_PROVIDED(getActive());
}
void UIWidget::setActive(bool active) {
    TRELIS_FORWARD_OR_NOT_PROVIDED(setActive(active));
}
void UIWidget::getBounds(QvCore::Rect& bounds) {
    TRELIS_FORWARD_OR_NOT_PROVIDED(getBounds(bounds));
}
// setLocation and setSize end in this call once both halves of the bounds are known, so a widget
// without a delegate must override it to be moved or resized.
void UIWidget::setBounds(const QvCore::Rect& bounds) {
    TRELIS_FORWARD_OR_NOT_PROVIDED(setBounds(bounds));
}
bool UIWidget::getEnabled() {
    TRELIS_FORWARD_OR_NOT_PROVIDED(getEnabled());
}
void UIWidget::setEnabled(bool enabled) {
    TRELIS_FORWARD_OR_NOT_PROVIDED(setEnabled(enabled));
}
QvCore::String UIWidget::getHelpTip() {
    TRELIS_FORWARD_OR_NOT_PROVIDED(getHelpTip());
}
void UIWidget::setHelpTip(const QvCore::String& text) {
    TRELIS_FORWARD_OR_NOT_PROVIDED(setHelpTip(text));
}
UIImage* UIWidget::getImage() {
    TRELIS_FORWARD_OR_NOT_PROVIDED(getImage());
}
void UIWidget::setImage(UIImage* image) {
    TRELIS_FORWARD_OR_NOT_PROVIDED(setImage(image));
}
void UIWidget::getScrollDeltas(double& step, double& jump) {
    TRELIS_FORWARD_OR_NOT_PROVIDED(getScrollDeltas(step, jump));
}
void UIWidget::setScrollDeltas(double step, double jump) {
    TRELIS_FORWARD_OR_NOT_PROVIDED(setScrollDeltas(step, jump));
}
bool UIWidget::getState() {
    TRELIS_FORWARD_OR_NOT_PROVIDED(getState());
}
void UIWidget::setState(bool state) {
    TRELIS_FORWARD_OR_NOT_PROVIDED(setState(state));
}
QvCore::String UIWidget::getText() {
    TRELIS_FORWARD_OR_NOT_PROVIDED(getText());
}
void UIWidget::setText(const QvCore::String& text) {
    TRELIS_FORWARD_OR_NOT_PROVIDED(setText(text));
}
QvCore::String UIWidget::getTextJustify() {
    TRELIS_FORWARD_OR_NOT_PROVIDED(getTextJustify());
}
void UIWidget::setTextJustify(const QvCore::String& justify) {
    TRELIS_FORWARD_OR_NOT_PROVIDED(setTextJustify(justify));
}
void UIWidget::getTextSelection(unsigned& start, unsigned& end) {
    TRELIS_FORWARD_OR_NOT_PROVIDED(getTextSelection(start, end));
}
void UIWidget::setTextSelection(unsigned start, unsigned end) {
    TRELIS_FORWARD_OR_NOT_PROVIDED(setTextSelection(start, end));
}
QvCore::String UIWidget::getTitle() {
    TRELIS_FORWARD_OR_NOT_PROVIDED(getTitle());
}
void UIWidget::setTitle(const QvCore::String& title) {
    TRELIS_FORWARD_OR_NOT_PROVIDED(setTitle(title));
}
void UIWidget::getValueAndLimits(double& value, double& minimum, double& maximum) {
    TRELIS_FORWARD_OR_NOT_PROVIDED(getValueAndLimits(value, minimum, maximum));
}
void UIWidget::setValueAndLimits(double value, double minimum, double maximum) {
    TRELIS_FORWARD_OR_NOT_PROVIDED(setValueAndLimits(value, minimum, maximum));
}
bool UIWidget::getVisible() {
    TRELIS_FORWARD_OR_NOT_PROVIDED(getVisible());
}
void UIWidget::setVisible(bool visible) {
    TRELIS_FORWARD_OR_NOT_PROVIDED(setVisible(visible));
}
// Inside the body the parameter hides the method's name, but the call through forward() looks the
// name up in the class and still finds the method.
void UIWidget::show(bool show) {
    TRELIS_FORWARD_OR_NOT_PROVIDED(show(show));
}
void UIWidget::doNotifyWithDetails(const QvCore::String& eventName, const QvCore::Array& details) {
    TRELIS_FORWARD_OR_NOT_PROVIDED(doNotifyWithDetails(eventName, details));
}
// dispatchUIEvent calls this on the boss after its delegate has declined the event. A boss that
// does not override it sends the event to the delegate a second time, now through handleUIEvent.
bool UIWidget::handleUIEvent(UIEvent& event, int& result) {
    TRELIS_FORWARD_OR_NOT_PROVIDED(handleUIEvent(event, result));
}
bool UIWidget::defaultHandleUIEvent(UIEvent& event, int& result) {
    TRELIS_FORWARD_OR_NOT_PROVIDED(defaultHandleUIEvent(event, result));
}
KeyState UIWidget::getEventKeyState(UIEvent& event) {
    TRELIS_FORWARD_OR_NOT_PROVIDED(getEventKeyState(event));
}

#undef TRELIS_FORWARD_OR_NOT_PROVIDED

// A title layout is silently ignored when there is no delegate, where setTitle would raise.
void UIWidget::setTitleLayout(QvCore::LiveObject& titleLayout) {
    if (forward()) forward()->setTitleLayout(titleLayout);
}

void UIWidget::doNotify(const QvCore::String& eventName) {
    if (forward()) return forward()->doNotify(eventName);
    // Goes through the virtual method with an empty array, so an override of doNotifyWithDetails
    // serves both kinds of notification. Without one, the call raises.
    doNotifyWithDetails(eventName, QvCore::Array());
}

bool UIWidget::canFocus() {
    if (forward()) return forward()->canFocus();
    // The attribute is tested first on purpose of order: an element that cannot take focus answers
    // false without reaching getEnabled and getVisible, which raise in a widget that does not
    // provide them.
    return (getElement().getAttributes() & ElementBase::kAttrCanFocus) && getEnabled() &&
           getVisible();
}

bool UIWidget::passFocusToParent(bool forwardFocus, bool recurse) {
    if (forward()) return forward()->passFocusToParent(forwardFocus, recurse);
    ElementBase& element = getElement();
    ElementBase* parent = element.getParent();
    // The parent is given this element as the place to move on from. An element without a parent
    // answers false, so the focus has not moved.
    return parent && parent->moveFocus(&element, forwardFocus, recurse);
}

// ---- Cached bounds ----

bool UIWidget::haveCompleteBounds() const {
    // Both bits must be set: origin 1 and size 2 together make 3, while either alone means that
    // half of the rectangle has not been supplied yet.
    return (mCachedParts & (kBoundsOrigin | kBoundsSize)) == (kBoundsOrigin | kBoundsSize);
}

void UIWidget::replaceCompleteBounds(const QvCore::Rect& bounds) {
    mCachedBounds = bounds;
    mCachedParts |= kBoundsOrigin | kBoundsSize;
}

bool UIWidget::updateCachedLocation(int x, int y) {
    // The origin bit is tested along with the numbers, so the first location counts as a change
    // even when it is 0, 0 and equals what the cache holds.
    if ((mCachedParts & kBoundsOrigin) && mCachedBounds.left == x && mCachedBounds.top == y)
        return false;
    mCachedBounds.moveTo(x, y);
    mCachedParts |= kBoundsOrigin;
    return true;
}

bool UIWidget::updateCachedSize(unsigned width, unsigned height) {
    // Asks for complete bounds and not just the size bit, so a size repeated before any location
    // is known still reports a change. setSize then stops at its own completeness test.
    if (haveCompleteBounds() && mCachedBounds.width() == width && mCachedBounds.height() == height)
        return false;
    // The size is kept as right and bottom edges relative to the origin: with left 10 and width
    // 200, right becomes 210.
    mCachedBounds.right = mCachedBounds.left + static_cast<double>(width);
    mCachedBounds.bottom = mCachedBounds.top + static_cast<double>(height);
    mCachedParts |= kBoundsSize;
    return true;
}

void UIWidget::setLocation(int x, int y) {
    if (forward()) return forward()->setLocation(x, y);
    // The update must come first because it sets the bit that haveCompleteBounds reads. On a new
    // widget setLocation(10, 20) only fills the cache; setSize(200, 100) then completes it and
    // makes one setBounds call with the edges 10, 20, 210, 120. Repeating either call with the
    // same numbers does nothing.
    if (updateCachedLocation(x, y) && haveCompleteBounds()) setBounds(mCachedBounds);
}

void UIWidget::setSize(unsigned width, unsigned height) {
    if (forward()) return forward()->setSize(width, height);
    if (updateCachedSize(width, height) && haveCompleteBounds()) setBounds(mCachedBounds);
}

void UIWidget::getLocation(int& x, int& y) {
    if (forward()) return forward()->getLocation(x, y);
    QvCore::Rect bounds;
    getBounds(bounds);
    // The answer comes from the live bounds, not the cache. The cache is refreshed only when
    // complete; otherwise a location or size still waiting for its other half would be overwritten
    // by the widget's present bounds.
    if (haveCompleteBounds()) replaceCompleteBounds(bounds);
    // The conversion cuts towards zero, so 10.7 gives 10 and -0.5 gives 0.
    x = static_cast<int>(bounds.left);
    y = static_cast<int>(bounds.top);
}

void UIWidget::getSize(unsigned& width, unsigned& height) {
    if (forward()) return forward()->getSize(width, height);
    QvCore::Rect bounds;
    getBounds(bounds);
    // The refresh also keeps change detection right. If the cached width is 200 and the control
    // has since become 300 wide, a later setSize back to 200 is seen as a change and is pushed.
    if (haveCompleteBounds()) replaceCompleteBounds(bounds);
    // A rectangle turned inside out has no size rather than a wrapped one.
    width = bounds.width() > 0 ? static_cast<unsigned>(bounds.width()) : 0;
    height = bounds.height() > 0 ? static_cast<unsigned>(bounds.height()) : 0;
}

// ---- Reports to the element ----

QvCore::TSimpleArray<QvCore::LiveObject*> UIWidget::uiElementGetChildren() {
    if (forward()) return forward()->uiElementGetChildren();
    // The list is built anew for each call, so children added or removed later do not show in it.
    QvCore::TSimpleArray<QvCore::LiveObject*> children;
    for (ElementBase* child : getElement().getChildren())
        children.append(child);
    return children;
}

QvCore::LiveObject* UIWidget::uiElementGetParent() {
    return forward() ? forward()->uiElementGetParent() : getElement().getParent();
}

QvCore::LiveObject* UIWidget::uiElementGetWindow(bool validOnly) {
    return forward() ? forward()->uiElementGetWindow(validOnly) : getElement().getWindow(validOnly);
}

int UIWidget::uiElementNotifyEvent(const QvCore::String& eventName) {
    return forward() ? forward()->uiElementNotifyEvent(eventName) : getElement().notify(eventName);
}

int UIWidget::uiElementNotifyEvent(const QvCore::String& eventName, const QvCore::Array& args,
                                   QvCore::Variant& result, QvCore::Error* error) {
    if (forward()) return forward()->uiElementNotifyEvent(eventName, args, result, error);
    return getElement().notify(eventName, args, result, error);
}

void UIWidget::uiElementInvalidateProperty(std::uint32_t id) {
    if (forward()) return forward()->uiElementInvalidateProperty(id);
    getElement().setStoredValueValid(id, false);
}

bool UIWidget::uiElementUpdateProperty(std::uint32_t id, const QvCore::Variant& value) {
    if (forward()) return forward()->uiElementUpdateProperty(id, value);
    bool changed = false;
    // The answer is the changed flag, which starts as false, and not the return value that
    // UIElementProperties::put relies on. Nothing here pushes the value back to the widget through
    // setViewProperty.
    getElement().setPropertyValue(id, value, false, &changed);
    return changed;
}

bool UIWidget::uiElementUpdatePropertyFromWidget(std::uint32_t id) {
    if (forward()) return forward()->uiElementUpdatePropertyFromWidget(id);
    return getElement().syncPropertyFromView(id);
}

bool UIWidget::uiElementAdvanceKeyboardFocus(UIWidget* from, bool forwardFocus, bool recurse) {
    if (forward()) return forward()->uiElementAdvanceKeyboardFocus(from, forwardFocus, recurse);
    // A null from is allowed and reaches moveFocus as no starting element. Unlike
    // passFocusToParent, this asks the widget's own element to move the focus among what it holds.
    return getElement().moveFocus(from ? &from->getElement() : nullptr, forwardFocus, recurse);
}

// ---- Host input ----

bool UIWidget::dispatchUIEvent(UIEvent& event, int& result) {
    if (!forward()) notProvided();
    // The delegate sees the event first, and the widget's own handler runs only if the delegate
    // returns false. A delegate at the end of the chain must override dispatchUIEvent, as the base
    // version raises without a further delegate.
    return forward()->dispatchUIEvent(event, result) || handleUIEvent(event, result);
}

// Looks at this widget's element without testing for a delegate, since the key handlers have done
// so already. Null, for no parent or a parent without a widget, ends their climb.
UIWidget* UIWidget::parentWidget() {
    ElementBase* parent = getElement().getParent();
    return parent ? parent->getWidget() : nullptr;
}

// An unhandled key climbs the element tree one parent at a time. Each step is a virtual call, so
// the nearest ancestor that overrides the handler decides; past the top the answer is false.
bool UIWidget::handleKeyDownEvent(UIEvent& event, const KeyState& key) {
    if (forward()) return forward()->handleKeyDownEvent(event, key);
    UIWidget* parent = parentWidget();
    return parent && parent->handleKeyDownEvent(event, key);
}

// The climb starts again from this widget and keeps no record of who took the key down, so the
// release can end at a different ancestor.
bool UIWidget::handleKeyUpEvent(UIEvent& event, const KeyState& key) {
    if (forward()) return forward()->handleKeyUpEvent(event, key);
    UIWidget* parent = parentWidget();
    return parent && parent->handleKeyUpEvent(event, key);
}

// Characters climb separately from key presses: a handler that takes only handleKeyDownEvent still
// lets the character pass on to its parent.
bool UIWidget::handleInputCharEvent(UIEvent& event, const KeyState& key) {
    if (forward()) return forward()->handleInputCharEvent(event, key);
    UIWidget* parent = parentWidget();
    return parent && parent->handleInputCharEvent(event, key);
}

} // namespace Trelis
