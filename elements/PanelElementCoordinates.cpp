// PanelElementCoordinates.cpp: the panel's reading of the old panel-relative child coordinates:
// the compatibility mode, the creation property that fixes it, and the guess from the children.
#include "elements/PanelElement.h"

#include "model/CoordinateScale.h"
#include "model/PropertyIds.h"
#include "model/TrelisBase.h"
#include "model/UIWidget.h"
#include "qvcore/Rect.h"

#include <algorithm>

namespace Trelis {

namespace {

constexpr const char* kPanelCoordinatesFlag = TrelisBase::compatibilityModeWz1PanelCoordinates;

bool isPanelCoordinatesModeOn() {
    TrelisBase* global = TrelisBase::getInstance();
    QvCore::Variant compatibility, mode;
    if (!global || global->get(kWzProperty_WinCompatibility, compatibility) != 0) return false;
    QvCore::LiveObject* modes = compatibility.getLiveObject();
    return modes && modes->get(QvCore::String(kPanelCoordinatesFlag), mode) == 0 &&
           mode.isDefined() && mode.toBoolean();
}

// The element's creation property "wz1PanelCoordinates", undefined when it has none.
QvCore::Variant panelCoordinatesProperty(ElementBase& element) {
    QvCore::Variant properties, value;
    element.get(kWzProperty_CreationProps, properties);
    if (QvCore::LiveObject* object = properties.getLiveObject())
        if (object->get(QvCore::String(kPanelCoordinatesFlag), value) != 0) value.clear();
    return value;
}

} // namespace

bool PanelElement::readPanelCoordinatesMode() {
    if (!isPanelCoordinatesModeOn()) return false;
    QvCore::Variant fixed = panelCoordinatesProperty(*this);
    if (fixed.isUndefined())
        if (ElementBase* window = getWindow(true)) fixed = panelCoordinatesProperty(*window);
    if (fixed.isDefined())
        mPanelCoordinatesMode = fixed.toBoolean() ? kPanelCoordinates : kContainerCoordinates;
    return true;
}

bool PanelElement::usesPanelCoordinates() {
    if (mPanelCoordinatesCompat && isPropertyDefined(kWzProperty_Size) &&
        mPanelCoordinatesMode == kCoordinatesUnknown && guessPanelCoordinates())
        mPanelCoordinatesMode = kPanelCoordinates;
    return mPanelCoordinatesMode == kPanelCoordinates;
}

// Old scripts placed children below the panel's title in panel coordinates: a smallest top of
// 15 or more, and children that end at (or within 5 of) the panel's own height.
bool PanelElement::guessPanelCoordinates() {
    if (!mPanelCoordinatesCompat || mFrameSizeKnown || !hasChildren()) return false;
    double top = 1073741824.0, bottom = -1.0;
    for (ElementBase* child : getChildren()) {
        if (!child->isPropertyDefined(kWzProperty_Bounds)) continue;
        QvCore::Rect bounds;
        child->getBoundsRect(bounds);
        top = std::min(top, static_cast<double>(bounds.top));
        bottom = std::max(bottom, static_cast<double>(bounds.bottom));
    }
    UIWidget* widget = getWidget();
    if (!widget) return false;
    unsigned width = 0, height = 0;
    widget->getPreferredSize(width, height);
    CoordinateScale::divideByScale(width, height);
    if (height == 0) return false;
    const int distance = static_cast<int>(height) - static_cast<int>(bottom);
    if (top < 15.0 || top == distance) return false;
    if (distance <= 0) return true;
    return top >= 20.0 && distance <= 5;
}

} // namespace Trelis
