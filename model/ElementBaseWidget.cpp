// ElementBaseWidget.cpp: the element's widget: creation, attachment, release, and the geometry
// read through it.
#include "model/ElementBase.h"

#include "model/CoordinateScale.h"
#include "model/ErrorCodes.h"
#include "model/Factory.h"
#include "model/FrameworkInfo.h"
#include "model/GeometryValueFactory.h"
#include "model/GraphicsObjectMaker.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/ToolkitModule.h"
#include "model/UIWidget.h"

namespace Trelis {

// ---- Creation ----

void ElementBase::createWidget() {
    if (mWidget) return;
    // Both directions exist as members before the widget asks for them.
    if (!mValues.contains(kLayoutDirectionID)) put(kLayoutDirectionID, QvCore::Variant::null());
    if (!mValues.contains(kTextDirectionID)) put(kTextDirectionID, QvCore::Variant::null());

    // The theme is the window's own creation property; it is not inherited along the parents.
    const ElementBase* window = getWindow(true);
    QvCore::Variant theme;
    (window ? window : this)->getCreationProperty(theme, "theme", kCreatedWithTheme);
    WidgetCreator creator = theme.isString() ? findWidgetCreator(theme.getString()) : nullptr;
    if (!creator) creator = findWidgetCreator(QvCore::String());
    if (!creator) throw RuntimeError(kErrNoPlatformObject);
    if (UIWidget* widget = creator(*this, nullptr)) attachWidget(widget);
}

int ElementBase::createWidgetTree(QvCore::Error* error) {
    return catchAtBoundary(error, [&] {
        createWidget();
        for (int i = 0; i < mChildren.length(); ++i)
            if (const int code = mChildren[i]->createWidgetTree(error)) return code;
        return pushPropertiesToView(false);
    });
}

// ---- Attachment ----

bool ElementBase::hasWidget() const {
    return mWidget && mWidget->isValid();
}

UIWidget* ElementBase::getWidget() const {
    return hasWidget() ? mWidget : nullptr;
}

void ElementBase::attachWidget(UIWidget* widget) {
    mWidget = widget;
    // Detaching (null) keeps the graphics object: it answers -33 until a widget comes back.
    if (!widget || !(mAttributes & kAttrHasGraphics)) return;
    if (QvCore::LiveObject* graphics = newGraphicsObject(*this)) {
        QvCore::Variant value;
        value.adoptLiveObject(graphics);
        setPropertyValue(kWzProperty_Graphics, value, false, nullptr);
    }
}

void ElementBase::releaseWidget() {
    if (!mWidget) return;
    // Scripts may still hold the element: its widget only stops answering.
    if (getRefCount() > 0)
        mWidget->invalidate();
    else
        destroyWidget();
}

void ElementBase::destroyWidget() {
    UIWidget* widget = mWidget;
    mWidget = nullptr;
    delete widget;
}

// ---- Geometry ----

void ElementBase::getBoundsRect(QvCore::Rect& bounds) {
    const GeometryValueFactory& geometry = getGeometryValueFactory();
    QvCore::Variant value;
    get(kWzProperty_Bounds, value);
    if (value.isDefined()) {
        double quad[4] = {};
        geometry.getQuad(value, quad);
        bounds = {quad[0], quad[1], quad[2], quad[3]};
        return;
    }
    get(kWzProperty_PreferredSize, value);
    int width = 0, height = 0;
    geometry.getPair(value, width, height);
    bounds = {0, 0, static_cast<double>(width), static_cast<double>(height)};
}

void ElementBase::getWidgetFrameBounds(QvCore::Rect& bounds) const {
    UIWidget* widget = getWidget();
    if (!widget) throw RuntimeError(kErrNotProvided);
    widget->getWindowBounds(bounds);
}

void ElementBase::getPreferredSize(unsigned& width, unsigned& height) {
    if (UIWidget* widget = getWidget()) {
        widget->getPreferredSize(width, height);
    } else {
        int defaultWidth = 0, defaultHeight = 0;
        if (Factory* factory = Factory::getInstance())
            if (FrameworkInfo* info = factory->getFrameworkInfo())
                info->getDefaultSize(*this, defaultWidth, defaultHeight);
        width = defaultWidth > 0 ? static_cast<unsigned>(defaultWidth) : 0;
        height = defaultHeight > 0 ? static_cast<unsigned>(defaultHeight) : 0;
    }
    CoordinateScale::divideByScale(width, height);
}

void ElementBase::getFrameSize(unsigned width, unsigned height, unsigned& frameWidth,
                               unsigned& frameHeight) const {
    frameWidth = width;
    frameHeight = height;
}

void ElementBase::getWidgetBounds(QvCore::Rect& bounds) const {
    bounds = QvCore::Rect();
    if (UIWidget* widget = getWidget()) {
        widget->getOutset(bounds);
        CoordinateScale::multiplyByScale(bounds);
    }
}

} // namespace Trelis
