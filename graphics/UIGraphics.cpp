// UIGraphics.cpp: the graphics object's creation, detachment from its element, identity and the
// routing of its members.
#include "graphics/UIGraphics.h"

#include "graphics/UIPath.h"
#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/PropertyFlags.h"
#include "model/RuntimeError.h"
#include "model/UIWidget.h"
#include "qvcore/ErrorCodes.h"

#include <iterator>

namespace Trelis {

namespace {

// The cast relies on the id asked for: the result is only taken as a drawing interface because
// kGraphicsInterface was requested. Callers test it for null, which requireGraphicsInterface
// reports as kErrNotProvided and currentGraphicsInterface passes on.
UIWidgetGraphicsInterface* surfaceOf(UIWidget& widget) {
    return static_cast<UIWidgetGraphicsInterface*>(
        widget.getInterface(UIWidget::kGraphicsInterface));
}

} // namespace

// Each row ties a script name to a Member id, and get, put and call switch on those ids, so a new
// member needs an id, a row and a case. The five read-write rows are the same five ids that put
// handles.
const QvCore::LivePropertyInfo UIGraphics::kRows[] = {
    {"backgroundColor", kBackgroundColor, kFlagsReadWrite, "object"},
    {"disabledBackgroundColor", kDisabledBackgroundColor, kFlagsReadWrite, "object"},
    {"disabledForegroundColor", kDisabledForegroundColor, kFlagsReadWrite, "object"},
    {"font", kFont, kFlagsReadWrite, "object"},
    {"foregroundColor", kForegroundColor, kFlagsReadWrite, "object"},
    {"BrushType", kBrushType, kFlagsReadOnly, "object"},
    {"currentPath", kCurrentPath, kFlagsReadOnly, "object"},
    {"currentPoint", kCurrentPoint, kFlagsReadOnly, "object"},
    {"PenType", kPenType, kFlagsReadOnly, "object"},
    {"newBrush", kNewBrush, kFlagsUnlistedMethod, "object"},
    {"newPen", kNewPen, kFlagsUnlistedMethod, "object"},
    {"newPath", kNewPath, kFlagsUnlistedMethod, "object"},
    {"closePath", kClosePath, kFlagsUnlistedMethod, "undefined"},
    {"moveTo", kMoveTo, kFlagsUnlistedMethod, "number"},
    {"lineTo", kLineTo, kFlagsUnlistedMethod, "number"},
    {"rectPath", kRectPath, kFlagsUnlistedMethod, "number"},
    {"ellipsePath", kEllipsePath, kFlagsUnlistedMethod, "number"},
    {"strokePath", kStrokePath, kFlagsUnlistedMethod, "undefined"},
    {"fillPath", kFillPath, kFlagsUnlistedMethod, "undefined"},
    {"drawFocusRing", kDrawFocusRing, kFlagsUnlistedMethod, "undefined"},
    {"drawImage", kDrawImage, kFlagsUnlistedMethod, "undefined"},
    {"drawOSControl", kDrawOSControl, kFlagsUnlistedMethod, "undefined"},
    {"drawString", kDrawString, kFlagsUnlistedMethod, "undefined"},
    {"measureString", kMeasureString, kFlagsUnlistedMethod, "number"},
    {}, // end of table
};
// Ids run from 0 to kStrokePath, which is 23, so there are 24 members, and the empty end row makes
// 25. The sum holds only while kStrokePath is the highest id.
static_assert(std::size(UIGraphics::kRows) == UIGraphics::kStrokePath + 2,
              "one row per member, then the end row");

// ---- Creation and detachment ----

UIGraphics::UIGraphics(ElementBase& owner)
    : PropertyComponent(kClassname), mOwner(&owner), mCurrentPath(new UIPath()) {
    // Listening is what keeps mOwner usable: the pointer holds no reference, and notify clears it
    // when the element goes.
    listenTo(owner);
}

UIGraphics::~UIGraphics() {
    // Gives back the reference taken in the constructor or by the last newPath.
    mCurrentPath->release();
}

QvCore::LiveObject* UIGraphics::newForElement(ElementBase& owner) {
    return new UIGraphics(owner);
}

bool UIGraphics::notify(QvCore::DataMessage& message) {
    // The sender is compared as a Broadcaster because that base part may lie at another address
    // than the whole element. Once mOwner is null the test is false, so a deleted message after an
    // invalidated one does not detach twice.
    const bool fromOwner =
        mOwner && message.getSender() == static_cast<QvCore::Broadcaster*>(mOwner);
    if (fromOwner && (message.getID() == kMsgInvalidated || message.getID() == kMsgDeleted))
        detach();
    // The base class gets the message in both cases, after any detachment.
    return QvCore::LiveObject::notify(message);
}

void UIGraphics::detach() {
    // Must come before mOwner is cleared, as it needs the element. The caller, notify, has already
    // found mOwner not null.
    stopListening(*mOwner);
    mOwner = nullptr;
}

// ---- Identity ----

void* UIGraphics::getAs(std::uint32_t id) {
    // Callers cast the bare pointer straight back to UIGraphics, so it has to be made from this
    // class's own pointer and not from one to a base.
    return id == kInterfaceID ? this : QvCore::LiveObject::getAs(id);
}

const void* UIGraphics::getAs(std::uint32_t id) const {
    return id == kInterfaceID ? this : QvCore::LiveObject::getAs(id);
}

bool UIGraphics::operator==(const QvCore::LiveObject& other) const {
    const auto* graphics = static_cast<const UIGraphics*>(other.getAs(kInterfaceID));
    // Paths are compared by address, so two separate paths with equal segments do not match.
    if (!graphics || graphics->mCurrentPath != mCurrentPath) return false;
    // Settles the detached cases before either owner is dereferenced: two detached objects match
    // here, one detached and one attached do not.
    if (!mOwner || !graphics->mOwner) return mOwner == graphics->mOwner;
    return *mOwner == *graphics->mOwner;
}

// ---- Members ----

int UIGraphics::get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error) {
    // Tested before the switch, so even getBrushType, which needs no widget, fails on a detached
    // object.
    if (!mOwner) return setError(kErrNoPlatformObject, id, error);
    // The getters report failure by throwing, and the wrapper turns that into the returned code.
    // The value is assigned only after a getter has returned, so a getter that throws leaves it as
    // it was.
    return catchAtBoundary(error, [&] {
        switch (id) {
        case kBrushType: value = getBrushType(); return 0;
        case kBackgroundColor: value = getBackgroundColor(true); return 0;
        case kCurrentPath: value = getCurrentPath(); return 0;
        case kCurrentPoint: value = getCurrentPoint(); return 0;
        case kDisabledBackgroundColor: value = getBackgroundColor(false); return 0;
        case kDisabledForegroundColor: value = getForegroundColor(false); return 0;
        case kFont: value = getFont(); return 0;
        case kForegroundColor: value = getForegroundColor(true); return 0;
        case kPenType: value = getPenType(); return 0;
        default: return notMine(id, error);
        }
    });
}

int UIGraphics::put(std::uint32_t id, const QvCore::Variant& value, QvCore::Error* error) {
    if (!mOwner) return setError(kErrNoPlatformObject, id, error);
    // Read-only members have no case here: id 6, kFont, reaches setFont, while id 8, kPenType,
    // falls through to notMine.
    return catchAtBoundary(error, [&] {
        switch (id) {
        case kBackgroundColor: setBackgroundColor(value, true); return 0;
        case kDisabledBackgroundColor: setBackgroundColor(value, false); return 0;
        case kDisabledForegroundColor: setForegroundColor(value, false); return 0;
        case kFont: setFont(value); return 0;
        case kForegroundColor: setForegroundColor(value, true); return 0;
        default: return notMine(id, error);
        }
    });
}

int UIGraphics::call(std::uint32_t id, const QvCore::Array& args, QvCore::Variant& result,
                     QvCore::Error* error) {
    if (!mOwner) return setError(kErrNoPlatformObject, id, error);
    return catchAtBoundary(error, [&] {
        switch (id) {
        case kClosePath: result = closePath(args); return 0;
        case kDrawFocusRing: result = drawFocusRing(args); return 0;
        case kDrawImage: result = drawImage(args); return 0;
        case kDrawOSControl: result = drawOSControl(args); return 0;
        case kDrawString: result = drawString(args); return 0;
        case kEllipsePath: result = ellipsePath(args); return 0;
        case kFillPath: result = fillPath(args); return 0;
        case kLineTo: result = lineTo(args); return 0;
        case kMeasureString: result = measureString(args); return 0;
        case kMoveTo: result = moveTo(args); return 0;
        case kNewBrush: result = newBrush(args); return 0;
        case kNewPath: result = newPath(args); return 0;
        case kNewPen: result = newPen(args); return 0;
        case kRectPath: result = rectPath(args); return 0;
        case kStrokePath: result = strokePath(args); return 0;
        // Property ids end here too: calling id 6, kFont, gives kErrNotAFunction, where get and
        // put hand an id they do not know to notMine.
        default: return setError(QvCore::kErrNotAFunction, id, error);
        }
    });
}

// ---- Common steps ----

UIWidget& UIGraphics::requireWidget() const {
    // A detached object and an attached element without a widget fail with the same code, so
    // callers need no separate test of mOwner.
    UIWidget* widget = mOwner ? mOwner->getWidget() : nullptr;
    if (!widget) throw RuntimeError(kErrNoPlatformObject);
    return *widget;
}

UIWidgetGraphicsInterface& UIGraphics::requireGraphicsInterface() const {
    UIWidgetGraphicsInterface* surface = surfaceOf(requireWidget());
    if (!surface) throw RuntimeError(kErrNotProvided);
    return *surface;
}

// DrawScope::end calls this from a destructor as well, so the lookup is done without the throw of
// requireWidget.
UIWidgetGraphicsInterface* UIGraphics::currentGraphicsInterface() const {
    UIWidget* widget = mOwner ? mOwner->getWidget() : nullptr;
    return widget ? surfaceOf(*widget) : nullptr;
}

void UIGraphics::requireDrawing() const {
    // DrawScope raises and lowers the depth. It is a count so that draws can nest: an inner onDraw
    // takes it from 1 to 2 and back to 1, and the outer handler may go on drawing.
    if (mDrawDepth <= 0) throw RuntimeError(QvCore::kErrNotPossible);
}

} // namespace Trelis
