// ListBoxElement.cpp: the list box: construction with the shared list components, the creation
// properties of its columns, headers and selection, and its columns object.
#include "elements/ListBoxElement.h"

#include "elements/GeometryProperties.h"
#include "elements/ListBaseProperties.h"
#include "elements/ListBoxColumns.h"
#include "elements/ListBoxProperties.h"
#include "elements/ListKindNames.h"
#include "model/ArgumentHelpers.h"
#include "model/ComponentProperties.h"
#include "model/ControlProperties.h"
#include "model/DisplayProperties.h"
#include "model/ListNodeProperties.h"
#include "model/PropertyIds.h"
#include "model/SharedComponentSet.h"
#include "qvcore/LiveArray.h"

#include <cmath>
#include <memory>

namespace Trelis {

namespace {

SharedComponentSet<ComponentProperties, GeometryProperties, DisplayProperties, ControlProperties,
                   ListBaseProperties, ListBoxProperties, ListNodeProperties>
    sComponents;

} // namespace

int ListBoxElement::sInstances = 0;

// ---- Construction ----

ListBoxElement::ListBoxElement(WidgetCreator creator)
    : ListElementBase(kWzListBoxClassName, kListBoxElement, kAttributes, creator) {
    attachSharedComponents();
    registerPrototype(kListBoxElement);
}

ListBoxElement::ListBoxElement(ElementBase* parent, const QvCore::String& type)
    : ListElementBase(kWzListBoxClassName, type, kAttributes, parent) {
    attachSharedComponents();
    setColumnCount(); // one column unless the creation properties ask for more
}

ListBoxElement::~ListBoxElement() {
    logTrace("Begin destruction");
    sComponents.detachFrom(*this);
    sComponents.release();
    --sInstances;
}

void ListBoxElement::attachSharedComponents() {
    ++sInstances;
    if (sComponents.acquire()) sComponents.initializeAll(*this);
    sComponents.attachTo(*this);
}

ElementBase* ListBoxElement::newElement(ElementBase* parent, const QvCore::String& type,
                                        const QvCore::Array& arguments) {
    return readListArguments(new ListBoxElement(parent, type), arguments);
}

void* ListBoxElement::getAs(std::uint32_t id) {
    return id == kKindID ? this : ElementBase::getAs(id);
}

const void* ListBoxElement::getAs(std::uint32_t id) const {
    return id == kKindID ? this : ElementBase::getAs(id);
}

// ---- Creation properties ----

void ListBoxElement::applyListCreationProperties() {
    const QvCore::THashTable<QvCore::Variant>& properties = getCreationPropertyTable();
    auto isTrue = [&](const char* name) {
        const QvCore::Variant* value = properties.lookup(name);
        return value && value->toBoolean();
    };
    auto arrayOf = [&](const char* name) {
        const QvCore::Variant* value = properties.lookup(name);
        return value ? variantToArray(*value) : nullptr;
    };

    if (isTrue("showHeaders")) addCreationFlags(kCreatedWithHeaders);
    if (const QvCore::Variant* count = properties.lookup("numberOfColumns");
        count && count->isNumber()) {
        const double columns = std::trunc(count->toNumber());
        if (columns > 1 && columns <= kMaxColumns) {
            addCreationFlags(kCreatedWithColumns);
            mColumnCount = static_cast<int>(columns);
        }
    }
    setColumnCount();
    if (std::unique_ptr<QvCore::Array> titles = arrayOf("columnTitles")) {
        addCreationFlags(kCreatedWithColumnTitles);
        setColumnTitles(*titles);
    }
    if (std::unique_ptr<QvCore::Array> widths = arrayOf("columnWidths")) {
        addCreationFlags(kCreatedWithColumnWidths);
        setColumnWidths(*widths);
    }
    if (std::unique_ptr<QvCore::Array> visible = arrayOf("columnVisible")) {
        addCreationFlags(kCreatedWithColumnVisible);
        setColumnVisible(*visible);
    }
    if (isTrue("multiselect")) addCreationFlags(kCreatedMultiSelect);
    addCreationItems(kCreatedWithItems);
}

const char* ListBoxElement::getItemTypeFor(const QvCore::Variant&) const {
    return kListItemElement;
}

// ---- Columns ----

void ListBoxElement::setColumnCount() {
    setPropertyValue(kWzProperty_Columns, QvCore::Variant(), false, nullptr);
    QvCore::Variant columns;
    columns.adoptLiveObject(new ListBoxColumns(*this, mColumnCount));
    setPropertyValue(kWzProperty_Columns, columns, false, nullptr);
}

void ListBoxElement::setColumnTitles(const QvCore::Array& titles) {
    if (getCreationFlags() & kCreatedWithHeaders)
        writeColumnArray(kWzProperty_ColumnTitles, titles);
}

void ListBoxElement::setColumnWidths(const QvCore::Array& widths) {
    writeColumnArray(kWzProperty_ColumnPreferredWidths, widths);
}

void ListBoxElement::setColumnVisible(const QvCore::Array& visible) {
    writeColumnArray(kWzProperty_Visible, visible);
}

void ListBoxElement::writeColumnArray(std::uint32_t id, const QvCore::Array& values) {
    QvCore::Variant columns, array;
    get(kWzProperty_Columns, columns);
    if (QvCore::LiveObject* object = columns.getLiveObject()) object->get(id, array);
    QvCore::LiveObject* object = array.getLiveObject();
    auto* target =
        object ? static_cast<QvCore::LiveArray*>(object->getAs(QvCore::LiveArray::kCollectionID))
               : nullptr;
    if (!target) return;
    // Values past the column count are refused by the array and dropped.
    for (int i = 0; i < values.length(); ++i)
        target->putByIndex(static_cast<std::uint32_t>(i), values[i], nullptr);
}

} // namespace Trelis
