// ListNodeProperties.cpp: adding items by type word or resource specification, finding them by
// text, and removing them one by one or all at once.
#include "model/ListNodeProperties.h"

#include "model/ArgumentHelpers.h"
#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/TextHelpers.h"
#include "model/UIWidget.h"
#include "model/UIWidgetListInterface.h"
#include "qvcore/Array.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

const QvCore::LivePropertyInfo ListNodeProperties::kRows[] = {
    {"add", kWzProperty_Add, kFlagsMethod, "ListItem,type:string,text:string"},
    {"find", kWzProperty_Find, kFlagsMethod, "ListItem,text:string"},
    {"items", kWzProperty_Items, kFlagsReadOnly, "object;;;;true"},
    {"remove", kWzProperty_Remove, kFlagsMethod, "undefined,index:number"},
    {"removeAll", kWzProperty_RemoveAll, kFlagsMethod, "undefined"},
    {}, // end of table
};

int ListNodeProperties::get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
                            QvCore::Error* error) {
    if (id != kWzProperty_Items) return notMine(id, error);
    return withElement(object, id, error, [&](ElementBase& element) {
        return element.get(kWzProperty_Children, value, error);
    });
}

int ListNodeProperties::call(QvCore::LiveObject& object, std::uint32_t id,
                             const QvCore::Array& args, QvCore::Variant& result,
                             QvCore::Error* error) {
    result.clear();
    ElementBase* element = asElement(object);
    if (!element) return setError(kErrNoPlatformObject, id, error);
    const int code = catchAtBoundary(error, [&] {
        switch (id) {
        case kWzProperty_Add: add(*element, args, result); return 0;
        case kWzProperty_Find: find(*element, args, result); return 0;
        case kWzProperty_Remove: remove(*element, args); return 0;
        case kWzProperty_RemoveAll: removeAll(*element); return 0;
        default: return static_cast<int>(QvCore::kErrNotAFunction);
        }
    });
    if (code != 0) result.clear(); // a failed add hands out no item
    return setError(code, id, error);
}

bool ListNodeProperties::canAddItemType(ElementBase& element, const QvCore::String& type) {
    return element.canAddChildType(type);
}

// ---- add ----

void ListNodeProperties::add(ElementBase& list, const QvCore::Array& args,
                             QvCore::Variant& result) {
    if (!(list.getAttributes() & kAttrHoldsItems))
        throw RuntimeError(QvCore::kErrGeneral,
                           QvCore::String(": Can only add() to a list element"));
    if (args.length() == 0) throw RuntimeError(kErrListItemTypeRequired);
    const QvCore::String text = args[0].toString();
    QvCore::String type, specification;
    if (!splitFirstWord(text, type, specification) || type.isEmpty()) {
        type = text;
        specification = QvCore::String();
    }
    if (!canAddItemType(list, type)) throw RuntimeError(kErrUnknownType, type);

    int index = -1;
    QvCore::Array creationArgs;
    if (specification.isEmpty()) {
        if (args.length() > 2 && args[2].isDefined()) {
            index = getCheckedInt(args[2]);
            if (index < 0) throw RuntimeError(QvCore::kErrOutOfRange, args[2]);
        }
        for (int i = 1; i < args.length(); ++i)
            creationArgs.append(args[i]);
    }
    ElementBase* item = list.createChild(type, creationArgs);
    if (!item) return;
    // Until it is added, a failure drops the item; a name it published goes with it.
    struct PendingItem {
        ElementBase& list;
        ElementBase* item;
        ~PendingItem() {
            if (!item) return;
            list.addChild(item);
            list.removeChild(item);
        }
    } pending{list, item};

    if (!specification.isEmpty()) item->parseResource(specification, nullptr);
    if (list.hasWidget()) {
        QvCore::Error widgetErrors;
        if (const int code = item->createWidgetTree(&widgetErrors)) throw RuntimeError(code);
    }
    pending.item = nullptr;
    list.addChild(item, index);
    result = QvCore::Variant(static_cast<QvCore::LiveObject*>(item)); // the list took ours
}

// ---- find ----

void ListNodeProperties::find(ElementBase& list, const QvCore::Array& args,
                              QvCore::Variant& result) {
    if (args.length() == 0) throw RuntimeError(QvCore::kErrMissingArgument);
    result = QvCore::Variant::null();
    const QvCore::String wanted = args[0].toString();
    for (ElementBase* item : list.getChildren()) {
        QvCore::Variant text;
        if (const int code = item->get(kWzProperty_Text, text)) throw RuntimeError(code);
        if (text.isDefined() && text.toString() == wanted) {
            result = QvCore::Variant(static_cast<QvCore::LiveObject*>(item));
            return;
        }
    }
}

// ---- remove ----

ElementBase* ListNodeProperties::findItemToRemove(ElementBase& list, const QvCore::Variant& what) {
    const auto& items = list.getChildren();
    if (what.isNumber()) return items[getCheckedIntInRange(what, 0, items.length() - 1)];
    QvCore::Variant found = what;
    if (!what.isLiveObject()) {
        QvCore::Array args;
        args.append(what);
        find(list, args, found);
        if (!found.isLiveObject()) return nullptr;
    }
    ElementBase* item = asElement(*found.getLiveObject());
    if (!item || items.indexOf(item) < 0) throw RuntimeError(QvCore::kErrBadArgument, what);
    return item;
}

void ListNodeProperties::remove(ElementBase& list, const QvCore::Array& args) {
    if (args.length() == 0) throw RuntimeError(QvCore::kErrMissingArgument);
    ElementBase* item = findItemToRemove(list, args[0]);
    if (!item) return;
    item->put(kWzProperty_Selected, QvCore::Variant(false));
    if (item->hasChildren()) {
        QvCore::Variant ignored;
        if (const int code = item->call(kWzProperty_RemoveAll, QvCore::Array(), ignored))
            throw RuntimeError(code);
    }
    UIWidget* listWidget = list.getWidget();
    UIWidget* itemWidget = item->getWidget();
    if (listWidget && itemWidget)
        if (auto* widgets = static_cast<UIWidgetListInterface*>(
                listWidget->getInterface(UIWidget::kListInterface)))
            widgets->removeItem(*itemWidget, true);
    list.removeChild(item);
}

void ListNodeProperties::removeAll(ElementBase& list) {
    for (int i = list.getChildren().length() - 1; i >= 0; --i) {
        QvCore::Array args;
        args.append(QvCore::Variant(i));
        remove(list, args);
    }
}

} // namespace Trelis
