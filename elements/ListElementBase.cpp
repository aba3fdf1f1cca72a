// ListElementBase.cpp: creation of the list kinds with their items, their child types, and the
// preferred size of rows.
#include "elements/ListElementBase.h"

#include "elements/ListKindNames.h"
#include "layout/GeometryValue.h"
#include "model/ArgumentHelpers.h"
#include "model/CoordinateScale.h"
#include "model/PropertyIds.h"
#include "model/UIWidget.h"
#include "model/UIWidgetListInterface.h"

#include <algorithm>
#include <memory>

namespace Trelis {

// ---- Construction ----

ListElementBase::ListElementBase(const char* className, const char* typeKey,
                                 std::uint32_t attributes, WidgetCreator creator)
    : ElementBase(className, typeKey, QvCore::String(), attributes, nullptr, kWzListEventOnChange,
                  creator) {}

ListElementBase::ListElementBase(const char* className, const QvCore::String& type,
                                 std::uint32_t attributes, ElementBase* parent)
    : ElementBase(className, QvCore::String(), QvCore::String(), attributes, parent,
                  kWzListEventOnChange) {
    setPropertyValue(kWzProperty_Type, QvCore::Variant(type), false, nullptr); // sets the type
}

void ListElementBase::registerPrototype(const char* typeKey) {
    registerClass(getClassName(), this);
    registerType(typeKey, getClassName(), nullptr, nullptr);
}

ElementBase* ListElementBase::readListArguments(ListElementBase* element,
                                                const QvCore::Array& arguments) {
    try {
        std::unique_ptr<QvCore::Array> items =
            arguments.length() > 0 ? variantToArray(arguments[0]) : nullptr;
        if (element->putCreationPropertiesArgument(1, arguments))
            element->applyCreationProperties();
        if (items) element->addItems(*items);
    } catch (...) {
        element->release();
        throw;
    }
    return element;
}

// ---- Creation properties and items ----

void ListElementBase::applyCreationProperties() {
    ElementBase::applyCreationProperties();
    if (mListPropertiesApplied || !isPropertyDefined(kWzProperty_CreationProps)) return;
    mListPropertiesApplied = true;
    applyListCreationProperties();
}

void ListElementBase::addCreationItems(std::uint32_t flag) {
    const QvCore::Variant* items = getCreationPropertyTable().lookup("items");
    std::unique_ptr<QvCore::Array> values = items ? variantToArray(*items) : nullptr;
    if (!values) return;
    addCreationFlags(flag);
    addItems(*values);
}

void ListElementBase::addItems(const QvCore::Array& values) {
    for (const QvCore::Variant& value : values) {
        QvCore::Variant ignored;
        call(kWzProperty_Add, QvCore::Array{QvCore::Variant(getItemTypeFor(value)), value},
             ignored);
    }
}

bool ListElementBase::canAddChildType(const QvCore::String& type) const {
    return isTypeRegistered(getClassName(), type);
}

// ---- Preferred size ----

void ListElementBase::getPreferredSize(unsigned& width, unsigned& height) {
    readItemSize(width, height);
    pushItemSize(width, height);
    height *= static_cast<unsigned>(std::max(getChildren().length(), 1));
    addFrame(width, height);
}

void ListElementBase::readItemSize(unsigned& width, unsigned& height) {
    QvCore::Variant size;
    get(kWzProperty_ItemSize, size);
    int w = 0, h = 0;
    getGeometryPair(size, w, h);
    width = static_cast<unsigned>(std::max(w, 0));
    height = static_cast<unsigned>(std::max(h, 0));
}

void ListElementBase::pushItemSize(unsigned width, unsigned height) {
    UIWidget* widget = getWidget();
    auto* list =
        widget ? static_cast<UIWidgetListInterface*>(widget->getInterface(UIWidget::kListInterface))
               : nullptr;
    if (!list) return;
    CoordinateScale::multiplyByScale(width, height);
    list->setItemSize(width, height);
}

void ListElementBase::addFrame(unsigned& width, unsigned& height) {
    CoordinateScale::multiplyByScale(width, height);
    if (UIWidget* widget = getWidget())
        widget->getFrameSize(width, height, width, height);
    else
        getFrameSize(width, height, width, height);
    CoordinateScale::divideByScale(width, height);
}

} // namespace Trelis
