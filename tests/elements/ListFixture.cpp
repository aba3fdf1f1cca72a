// ListFixture.cpp: start and stop of the toolkit with the list kinds, and the helpers of list
// tests.
#include "ListFixture.h"

#include "elements/DropDownListElement.h"
#include "elements/ListBaseProperties.h"
#include "elements/ListBoxColumns.h"
#include "elements/ListBoxElement.h"
#include "elements/ListBoxProperties.h"
#include "elements/ListItemProperties.h"
#include "elements/ListItemSubItem.h"
#include "elements/TitleProperties.h"
#include "elements/TreeViewElement.h"
#include "model/ListNodeProperties.h"
#include "model/PropertyIds.h"
#include "model/SubItemProperties.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Trelis {

void ListFixture::SetUp() {
    ToolkitFixture::SetUp();
    // The class registry holds the prototypes.
    (new ListItemElement(TestListItemWidget::newWidget))->release();
    (new ListBoxElement(TestListWidget::newWidget))->release();
    (new DropDownListElement(TestListWidget::newWidget))->release();
    (new TreeViewElement(TestListWidget::newWidget))->release();
}

void ListFixture::TearDown() {
    for (ElementBase* list : mMade)
        list->release();
    mMade.clear();
    ToolkitFixture::TearDown();
    EXPECT_EQ(ListItemElement::getInstanceCount(), 0) << "an item outlives the test";
    EXPECT_EQ(ListItemSubItem::getInstanceCount(), 0);
    EXPECT_EQ(ListBoxElement::getInstanceCount(), 0);
    EXPECT_EQ(DropDownListElement::getInstanceCount(), 0);
    EXPECT_EQ(TreeViewElement::getInstanceCount(), 0);
    EXPECT_EQ(ListBaseProperties::getInstanceCount(), 0);
    EXPECT_EQ(ListBoxProperties::getInstanceCount(), 0);
    EXPECT_EQ(ListItemProperties::getInstanceCount(), 0);
    EXPECT_EQ(ListNodeProperties::getInstanceCount(), 0);
    EXPECT_EQ(SubItemProperties::getInstanceCount(), 0);
    EXPECT_EQ(ListBoxColumns::getInstanceCount(), 0);
    EXPECT_EQ(TitleProperties::getInstanceCount(), 0);
}

ElementBase* ListFixture::make(const char* className, const QvCore::Array& arguments) {
    QvCore::LiveObject* factory = QvCore::LiveObject::getFactory(QvCore::String(className));
    auto* prototype =
        factory ? static_cast<ElementBase*>(factory->getAs(ElementBase::kInterfaceID)) : nullptr;
    EXPECT_NE(prototype, nullptr) << className;
    if (!prototype) return nullptr;
    ElementBase* list = prototype->newElement(nullptr, prototype->getType(), arguments);
    if (list) mMade.push_back(list);
    return list;
}

void ListFixture::releaseList(ElementBase* list) {
    mMade.erase(std::remove(mMade.begin(), mMade.end(), list), mMade.end());
    list->release();
}

QvCore::Variant
ListFixture::properties(std::initializer_list<std::pair<const char*, QvCore::Variant>> members) {
    auto* object = new QvCore::LiveObject("Object");
    for (const auto& [name, value] : members)
        object->put(QvCore::String(name), value);
    QvCore::Variant result;
    result.adoptLiveObject(object);
    return result;
}

TestListWidget& ListFixture::showList(ElementBase& list) {
    QvCore::Error errors;
    EXPECT_EQ(list.createWidgetTree(&errors), 0) << errors.getText().toUTF8();
    return widgetOf(list);
}

TestListWidget& ListFixture::widgetOf(ElementBase& list) {
    return *dynamic_cast<TestListWidget*>(list.getWidget());
}

TestListItemWidget& ListFixture::itemWidgetOf(ElementBase& item) {
    return *dynamic_cast<TestListItemWidget*>(item.getWidget());
}

ListItemElement& ListFixture::itemAt(ElementBase& list, int index) {
    return *static_cast<ListItemElement*>(
        list.getChildren()[index]->getAs(ListItemElement::kKindID));
}

ListItemElement* ListFixture::add(ElementBase& list, QvCore::Array arguments) {
    QvCore::Variant item;
    lastCode = list.call(kWzProperty_Add, arguments, item, &error);
    QvCore::LiveObject* object = item.getLiveObject();
    return object ? static_cast<ListItemElement*>(object->getAs(ListItemElement::kKindID))
                  : nullptr;
}

std::string ListFixture::texts(const ElementBase& list) {
    std::string result;
    for (ElementBase* item : list.getChildren()) {
        QvCore::Variant text;
        item->get(kWzProperty_Text, text);
        result += (result.empty() ? "" : " ") + text.toString().toUTF8();
    }
    return result;
}

QvCore::Variant ListFixture::get(ElementBase& element, std::uint32_t id) {
    QvCore::Variant value;
    lastCode = element.get(id, value, &error);
    return value;
}

int ListFixture::put(ElementBase& element, std::uint32_t id, const QvCore::Variant& value) {
    return lastCode = element.put(id, value, &error);
}

int ListFixture::call(ElementBase& element, std::uint32_t id, const QvCore::Array& args,
                      QvCore::Variant* result) {
    QvCore::Variant ignored;
    return lastCode = element.call(id, args, result ? *result : ignored, &error);
}

} // namespace Trelis
