// TestMenuWidget.cpp: the simulated host menus behind the test menu widget.
#include "support/TestMenuWidget.h"

#include "elements/MenuElement.h"
#include "model/ElementBase.h"

namespace Trelis {

TestMenuWidget::TestMenuWidget(ElementBase& element) : UIWidgetMenu(element) {}

TestMenuWidget& TestMenuWidget::factory() {
    // The cast is unchecked, so registerTestMenus must have run first to put a widget of this
    // class behind the menu bar.
    return *static_cast<TestMenuWidget*>(getMenuFactoryWidget());
}

UIWidgetMenu* TestMenuWidget::newExistingMenuWidget(ElementBase& element,
                                                    const QvCore::String& id) {
    // Searches this widget's own hostItems, which a new widget starts without. The first item with
    // a matching name wins, and an unknown name gives null.
    for (const TestHostMenuItem& item : hostItems) {
        if (id != item.name) continue;
        auto* widget = new TestMenuWidget(element);
        widget->hostName = item.name;
        widget->parentName = item.parentName;
        widget->index = item.index;
        // A null alias becomes an empty string, which matchesParentName takes as no alias.
        widget->alias = item.alias ? item.alias : "";
        widget->title = item.name;
        return widget;
    }
    return nullptr;
}

bool TestMenuWidget::findMenuForStandardName(const QvCore::String& name, QvCore::String& typeText,
                                             MenuType& type) {
    for (const TestHostMenuItem& item : hostItems) {
        if (name != item.name) continue;
        typeText = item.typeText;
        // The item's index doubles as its menu type. On a miss both outputs keep their old values.
        type = item.index;
        return true;
    }
    return false;
}

QvCore::String TestMenuWidget::getStandardName(const QvCore::String& name) {
    return QvCore::String("std:") + name;
}

bool TestMenuWidget::matchesParentName(const QvCore::String& name) const {
    // The empty check keeps an item without an alias from matching an empty name.
    return !alias.isEmpty() && alias == name;
}

bool TestMenuWidget::getChecked() const {
    return checkable ? checked : UIWidgetMenu::getChecked();
}

void TestMenuWidget::setChecked(bool value) {
    // The base sees the call first when checkable is off, but the value is stored either way and
    // shows through getChecked once checkable is set.
    if (!checkable) UIWidgetMenu::setChecked(value);
    checked = value;
}

void TestMenuWidget::forEachSubMenu(const SubMenuVisitor& visit, int, std::uintptr_t,
                                    std::uintptr_t) {
    // Children without a widget, or with one that is not a menu widget, are skipped.
    for (ElementBase* child : getElement().getChildren())
        if (auto* widget = dynamic_cast<UIWidgetMenu*>(child->getWidget())) visit(*widget);
}

// Drops only the creating reference; the prototype lives on through those the registries hold.
void registerTestMenus() {
    (new MenuElement(TestMenuWidget::newWidget))->release();
}

} // namespace Trelis
