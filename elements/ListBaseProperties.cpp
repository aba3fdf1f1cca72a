// ListBaseProperties.cpp: the row size with its default and write-back, and the selection: its
// targets, the items kept in step, the pushes to and reads from the list widget.
#include "elements/ListBaseProperties.h"

#include "elements/ListItemElement.h"
#include "elements/ListKindNames.h"
#include "layout/Dimension.h"
#include "model/ArgumentHelpers.h"
#include "model/CoordinateScale.h"
#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/Factory.h"
#include "model/FrameworkInfo.h"
#include "model/LiveObjectRef.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/UIWidget.h"
#include "model/UIWidgetListInterface.h"

#include <algorithm>
#include <cmath>

namespace Trelis {

namespace {

UIWidgetListInterface* listInterfaceOf(const ElementBase& element) {
    UIWidget* widget = element.getWidget();
    return widget
               ? static_cast<UIWidgetListInterface*>(widget->getInterface(UIWidget::kListInterface))
               : nullptr;
}

bool isSelected(const QvCore::Variant& selection, const QvCore::Variant& item) {
    if (const QvCore::Array* items = selection.getArray())
        return std::find(items->begin(), items->end(), item) != items->end();
    return selection == item;
}

// Each item below the list reads as selected exactly when the selection holds it, so that a
// later write of its `selected` is seen as the change it is.
void keepItemsInStep(ElementBase& list, const QvCore::Variant& selection) {
    for (ElementBase* item : list.getChildren()) {
        const QvCore::Variant itemValue(static_cast<QvCore::LiveObject*>(item));
        item->setPropertyValue(kWzProperty_Selected,
                               QvCore::Variant(isSelected(selection, itemValue)), false, nullptr);
        keepItemsInStep(*item, selection);
    }
}

} // namespace

const QvCore::LivePropertyInfo ListBaseProperties::kRows[] = {
    {"itemSize", kWzProperty_ItemSize, kFlagsReadWrite, "Dimension"},
    {"selection", kWzProperty_Selection, kFlagsReadWrite, "ListItem"},
    {}, // end of table
};

void ListBaseProperties::initialize(ElementBase&) {
    setDefaultValue(kWzProperty_Selection, QvCore::Variant::null());
}

// ---- Members ----

int ListBaseProperties::get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
                            QvCore::Error* error) {
    if (id != kWzProperty_ItemSize && id != kWzProperty_Selection) return notMine(id, error);
    return withElement(object, id, error, [&](ElementBase& element) {
        if (const int code = UIElementProperties::get(object, id, value, error)) return code;
        if (id == kWzProperty_Selection) return 0;
        if (value.isUndefined()) computeDefaultItemSize(element, value);
        // Changing the width or height of the value read writes the whole size back.
        if (QvCore::LiveObject* size = value.getLiveObject()) size->setAutostore(element, id);
        return 0;
    });
}

int ListBaseProperties::put(QvCore::LiveObject& object, std::uint32_t id,
                            const QvCore::Variant& value, QvCore::Error* error) {
    return withElement(object, id, error, [&](ElementBase& element) {
        switch (id) {
        case kWzProperty_ItemSize: putItemSize(object, element, value, error); return 0;
        case kWzProperty_Selection: return putSelection(object, element, value, error);
        default: return notMine(id, error);
        }
    });
}

void ListBaseProperties::putItemSize(QvCore::LiveObject& object, ElementBase& element,
                                     const QvCore::Variant& value, QvCore::Error* error) {
    QvCore::Variant current;
    element.getPropertyValue(kWzProperty_ItemSize, current);
    QvCore::LiveObject* held = current.getLiveObject();
    const auto* heldSize =
        held ? static_cast<Dimension*>(held->getAs(Dimension::kInterfaceID)) : nullptr;
    QvCore::Variant size;
    if (heldSize && value.getLiveObject() == held) {
        // A script changed a side of the size it read: a new generation of it.
        auto* copy = new Dimension(static_cast<const GeometryValue&>(*heldSize));
        copy->setObjectID(held->getObjectID() + 1);
        size.adoptLiveObject(copy);
    } else {
        size.adoptLiveObject(new Dimension(value));
    }
    UIElementProperties::put(object, kWzProperty_ItemSize, size, error);
}

int ListBaseProperties::putSelection(QvCore::LiveObject& object, ElementBase& element,
                                     const QvCore::Variant& value, QvCore::Error* error) {
    QvCore::Variant selection = QvCore::Variant::null();
    if (std::unique_ptr<QvCore::Array> targets = variantToArray(value)) {
        QvCore::Array items;
        for (const QvCore::Variant& target : *targets) {
            QvCore::Variant item;
            resolveSelectionTarget(item, element, target);
            if (item.isDefined()) items.append(item);
        }
        selection = QvCore::Variant(std::move(items));
    } else if (!value.isNull()) {
        resolveSelectionTarget(selection, element, value);
        if (selection.isUndefined()) {
            // Nothing selectable named: nothing changes, not even for an item that asked.
            UIElementProperties::get(object, kWzProperty_Selection, selection, error);
            keepItemsInStep(element, selection);
            return 0;
        }
    }
    // Before the push, whose "onChange" may read the items.
    keepItemsInStep(element, selection);
    return UIElementProperties::put(object, kWzProperty_Selection, selection, error);
}

// ---- Selection targets ----

void ListBaseProperties::resolveSelectionTarget(QvCore::Variant& value, ElementBase& element,
                                                const QvCore::Variant& target) {
    if (target.isLiveObject()) return resolveItemTarget(value, element, target);
    // A number, or a text that reads as one; any other value names no index.
    const double number = target.toNumber();
    if (std::isnan(number))
        throw RuntimeError(kErrBadSelectionTarget, QvCore::Variant(target.toString()));
    value.clear();
    const auto& items = element.getChildren();
    const double index = std::trunc(number);
    if (index < 0 || index >= items.length()) return;
    ElementBase* item = items[static_cast<int>(index)];
    resolveItemTarget(value, element, QvCore::Variant(static_cast<QvCore::LiveObject*>(item)));
}

void ListBaseProperties::resolveItemTarget(QvCore::Variant& value, ElementBase& element,
                                           const QvCore::Variant& target) {
    QvCore::LiveObject* object = target.getLiveObject();
    auto* item =
        object ? static_cast<ListItemElement*>(object->getAs(ListItemElement::kKindID)) : nullptr;
    if (!item || !element.containsElement(item))
        throw RuntimeError(kErrBadSelectionTarget, QvCore::Variant(target.toString()));
    QvCore::Variant enabled;
    item->get(kWzProperty_Enabled, enabled);
    value = enabled.toBoolean() ? target : QvCore::Variant();
}

void ListBaseProperties::selectionOf(const QvCore::TISimpleArray<QvCore::LiveObject>& items,
                                     bool severalAllowed, QvCore::Variant& value) {
    if (items.isEmpty()) {
        value = QvCore::Variant::null();
    } else if (items.length() == 1 && !severalAllowed) {
        value = QvCore::Variant(items[0]);
    } else {
        QvCore::Array entries;
        for (QvCore::LiveObject* item : items)
            entries.append(QvCore::Variant(item));
        value = QvCore::Variant(std::move(entries));
    }
}

// ---- Item size ----

void ListBaseProperties::computeDefaultItemSize(ElementBase& element, QvCore::Variant& value) {
    unsigned width = 0, height = 0;
    if (element.hasChildren() && element.hasWidget()) {
        const auto& items = element.getChildren();
        for (int i = items.length() - 1; i >= 0; --i) {
            unsigned itemWidth = 0, itemHeight = 0;
            items[i]->getPreferredSize(itemWidth, itemHeight);
            width = std::max(width, itemWidth);
            height = std::max(height, itemHeight);
        }
    } else if (Factory* factory = Factory::getInstance()) {
        int defaultWidth = 0, defaultHeight = 0;
        if (const FrameworkInfo* info = factory->getFrameworkInfo())
            info->getListItemDefaultSize(defaultWidth, defaultHeight);
        width = static_cast<unsigned>(std::max(defaultWidth, 0));
        height = static_cast<unsigned>(std::max(defaultHeight, 0));
    }
    CoordinateScale::divideByScale(width, height);
    value.adoptLiveObject(new Dimension(static_cast<int>(width), static_cast<int>(height)));
}

// ---- View ----

void ListBaseProperties::getViewProperty(ElementBase& element, std::uint32_t id,
                                         QvCore::Variant& value) {
    UIWidgetListInterface* list = listInterfaceOf(element);
    if (!list) return;
    if (id == kWzProperty_ItemSize) {
        unsigned width = 0, height = 0;
        list->getItemSize(width, height);
        CoordinateScale::divideByScale(width, height);
        value.adoptLiveObject(new Dimension(static_cast<int>(width), static_cast<int>(height)));
    } else if (id == kWzProperty_Selection) {
        for (ElementBase* item : element.getChildren())
            if (item->hasWidget()) item->refreshPropertyFromView(kWzProperty_Selected);
        QvCore::TISimpleArray<QvCore::LiveObject> items;
        const bool severalAllowed = list->getSelectedItems(items);
        selectionOf(items, severalAllowed, value);
    }
}

bool ListBaseProperties::setViewProperty(ElementBase& element, std::uint32_t id,
                                         const QvCore::Variant& value) {
    UIWidgetListInterface* list = listInterfaceOf(element);
    if (!list) return false; // kept, and pushed when the widget exists
    if (id == kWzProperty_ItemSize) {
        int width = 0, height = 0;
        getGeometryPair(value, width, height);
        unsigned rowWidth = static_cast<unsigned>(std::max(width, 0));
        unsigned rowHeight = static_cast<unsigned>(std::max(height, 0));
        CoordinateScale::multiplyByScale(rowWidth, rowHeight);
        list->setItemSize(rowWidth, rowHeight);
    } else if (id == kWzProperty_Selection) {
        QvCore::TISimpleArray<QvCore::LiveObject> items;
        if (QvCore::LiveObject* item = value.getLiveObject()) items.append(item);
        if (const QvCore::Array* entries = value.getArray())
            for (const QvCore::Variant& entry : *entries)
                if (QvCore::LiveObject* item = entry.getLiveObject(); item && item->isValid())
                    items.append(item);
        LiveObjectRef keep(&element); // "onChange" runs the script's handler
        if (list->setSelectedItems(items))
            element.getWidget()->doNotify(QvCore::String(kWzListEventOnChange));
        else
            element.refreshPropertyFromView(kWzProperty_Selection);
    }
    return true;
}

} // namespace Trelis
