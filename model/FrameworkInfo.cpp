// FrameworkInfo.cpp: the base platform description's answers and the layout defaults.
#include "model/FrameworkInfo.h"

#include "model/ElementBase.h"
#include "model/PropertyIds.h"
#include "qvcore/LiveArray.h"
#include "qvcore/Variant.h"

#include <algorithm>
#include <iterator>

namespace Trelis {

namespace {

struct DefaultSize {
    const char* className;
    int width;
    int height;
};

const DefaultSize kDefaultSizes[] = {
    {"Window", 50, 30},       {"Panel", 1, 1},        {"Group", 1, 1},
    {"StaticText", 80, 20},   {"EditText", 80, 20},   {"Button", 100, 20},
    {"Image", 40, 40},        {"IconButton", 40, 40}, {"RadioButton", 80, 20},
    {"Checkbox", 80, 20},     {"Scrollbar", 120, 16}, {"Slider", 120, 16},
    {"Progressbar", 120, 16}, {"ListItem", 80, 20},   {"DropDownList", 80, 20},
    {"ListBox", 80, 80},
};
const DefaultSize kOtherClassSize = {nullptr, 80, 40};

// The most rows a list box's default height makes room for.
constexpr int kListBoxDefaultRows = 4;
constexpr int kListRowHeight = 20;

QvCore::String readStringProperty(QvCore::LiveObject& object, PropertyID id) {
    QvCore::Variant value;
    object.get(id, value, nullptr);
    return value.getString();
}

bool isClass(const ElementBase& element, const char* className) {
    return element.getClassName() == className;
}

// The rows a list box shows by default: its item count up to the most, one for an empty or
// unreadable collection, the most without items.
int listBoxDefaultRows(ElementBase& listBox) {
    QvCore::Variant items;
    listBox.get(kWzProperty_Items, items, nullptr);
    if (items.isUndefined()) return kListBoxDefaultRows;
    QvCore::LiveObject* object = items.getLiveObject();
    const auto* collection =
        object
            ? static_cast<const QvCore::LiveArray*>(object->getAs(QvCore::LiveArray::kCollectionID))
            : nullptr;
    const std::uint32_t count = collection ? collection->getLength() : 0;
    return count > 0 ? static_cast<int>(std::min<std::uint32_t>(count, kListBoxDefaultRows)) : 1;
}

// The window type of the element's window, empty without a window.
QvCore::String windowType(ElementBase& element) {
    QvCore::Variant window;
    element.get(kWzProperty_Window, window, nullptr);
    QvCore::LiveObject* object = window.getLiveObject();
    return object ? readStringProperty(*object, kWzProperty_Type) : QvCore::String();
}

} // namespace

void FrameworkInfo::getScreenBounds(QvCore::Rect&) const {}

void FrameworkInfo::getScreenSize(int& width, int& height) const {
    QvCore::Rect bounds;
    getScreenBounds(bounds);
    width = static_cast<int>(bounds.right - bounds.left);
    height = static_cast<int>(bounds.bottom - bounds.top);
}

// ---- Layout defaults ----

void FrameworkInfo::getDefaultSize(ElementBase& element, int& width, int& height) const {
    if (!isClass(element, "ListBox")) {
        getDefaultSizeForClass(element.getClassName(), width, height);
        return;
    }
    width = 80;
    height = kListRowHeight * listBoxDefaultRows(element);
}

void FrameworkInfo::getDefaultSizeForClass(const QvCore::String& className, int& width,
                                           int& height) const {
    const auto found =
        std::find_if(std::begin(kDefaultSizes), std::end(kDefaultSizes),
                     [&](const DefaultSize& row) { return className == row.className; });
    const DefaultSize& size = found != std::end(kDefaultSizes) ? *found : kOtherClassSize;
    width = size.width;
    height = size.height;
}

void FrameworkInfo::getDefaultMargins(ElementBase& element, int& left, int& top, int& right,
                                      int& bottom) const {
    int horizontal = 0;
    int vertical = 0;
    if (isClass(element, "Window")) {
        horizontal = vertical = 15;
    } else if (isClass(element, "Panel")) {
        const QvCore::String type = readStringProperty(element, kWzProperty_Type);
        if (type == "tabbedpanel")
            horizontal = vertical = 0;
        else if (type == "tab")
            horizontal = vertical = 5;
        else
            horizontal = 15, vertical = 10;
    }
    left = right = horizontal;
    top = bottom = vertical;
}

void FrameworkInfo::getDefaultSpacing(ElementBase& element, int& horizontal, int& vertical) const {
    int spacing = 0;
    if (isClass(element, "Window"))
        spacing = 15;
    else if (isClass(element, "Panel"))
        spacing = readStringProperty(element, kWzProperty_Type) == "tab" ? 5 : 10;
    else if (isClass(element, "Group"))
        spacing = 10;
    horizontal = vertical = spacing;
}

void FrameworkInfo::getDefaultTitleSpacing(ElementBase& element, int& horizontal,
                                           int& vertical) const {
    // "palette" types (also "floatingpalette"...) have tighter titles.
    const QvCore::String type = windowType(element);
    horizontal = vertical = type.endsWith("palette") ? 5 : 10;
}

void FrameworkInfo::getDefaultAlignment(ElementBase&, QvCore::String& alignment) const {
    alignment = "center";
}

void FrameworkInfo::getDefaultOrientation(ElementBase& element, QvCore::String& orientation) const {
    if (isClass(element, "Window") || isClass(element, "Panel"))
        orientation = "column";
    else if (isClass(element, "Group"))
        orientation = "row";
    else
        orientation = "";
}

} // namespace Trelis
