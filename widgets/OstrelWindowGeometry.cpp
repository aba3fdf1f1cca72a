// OstrelWindowGeometry.cpp: the window adapter's frame and client geometry, its move, resize and
// activation callbacks, minimizing, maximizing, opacity, background and redrawing.
#include "widgets/OstrelWindow.h"

#include "elements/WindowElementBase.h"
#include "layout/Dimension.h"
#include "layout/Point.h"
#include "model/LiveObjectRef.h"
#include "model/PropertyIds.h"
#include "model/UIColorSource.h"
#include "model/UIWidgetGState.h"
#include "widgets/WindowContainer.h"

#include "inkrig/Inkrig.h"
#include "moxui/ui/OS_ScaledView.h"
#include "win32/Windows.h"

#include <cmath>

namespace Trelis {

namespace {

// The host gives position and size, QvCore::Rect holds edges: x 10, y 20, 300 wide and 200 high
// becomes 10, 20, 310, 220.
QvCore::Rect toRect(const moxui::ui::RectT<int>& rect) {
    return {static_cast<double>(rect.x), static_cast<double>(rect.y),
            static_cast<double>(rect.x + rect.width), static_cast<double>(rect.y + rect.height)};
}

moxui::ui::RectT<int> toHostRect(const QvCore::Rect& rect) {
    // Truncated toward zero, the size from the edges.
    const int left = static_cast<int>(rect.left), top = static_cast<int>(rect.top);
    // The size comes from the truncated edges, so the right edge lands where truncation puts it:
    // left 10.7 and right 50.2 give x 10 and width 40, not the 39 of a truncated 39.5.
    return {left, top, static_cast<int>(rect.right) - left, static_cast<int>(rect.bottom) - top};
}

QvCore::Variant geometryValue(QvCore::LiveObject* value) {
    QvCore::Variant variant;
    variant.adoptLiveObject(value);
    return variant;
}

// Sets the flag for the scope of a call into the host, which answers with its messages at once.
class SuppressScope {
public:
    // The flag belongs to the window and must outlive the scope. onWindowMove and onWindowResize
    // test their flags first and return at once while they are set.
    explicit SuppressScope(bool& flag) : mFlag(flag) { mFlag = true; }
    // Clears the flag instead of restoring its earlier value, so scopes on the same flag must not
    // be nested: the inner one would end the suppression of the outer.
    ~SuppressScope() { mFlag = false; }
    SuppressScope(const SuppressScope&) = delete;
    SuppressScope& operator=(const SuppressScope&) = delete;

private:
    bool& mFlag;
};

} // namespace

// ---- Frame insets ----

void OstrelWindow::clientToFrameSize(int&, int&, int& width, int& height) const {
    RECT rect{0, 0, width, height};
    // FALSE means a window without a menu bar. The styles are the stored ones, so they must match
    // those of the host window for the sums to fit its real frame.
    AdjustWindowRectEx(&rect, mWindowStyle, FALSE, mWindowExStyle);
    width = rect.right - rect.left;
    height = rect.bottom - rect.top;
}

// Turns a client origin into the frame origin by growing an empty rectangle at that point. With a
// border of 8 and a top of 31, client 108, 131 gives frame 100, 100.
void OstrelWindow::clientToFrameOrigin(int& x, int& y) const {
    RECT rect{x, y, x, y};
    AdjustWindowRectEx(&rect, mWindowStyle, FALSE, mWindowExStyle);
    x = rect.left;
    y = rect.top;
}

// The frame origin for a client origin of 0, 0 is negative by the thickness of the border and
// caption, say -8, -31. Negated, it gives insets of 8 and 31.
void OstrelWindow::frameInsets(int& left, int& top) const {
    left = top = 0;
    clientToFrameOrigin(left, top);
    left = -left;
    top = -top;
}

// Measures what the frame adds to both sides together with a probe of 100 by 100: if that grows to
// 116 by 139, the extra is 16 and 39.
void OstrelWindow::frameExtra(int& width, int& height) const {
    int x = 0, y = 0;
    width = height = 100;
    clientToFrameSize(x, y, width, height);
    width -= 100;
    height -= 100;
}

// ---- Frame ----

void OstrelWindow::getFrameBounds(QvCore::Rect& bounds) const {
    bounds = toRect(mContainer->UI_GetGlobalStructureRect());
}

void OstrelWindow::setFrameBounds(const QvCore::Rect& bounds) {
    // Only the resize callback is silenced. A move that the host reports during this call still
    // updates the location properties and can reach the script.
    SuppressScope suppress(mSuppressResizeNotify);
    mContainer->UI_SetGlobalStructureRect(toHostRect(bounds));
}

void OstrelWindow::getFrameLocation(int& x, int& y) const {
    const moxui::ui::RectT<int> frame = mContainer->UI_GetGlobalStructureRect();
    x = frame.x;
    y = frame.y;
}

void OstrelWindow::setFrameLocation(int x, int y) {
    SuppressScope suppress(mSuppressResizeNotify);
    // The current frame is read first so that its size goes back unchanged with the new origin.
    moxui::ui::RectT<int> frame = mContainer->UI_GetGlobalStructureRect();
    frame.x = x;
    frame.y = y;
    mContainer->UI_SetGlobalStructureRect(frame);
}

// ---- Client area ----

void OstrelWindow::getPreferredSize(unsigned& width, unsigned& height) {
    // The layout sizes a window from its children.
    width = 50;
    height = 30;
}

void OstrelWindow::getBounds(QvCore::Rect& bounds) {
    bounds = toRect(mContainer->UI_GetLocalRect(false));
}

void OstrelWindow::setLocalRect(const QvCore::Rect& rect) {
    // No suppress scope here: moves and resizes that the host reports for this call run through
    // the callbacks in full.
    mContainer->UI_SetLocalRect(toHostRect(rect));
}

// The location is that of the client area, the frame origin plus the insets: a frame at 100, 100
// with insets 8 and 31 answers 108, 131. setLocation takes the same kind of point and converts it
// back.
void OstrelWindow::getLocation(int& x, int& y) {
    int left = 0, top = 0;
    frameInsets(left, top);
    getFrameLocation(x, y);
    x += left;
    y += top;
}

void OstrelWindow::setLocation(int x, int y) {
    SuppressScope suppress(mSuppressResizeNotify);
    moxui::ui::RectT<int> frame = mContainer->UI_GetGlobalStructureRect();
    clientToFrameOrigin(x, y);
    frame.x = x;
    frame.y = y;
    mContainer->UI_SetGlobalStructureRect(frame);
}

void OstrelWindow::getSize(unsigned& width, unsigned& height) {
    // The size is that of the root view, not of the container. Without a root view the numbers
    // come from a default rectangle.
    moxui::ui::UI_Node* view = rootView();
    const moxui::ui::RectT<int> rect =
        view ? view->UI_GetLocalRect(false) : moxui::ui::RectT<int>();
    width = static_cast<unsigned>(rect.width);
    height = static_cast<unsigned>(rect.height);
}

void OstrelWindow::setSize(unsigned width, unsigned height) {
    // Silences the move callback only, so the resize callback still runs and brings the size
    // properties up to date.
    SuppressScope suppress(mSuppressMoveNotify);
    const moxui::ui::RectT<int> frame = mContainer->UI_GetGlobalStructureRect();
    moxui::ui::ScaleMatrixT<float> matrix;
    if (auto* scaled = dynamic_cast<moxui::ui::OS_ScaledView*>(rootView()))
        matrix = scaled->UI_GetScaleMatrix();
    // Both corners go through the view's scale and offset, in floating point, so that rounding
    // happens once at the end.
    const double x0 = frame.x * matrix.m2 + matrix.m0, y0 = frame.y * matrix.m3 + matrix.m1;
    const double x1 = (frame.x + static_cast<double>(width)) * matrix.m2 + matrix.m0;
    const double y1 = (frame.y + static_cast<double>(height)) * matrix.m3 + matrix.m1;
    // Rounds outward so that no scaled content is cut off, and min and max keep the size positive
    // under a negative scale. Frame x 101 and width 33 at scale 1.5 without offset give 151.5 and
    // 201, hence x 151 and width 50.
    int x = static_cast<int>(std::floor(std::min(x0, x1)));
    int y = static_cast<int>(std::floor(std::min(y0, y1)));
    int scaledWidth = static_cast<int>(std::ceil(std::max(x0, x1))) - x;
    int scaledHeight = static_cast<int>(std::ceil(std::max(y0, y1))) - y;
    if (mContentView)
        mContentView->UI_SetLocalRectF(
            {0, 0, static_cast<float>(scaledWidth), static_cast<float>(scaledHeight)});
    if (moxui::ui::UI_Node* view = rootView())
        view->UI_SetLocalRect({0, 0, scaledWidth, scaledHeight});
    // The views above get the client size; only from here on do the width and height include the
    // frame. This call leaves x and y alone.
    clientToFrameSize(x, y, scaledWidth, scaledHeight);
    mContainer->UI_SetGlobalStructureRect({x, y, scaledWidth, scaledHeight});
}

// ---- Move, resize and activation from the host ----

void OstrelWindow::onWindowMove(bool moving) {
    if (mSuppressMoveNotify) return;
    ElementBase& element = getWindowElement();
    LiveObjectRef keep(&element); // the handlers may drop the script's last reference
    int left = 0, top = 0;
    frameInsets(left, top);
    const moxui::ui::RectT<int> frame = mContainer->UI_GetGlobalStructureRect();
    // The properties are updated before the notification, so a handler reads the new location.
    // They are also updated while the window is hidden, when no event is sent.
    uiElementUpdateProperty(kWzProperty_Location,
                            geometryValue(new Point(frame.x + left, frame.y + top)));
    if (element.isViewUpToDate(kWzProperty_FrameLocation))
        uiElementUpdateProperty(kWzProperty_FrameLocation,
                                geometryValue(new Point(frame.x, frame.y)));
    if (mContainer->UI_IsShown()) element.notify(moving ? "onMoving" : "onMove");
}

void OstrelWindow::onWindowResize(bool sizing) {
    if (mSuppressResizeNotify) return;
    ElementBase& element = getWindowElement();
    // The element owns this widget, so if a handler let the element go, this object would go with
    // it in the middle of the method.
    LiveObjectRef keep(&element);
    int extraWidth = 0, extraHeight = 0;
    frameExtra(extraWidth, extraHeight);
    const moxui::ui::RectT<int> local = mContainer->UI_GetLocalRect(false);
    // The content view and root view follow the container before the script hears of the new size,
    // so a handler finds the views already fitted.
    if (mContentView) mContentView->UI_SetLocalRectF(mContainer->UI_GetLocalRectF(false));
    if (moxui::ui::UI_Node* view = rootView()) view->UI_SetLocalRect(local);
    uiElementUpdateProperty(kWzProperty_Size,
                            geometryValue(new Dimension(local.width, local.height)));
    // The frame size is the client size plus the extra: 400 by 300 with an extra of 16 and 39
    // gives 416 by 339.
    if (element.isViewUpToDate(kWzProperty_FrameSize))
        uiElementUpdateProperty(
            kWzProperty_FrameSize,
            geometryValue(new Dimension(local.width + extraWidth, local.height + extraHeight)));
    element.refreshPropertyFromView(kWzProperty_Maximized);
    element.refreshPropertyFromView(kWzProperty_Minimized);
    QvCore::Rect bounds;
    getBounds(bounds);
    // The stored bounds are replaced before the event goes out, so handlers do not work with the
    // old ones.
    replaceCompleteBounds(bounds);
    if (mContainer->UI_IsShown()) element.notify(sizing ? "onResizing" : "onResize");
}

void OstrelWindow::onWindowActivation(bool active) {
    // Holds the element through activeChanged, as the move and resize callbacks do around their
    // notifications.
    LiveObjectRef keep(&getWindowElement());
    getWindowElement().activeChanged(active);
}

bool OstrelWindow::getActive() {
    const HWND handle = mContainer->GetPlatformWindow(false);
    // GetActiveWindow answers for the calling thread only, so the foreground test is needed to
    // rule out a window behind another program. The handle test comes first because a missing
    // handle would equal a null answer from both calls.
    return handle && GetActiveWindow() == handle && GetForegroundWindow() == handle;
}

void OstrelWindow::setActive(bool active) {
    // Records the request only; getActive asks Windows and does not read this flag.
    mIsActive = active;
    if (active)
        mContainer->UI_Activate();
    else
        mContainer->UI_UpdateKeyboardFocusStateDueToLoss();
}

// ---- States ----

// The host's window offers no maximizing: a window is never maximized and stays as it is.
bool OstrelWindow::getMaximized() const {
    return false;
}

void OstrelWindow::setMaximized(bool) {}

bool OstrelWindow::getMinimized() const {
    return mContainer->UI_IsMinimized();
}

void OstrelWindow::setMinimized(bool minimized) {
    mContainer->UI_Minimize(minimized);
}

void OstrelWindow::setOpacity(double opacity) {
    // Values outside 0 to 1 are ignored, and without a platform window nothing is recorded either,
    // so getOpacity keeps its former answer.
    if (opacity < 0.0 || opacity > 1.0) return;
    const HWND handle = mContainer->GetPlatformWindow(false);
    if (!handle) return;
    mOpacity = opacity;
    const LONG exStyle = GetWindowLongW(handle, GWL_EXSTYLE);
    // Full opacity drops the layered style altogether; 0.999 keeps it, although its alpha also
    // rounds to 255.
    if (opacity == 1.0) {
        SetWindowLongW(handle, GWL_EXSTYLE, exStyle & ~static_cast<LONG>(WS_EX_LAYERED));
        return;
    }
    // The layered style must be set before the alpha, since SetLayeredWindowAttributes fails on a
    // window without it. The added 0.5 rounds to the nearest step: opacity 0.5 gives 128.
    SetWindowLongW(handle, GWL_EXSTYLE, exStyle | static_cast<LONG>(WS_EX_LAYERED));
    SetLayeredWindowAttributes(handle, 0, static_cast<BYTE>(opacity * 255 + 0.5), LWA_ALPHA);
}

void OstrelWindow::update() {
    mContainer->UI_UpdateNow(0xFFFFFFFF);
    processModalEvents();
}

// ---- Background and redrawing ----

void OstrelWindow::applyBackgroundColor(Color color, bool enabled) {
    setBackgroundColor(color, enabled);
}

void OstrelWindow::setBackgroundColor(Color color, bool enabled) {
    moxui::ui::UI_Node* view = rootView();
    if (!view) return;
    // A WindowContainer is given the color for the enabled or disabled state. Otherwise the
    // arguments go unused: the content view is only invalidated, and drawContentBackground reads
    // the color from the graphics state when it paints.
    if (auto* window = dynamic_cast<WindowContainer*>(mContainer.get())) {
        window->contentView()->setBackgroundColor(
            {static_cast<float>(color.red), static_cast<float>(color.green),
             static_cast<float>(color.blue), static_cast<float>(color.alpha)},
            enabled);
        view->UI_Invalidate();
    } else if (mContentView) {
        mContentView->UI_Invalidate();
    }
}

// Paints the dialog's background under the host's own drawing of its content view.
bool OstrelWindow::drawContentBackground(moxui::ui::UI_Node* node, inkrig::Inkrig* context) {
    if (!node || node != mContentView.get() || !context || !context->GetDrawingInterface())
        return false;
    // The node's own enabled state picks the brush. Without a brush nothing is filled.
    QvCore::LiveObject* brush = getGState().getBackgroundColor(node->UI_IsEnabled());
    if (!brush) return false;
    // Opaque black is the starting value, and it is what a brush that is no UIColorSource paints.
    Color color{0, 0, 0, 1};
    if (auto* source = dynamic_cast<UIColorSource*>(brush)) source->getColor(color);
    const moxui::ui::RectT<float> rect = node->UI_GetLocalRectF(false);
    context->GetDrawingInterface()->FillRect(
        rect, {static_cast<float>(color.red), static_cast<float>(color.green),
               static_cast<float>(color.blue), static_cast<float>(color.alpha)});
    // False even after filling, so that the host goes on to draw its own content on top.
    return false;
}

void OstrelWindow::redraw() {
    if (moxui::ui::UI_Node* view = rootView()) view->UI_Invalidate();
}

} // namespace Trelis
