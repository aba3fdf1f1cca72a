// ListItemProperties.cpp: the item's place in its list, its sub-items, its text forms, and its
// check mark, open state and selection with the widget.
#include "elements/ListItemProperties.h"

#include "elements/ListItemElement.h"
#include "model/ElementBase.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/UIWidget.h"
#include "model/UIWidgetListInterface.h"
#include "model/UIWidgetListItemInterface.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

// Answers a list item's members from three places: its parent for the index, its widget for the
// check mark and open state, and the enclosing list for the selection. Assignments pass through
// put, which stops those a separator ignores, and setViewProperty hands values either to the
// widget or to setItemSelected. That method rewrites the list's selection property instead of
// keeping a flag on the item. Each call is given the item it works on, and nothing about an item
// is kept here between calls.
UIWidgetListItemInterface* itemInterfaceOf(ElementBase& item) {
    UIWidget* widget = item.getWidget();
    return widget ? static_cast<UIWidgetListItemInterface*>(
                        widget->getInterface(UIWidget::kListItemInterface))
                  : nullptr;
}

// The cast is right only because the id asked for and the type cast to belong together. Callers
// take null to mean that the object is not a list item.
ListItemElement* asListItem(QvCore::LiveObject& object) {
    return static_cast<ListItemElement*>(object.getAs(ListItemElement::kKindID));
}

} // namespace

// The two method rows are exactly the ids that call accepts, so a new method needs both a row and
// a branch there. The false in the row of expanded repeats the default set in initialize.
const QvCore::LivePropertyInfo ListItemProperties::kRows[] = {
    {"checked", kWzProperty_Checked, kFlagsReadWrite, "boolean"},
    {"expanded", kWzProperty_Expanded, kFlagsReadWrite, "boolean;;;false"},
    {"index", kWzProperty_Index, kFlagsReadOnly, "number"},
    {"selected", kWzProperty_Selected, kFlagsReadWrite, "boolean"},
    {"toString", kWzProperty_ToString, kFlagsMethod, "string"},
    {"valueOf", kWzProperty_ValueOf, kFlagsMethod, "number"},
    {"subItems", kWzProperty_SubItems, kFlagsReadOnly, "Array"},
    {}, // end of table
};

void ListItemProperties::initialize(ElementBase&) {
    setDefaultValue(kWzProperty_Expanded, QvCore::Variant(false));
    setDefaultValue(kWzProperty_Selected, QvCore::Variant(false));
}

// ---- Members ----

int ListItemProperties::get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
                            QvCore::Error* error) {
    switch (id) {
    case kWzProperty_Index:
        // The index is worked out on each read, so it follows insertions and removals. It counts
        // within the direct parent: the third child of a node has index 2, wherever the node
        // stands in the tree. Without a parent the value stays cleared instead of becoming -1.
        return withElement(object, id, error, [&](ElementBase& item) {
            value.clear();
            const ElementBase* list = item.getParent();
            const int index = list ? list->getChildren().indexOf(&item) : -1;
            if (index >= 0) value = QvCore::Variant(index);
            return 0;
        });
    case kWzProperty_SubItems:
        return withElement(object, id, error, [&](ElementBase& item) {
            const ListItemElement* listItem = asListItem(item);
            // An object that is not a list item gets an empty array, not an error.
            value = QvCore::Variant(listItem ? listItem->getSubItems() : QvCore::Array());
            return 0;
        });
    default: return UIElementProperties::get(object, id, value, error);
    }
}

int ListItemProperties::put(QvCore::LiveObject& object, std::uint32_t id,
                            const QvCore::Variant& value, QvCore::Error* error) {
    // The assignment is dropped but reported as a success, so a script that selects every item in
    // a loop does not fail at a separator. The test must come before the base class's put, which
    // would otherwise receive the value.
    if (id == kWzProperty_Selected)
        if (const ListItemElement* item = asListItem(object); item && item->isSeparator()) return 0;
    return UIElementProperties::put(object, id, value, error);
}

int ListItemProperties::call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array&,
                             QvCore::Variant& result, QvCore::Error* error) {
    result.clear();
    if (id != kWzProperty_ToString && id != kWzProperty_ValueOf)
        return setError(QvCore::kErrNotAFunction, id, error);
    return withElement(object, id, error, [&](ElementBase& item) {
        // valueOf gives the index, toString the text.
        if (id == kWzProperty_ValueOf) return item.get(kWzProperty_Index, result, error);
        // A failed read returns its code before the conversion. On success the text is turned into
        // a string, so toString gives a string even if the member holds another type.
        if (const int code = item.get(kWzProperty_Text, result, error)) return code;
        result = QvCore::Variant(result.toString());
        return 0;
    });
}

// ---- View ----

void ListItemProperties::getViewProperty(ElementBase& item, std::uint32_t id,
                                         QvCore::Variant& value) {
    const UIWidgetListItemInterface* widget = itemInterfaceOf(item);
    // Without a widget the value is left just as the caller passed it in.
    if (!widget) return;
    switch (id) {
    case kWzProperty_Checked: value = QvCore::Variant(widget->getChecked()); return;
    case kWzProperty_Expanded: value = QvCore::Variant(widget->getExpanded()); return;
    case kWzProperty_Selected: value = QvCore::Variant(widget->getSelected()); return;
    default: return;
    }
}

bool ListItemProperties::setViewProperty(ElementBase& item, std::uint32_t id,
                                         const QvCore::Variant& value) {
    // The selection is the list's: it is kept there even before any widget exists.
    if (id == kWzProperty_Selected) {
        setItemSelected(item, value.toBoolean());
        return true;
    }
    // From here on the state belongs to the widget, so false tells the caller that there was none
    // to take the value.
    UIWidgetListItemInterface* widget = itemInterfaceOf(item);
    if (!widget) return false;
    if (id == kWzProperty_Checked) widget->setChecked(value.toBoolean());
    if (id == kWzProperty_Expanded) widget->setExpanded(value.toBoolean());
    return true;
}

// ---- Selection ----

ElementBase* ListItemProperties::getSelectingList(ElementBase& item) {
    ElementBase* list = item.getParent();
    // The null test comes first because asListItem needs an object, and the walk can run off the
    // top of a branch that is in no list.
    while (list && asListItem(*list))
        list = list->getParent();
    return list;
}

void ListItemProperties::setItemSelected(ElementBase& item, bool selected) {
    // Repeated from put, because this method can also be reached without passing through it.
    if (const ListItemElement* listItem = asListItem(item); listItem && listItem->isSeparator())
        return;
    ElementBase* list = getSelectingList(item);
    if (!list) return;
    const QvCore::Variant itemValue(static_cast<QvCore::LiveObject*>(&item));
    if (selected) {
        // The item is put as a single value, not added to an array, which is why the code below
        // must handle both forms.
        list->put(kWzProperty_Selection, itemValue);
        return;
    }
    QvCore::Variant selection;
    list->get(kWzProperty_Selection, selection);
    // Null is what remains when the item was the single selected value. With an array, deselecting
    // B from [A, B, C] leaves [A, C], and deselecting A from [A] leaves an empty array, not null.
    QvCore::Variant rest = QvCore::Variant::null();
    if (const QvCore::Array* items = selection.getArray()) {
        QvCore::Array others;
        for (const QvCore::Variant& entry : *items)
            if (entry != itemValue) others.append(entry);
        // Equal lengths mean that nothing was left out. Returning here keeps the widget and the
        // list's selection undisturbed.
        if (others.length() == items->length()) return; // the item is not selected
        rest = QvCore::Variant(std::move(others));
    } else if (selection != itemValue) {
        return;
    }
    // The widget's selection is emptied before the remaining items are put. In the other order the
    // clearing would come last and could wipe what the put had just shown.
    if (UIWidget* widget = list->getWidget())
        if (auto* widgets =
                static_cast<UIWidgetListInterface*>(widget->getInterface(UIWidget::kListInterface)))
            widgets->setSelectedItems(QvCore::TISimpleArray<QvCore::LiveObject>());
    list->put(kWzProperty_Selection, rest);
}

} // namespace Trelis
