// UIGraphicsDrawing.cpp: the graphics object's current path, its drawing calls and the "onDraw"
// run around them.
#include "graphics/UIGraphics.h"

#include "graphics/UIBrush.h"
#include "graphics/UIFont.h"
#include "graphics/UIImage.h"
#include "graphics/UIPath.h"
#include "graphics/UIPen.h"
#include "layout/Dimension.h"
#include "model/ArgumentHelpers.h"
#include "model/ElementBase.h"
#include "model/LiveObjectRef.h"
#include "model/RuntimeError.h"
#include "model/UIWidget.h"
#include "model/UIWidgetGState.h"
#include "model/UIWidgetGraphicsInterface.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/Point.h"
#include "qvcore/Rect.h"

#include <algorithm>

namespace Trelis {

namespace {

// A required finite number; its sign is not checked.
double numberAt(const QvCore::Array& args, int index) {
    // A missing argument is refused by getRequiredArg before any conversion, so an omitted
    // coordinate is an error and does not count as 0.
    QvCore::Variant value;
    getRequiredArg(value, args, index);
    return getCheckedDouble(value, false);
}

// Left, top, width and height at the first four arguments, as left, top, right and bottom.
QvCore::Rect rectAt(const QvCore::Array& args) {
    const double left = numberAt(args, 0);
    const double top = numberAt(args, 1);
    const double width = numberAt(args, 2);
    const double height = numberAt(args, 3);
    // Arguments 10, 20, 30, 40 give left 10, top 20, right 40, bottom 60. Signs are not checked,
    // so a width of -4 at left 10 gives right 6, less than left.
    return {left, top, left + width, top + height};
}

UIFont* fontOf(const UIWidgetGState& state) {
    // Null when the state has no font or holds an object that is not a UIFont. Callers have to
    // allow for it.
    QvCore::LiveObject* font = state.getFont();
    return font ? static_cast<UIFont*>(font->getAs(UIFont::kInterfaceID)) : nullptr;
}

QvCore::Variant pathValue(UIPath* path) {
    QvCore::Variant value;
    // Takes over the reference the caller got from new, so the caller must not release the path.
    value.adoptLiveObject(path);
    return value;
}

} // namespace

// ---- Paths ----

QvCore::Variant UIGraphics::moveTo(const QvCore::Array& args) {
    // Both numbers are read before the path is touched, so a bad second argument leaves the path
    // unchanged.
    const QvCore::Point point{numberAt(args, 0), numberAt(args, 1)};
    mCurrentPath->moveTo(point.x, point.y);
    return point;
}

QvCore::Variant UIGraphics::lineTo(const QvCore::Array& args) {
    const QvCore::Point point{numberAt(args, 0), numberAt(args, 1)};
    mCurrentPath->lineTo(point.x, point.y);
    return point;
}

QvCore::Point UIGraphics::addRectSegment(const QvCore::Array& args, PathSegment::Kind kind) {
    // The rectangle is read before closePath, so bad arguments do not close the subpath the script
    // has open.
    const QvCore::Rect rect = rectAt(args);
    mCurrentPath->closePath();
    if (kind == PathSegment::kEllipse)
        mCurrentPath->addEllipse(rect);
    else
        mCurrentPath->addRect(rect);
    return {rect.left, rect.top};
}

QvCore::Variant UIGraphics::rectPath(const QvCore::Array& args) {
    return addRectSegment(args, PathSegment::kRect);
}

QvCore::Variant UIGraphics::ellipsePath(const QvCore::Array& args) {
    return addRectSegment(args, PathSegment::kEllipse);
}

QvCore::Variant UIGraphics::closePath(const QvCore::Array&) {
    mCurrentPath->closePath();
    return QvCore::Variant();
}

QvCore::Variant UIGraphics::newPath(const QvCore::Array&) {
    // The new path is made before the old one is released: if the allocation throws, mCurrentPath
    // still points to a live path.
    auto* path = new UIPath();
    mCurrentPath->release();
    mCurrentPath = path;
    // The script gets the current path itself, so later changes to it show in the drawing. The
    // reference from new stays with mCurrentPath, which is why adoptLiveObject is not used.
    return QvCore::Variant(static_cast<QvCore::LiveObject*>(path));
}

QvCore::Variant UIGraphics::getCurrentPath() {
    // Hands out a copy, so a script that changes it does not alter the path being built.
    return pathValue(new UIPath(*mCurrentPath));
}

QvCore::Variant UIGraphics::getCurrentPoint() {
    // Without an open subpath there is no current point, and the script gets an error, not a
    // made-up origin.
    if (!mCurrentPath->isSubpathOpen()) throw RuntimeError(QvCore::kErrNotHandled);
    const QvCore::SimpleArray& segments = mCurrentPath->getSegments();
    QvCore::Point point;
    if (!segments.isEmpty()) {
        const auto& last = *static_cast<const PathSegment*>(segments[segments.length() - 1]);
        if (last.kind != PathSegment::kClose) point = {last.values[0], last.values[1]};
    }
    return point;
}

// ---- Drawing ----

QvCore::Variant UIGraphics::fillPath(const QvCore::Array& args) {
    // Comes first, so outside onDraw the script is told that drawing is not possible, whatever its
    // arguments are.
    requireDrawing();
    const UIBrush& brush = toUIBrush(args[0]);
    // The second argument is optional: when it is undefined the path built by moveTo, lineTo and
    // the others is used. It is only read, so it can be filled and then stroked.
    const UIPath& path = args[1].isDefined() ? toUIPath(args[1]) : *mCurrentPath;
    requireGraphicsInterface().fillPath(path.getSegments(), brush.getFGfxBrush());
    return QvCore::Variant();
}

QvCore::Variant UIGraphics::strokePath(const QvCore::Array& args) {
    requireDrawing();
    // The pen is converted before the drawing interface is looked up, so a bad pen is reported
    // ahead of a missing interface.
    const UIPen& pen = toUIPen(args[0]);
    const UIPath& path = args[1].isDefined() ? toUIPath(args[1]) : *mCurrentPath;
    requireGraphicsInterface().strokePath(path.getSegments(), pen.getFGfxPen());
    return QvCore::Variant();
}

QvCore::Variant UIGraphics::drawFocusRing(const QvCore::Array& args) {
    requireDrawing();
    // Works from its own rectangle and leaves the current path alone.
    requireGraphicsInterface().drawFocusRing(rectAt(args));
    return QvCore::Variant();
}

QvCore::Variant UIGraphics::drawImage(const QvCore::Array& args) {
    requireDrawing();
    UIImage& image = toUIImage(args[0]);
    const double x = numberAt(args, 1);
    const double y = numberAt(args, 2);
    double width = 0, height = 0;
    // Width and height go together: once a width is given, numberAt requires the height too.
    // Otherwise the size of image state 0 is used, the same state that is drawn below.
    if (args[3].isDefined()) {
        width = numberAt(args, 3);
        height = numberAt(args, 4);
    } else {
        int imageWidth = 0, imageHeight = 0;
        image.getSize(imageWidth, imageHeight, 0);
        // Negative sizes become 0: a reported -1 by 20 is drawn as 0 by 20.
        width = std::max(imageWidth, 0);
        height = std::max(imageHeight, 0);
    }
    requireGraphicsInterface().drawImage(&image, 0, x, y, width, height);
    return QvCore::Variant();
}

QvCore::Variant UIGraphics::drawString(const QvCore::Array& args) {
    requireDrawing();
    // The widget's font is the default and a fifth argument replaces it. It may still be null when
    // passed on.
    UIFont* font = fontOf(requireWidget().getGState());
    const QvCore::String text = argStringAt(args[0]);
    const UIPen& pen = toUIPen(args[1]);
    const double x = numberAt(args, 2);
    const double y = numberAt(args, 3);
    if (args[4].isDefined()) font = &toUIFont(args[4]);
    requireGraphicsInterface().drawString(text, pen.getFGfxPen(), x, y, font);
    return QvCore::Variant();
}

QvCore::Variant UIGraphics::drawOSControl(const QvCore::Array&) {
    requireDrawing();
    requireGraphicsInterface().drawOSControl();
    return QvCore::Variant();
}

QvCore::Variant UIGraphics::measureString(const QvCore::Array& args) {
    // There is no requireDrawing here, so text can be measured outside onDraw, but a widget is
    // needed because the font measures against it.
    UIWidget& widget = requireWidget();
    const QvCore::String text = argStringAt(args[0]);
    UIFont* font = args[1].isDefined() ? &toUIFont(args[1]) : fontOf(widget.getGState());
    const bool wraps = args[2].isDefined();
    // With a third argument, width goes in as the wrapping limit and comes out as the measured
    // width. Without one it starts at 0 and wrapping is off.
    double width = wraps ? getCheckedDouble(args[2], true) : 0;
    double height = 0;
    // Without a font nothing is measured, as in the platform's graphics state.
    if (font)
        font->measureString(&widget, text, width, height, wraps ? 1 : 0);
    else
        width = 0;
    QvCore::Variant size;
    size.adoptLiveObject(new Dimension(width, height));
    return size;
}

// ---- onDraw ----

// What onDraw began, undone on every way out: endDraw for beginDraw (only on the interface the
// widget still has: the handler may have released it), and the depth it raised.
class UIGraphics::DrawScope {
public:
    // Constructing the scope begins nothing, so leaving before begin has nothing to undo.
    DrawScope(UIGraphics& graphics, UIWidgetGraphicsInterface& surface)
        : mGraphics(graphics), mSurface(surface) {}
    // A copy would carry the same flags and undo the same draw twice.
    DrawScope(const DrawScope&) = delete;
    DrawScope& operator=(const DrawScope&) = delete;
    ~DrawScope() {
        try {
            end();
        } catch (...) {
            // The failure that ended the draw is the one reported.
        }
    }

    void begin() {
        // Each flag is set right after its step. If beginDraw throws, the depth is lowered again
        // but endDraw is not called for a draw that never began.
        ++mGraphics.mDrawDepth;
        mRaised = true;
        mSurface.beginDraw();
        mBegun = true;
    }
    void end() {
        if (mBegun) {
            // Cleared before endDraw, so if that throws, the destructor's second run of end skips
            // endDraw and still lowers the depth. After a normal end both flags are false and the
            // destructor does nothing.
            mBegun = false;
            // The interface is looked up again and compared by address only, since mSurface may be
            // gone by now.
            if (mGraphics.currentGraphicsInterface() == &mSurface) mSurface.endDraw();
        }
        if (mRaised) {
            mRaised = false;
            --mGraphics.mDrawDepth;
        }
    }

private:
    UIGraphics& mGraphics;
    UIWidgetGraphicsInterface& mSurface;
    bool mRaised = false;
    bool mBegun = false;
};

int UIGraphics::onDraw(const DrawStateObject::Flags& flags, const KeyModifierState& modifiers,
                       const KeyModeState& modes) {
    LiveObjectRef keep(this); // the handler may drop the element and with it this object
    return catchAtBoundary(nullptr, [&] {
        UIWidgetGraphicsInterface& surface = requireGraphicsInterface();
        ElementBase& owner = *mOwner;
        // Declared before the scope and so destroyed after it: the element outlives the endDraw
        // done on the way out, even if the handler drops it.
        LiveObjectRef keepOwner(&owner);
        DrawScope scope(*this, surface);
        // Done before begin, so each handler starts with an empty path and a failure here has no
        // draw to undo.
        newPath(QvCore::Array());
        scope.begin();
        QvCore::Variant state;
        state.adoptLiveObject(new DrawStateObject(flags, modifiers, modes));
        QvCore::Variant result;
        // An error code from the handler is a plain return and not a throw, so the normal end
        // below still runs and the code is passed on.
        const int code = owner.notify("onDraw", QvCore::Array{state}, result, nullptr);
        // Called explicitly so that a failing endDraw is reported; the destructor would swallow
        // it.
        scope.end();
        // Drops what the handler drew, so its segments do not stay in the current path between
        // draws.
        newPath(QvCore::Array());
        return code;
    });
}

} // namespace Trelis
