// ListItemElement.cpp: the list item: construction with the shared item components, kinds by
// type word and by list, the sub-items of extra columns, and the release of widgets.
#include "elements/ListItemElement.h"

#include "elements/ImageProperties.h"
#include "elements/ListBoxElement.h"
#include "elements/ListItemProperties.h"
#include "elements/ListItemSubItem.h"
#include "elements/ListKindNames.h"
#include "model/ListItemComponentProperties.h"
#include "model/ListItemTextProperties.h"
#include "model/ListNodeProperties.h"
#include "model/PropertyIds.h"
#include "model/SharedComponentSet.h"

namespace Trelis {

namespace {

// The node members are attached only while the item is a node.
SharedComponentSet<ListItemComponentProperties, ListItemTextProperties, ImageProperties,
                   ListItemProperties, ListNodeProperties>
    sComponents;

ListItemElement::ListKind listKindUnder(const ElementBase* parent) {
    const QvCore::String parentClass = parent ? parent->getClassName() : QvCore::String();
    if (parentClass == kWzDropDownListClassName) return ListItemElement::kInDropDownList;
    if (parentClass == kWzTreeViewClassName || parentClass == kWzListItemClassName)
        return ListItemElement::kInTree;
    return ListItemElement::kInListBox;
}

} // namespace

int ListItemElement::sInstances = 0;

// ---- Construction ----

ListItemElement::ListItemElement(WidgetCreator creator)
    : ElementBase(kWzListItemClassName, kListItemElement, QvCore::String(), kAttributes, nullptr,
                  nullptr, creator) {
    attachSharedComponents();
    registerClass(kWzListItemClassName, this);
    struct TypeRow {
        const char* type;
        const char* parentClass;
    };
    // clang-format off: one row per line
    static const TypeRow kTypes[] = {
        {kListItemElement, kWzDropDownListClassName},
        {kListItemElement, kWzListBoxClassName},
        {kListItemElement, kWzTreeViewClassName},
        {kListItemElement, kWzListItemClassName},
        {kListSepItemElement, kWzDropDownListClassName},
        {kListNodeItemElement, kWzTreeViewClassName},
        {kListNodeItemElement, kWzListItemClassName},
    };
    // clang-format on
    for (const TypeRow& row : kTypes) {
        const QvCore::String parentClass(row.parentClass);
        registerType(row.type, kWzListItemClassName, nullptr, &parentClass);
    }
}

ListItemElement::ListItemElement(ElementBase* parent, const QvCore::String& type)
    : ElementBase(kWzListItemClassName, QvCore::String(), QvCore::String(), kAttributes, parent),
      mListKind(listKindUnder(parent)) {
    attachSharedComponents();
    // Stored and set, so that the kind follows it; a script may write it again (see setType).
    setPropertyValue(kWzProperty_Type, QvCore::Variant(type), false, nullptr);
    makeSubItems();
}

ListItemElement::~ListItemElement() {
    logTrace("Begin destruction");
    removeComponent(sComponents.get<ListItemComponentProperties>());
    removeComponent(sComponents.get<ListItemTextProperties>());
    removeComponent(sComponents.get<ImageProperties>());
    removeComponent(sComponents.get<ListItemProperties>());
    if (mItemKind == kNode) removeComponent(sComponents.get<ListNodeProperties>());
    --sInstances;
    sComponents.release();
    // Scripts may still hold a sub-item: it must not reach this item any more.
    for (int i = mSubItems.length() - 1; i >= 0; --i) {
        auto* subItem = static_cast<ListItemSubItem*>(mSubItems[i].getLiveObject());
        subItem->detachFromItem();
        subItem->invalidate();
        mSubItems.remove(i);
    }
}

void ListItemElement::attachSharedComponents() {
    ++sInstances;
    if (sComponents.acquire()) sComponents.initializeAll(*this);
    addComponent(sComponents.get<ListItemComponentProperties>());
    addComponent(sComponents.get<ListItemTextProperties>());
    addComponent(sComponents.get<ImageProperties>());
    addComponent(sComponents.get<ListItemProperties>());
}

ElementBase* ListItemElement::newElement(ElementBase* parent, const QvCore::String& type,
                                         const QvCore::Array& arguments) {
    auto* item = new ListItemElement(parent, type);
    try {
        item->readCreationArguments(arguments);
    } catch (...) {
        item->release();
        throw;
    }
    return item;
}

void ListItemElement::readCreationArguments(const QvCore::Array& arguments) {
    putArgument(kWzProperty_Text, 0, arguments, nullptr);
    if (arguments.length() > 1 && arguments[1].isDefined()) {
        // An index past the list's items goes at the end, as the list adds it.
        const std::uint32_t index = arguments[1].getUInteger();
        const ElementBase* list = getParent();
        const auto count = static_cast<std::uint32_t>(list ? list->getChildren().length() : 0);
        mInsertIndex = index < count ? static_cast<int>(index) : -1;
    }
    if (putCreationPropertiesArgument(2, arguments)) applyCreationProperties();
}

void ListItemElement::makeSubItems() {
    const ElementBase* parent = getParent();
    const auto* listBox =
        parent ? static_cast<const ListBoxElement*>(parent->getAs(ListBoxElement::kKindID))
               : nullptr;
    if (!listBox || !isPlainItem()) return;
    for (int i = 0; i < listBox->getColumnCount() - 1; ++i) {
        QvCore::Variant subItem;
        subItem.adoptLiveObject(new ListItemSubItem(*this, i));
        mSubItems.append(subItem);
    }
}

// ---- Identity and kind ----

void* ListItemElement::getAs(std::uint32_t id) {
    return id == kKindID ? this : ElementBase::getAs(id);
}

const void* ListItemElement::getAs(std::uint32_t id) const {
    return id == kKindID ? this : ElementBase::getAs(id);
}

void ListItemElement::setType(const QvCore::String& type) {
    if (mItemKind == kNode) removeComponent(sComponents.get<ListNodeProperties>());
    setItemKind(type);
    if (mItemKind == kNode) addComponent(sComponents.get<ListNodeProperties>());
}

void ListItemElement::setItemKind(const QvCore::String& type) {
    if (type.ucmp(kListItemElement) == 0) {
        mItemKind = kPlainItem;
    } else if (type.ucmp(kListSepItemElement) == 0) {
        mItemKind = kSeparator;
    } else if (type.ucmp(kListNodeItemElement) == 0) {
        mItemKind = kNode;
        setAttributes(getAttributes() | ListNodeProperties::kAttrHoldsItems);
    }
}

bool ListItemElement::canAddChildType(const QvCore::String& type) const {
    return isTypeRegistered(kWzListItemClassName, type);
}

// ---- Widget ----

void ListItemElement::releaseWidget() {
    forEachChild(
        [](ElementBase&, ElementBase& child, int, void*) {
            child.releaseWidget();
            return 0;
        },
        nullptr);
    ElementBase::releaseWidget();
}

} // namespace Trelis
