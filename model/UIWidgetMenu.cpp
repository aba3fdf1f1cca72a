// UIWidgetMenu.cpp: the count of menu widgets, the factory widget, and the base behaviour of the
// menu operations.
#include "model/UIWidgetMenu.h"

#include "model/ErrorCodes.h"
#include "model/RuntimeError.h"

namespace Trelis {

UIWidgetMenu::UIWidgetMenu(QvCore::LiveObject& element) : UIWidget(element) {
    if (sWidgetCount++ == 0) sFactoryWidget = this;
}

UIWidgetMenu::~UIWidgetMenu() {
    // Also when other menu widgets remain: the pointer must not outlive the factory widget.
    if (--sWidgetCount == 0 || sFactoryWidget == this) sFactoryWidget = nullptr;
}

UIWidgetMenu* UIWidgetMenu::newExistingMenuWidget(ElementBase&, const QvCore::String&) {
    return nullptr;
}

int UIWidgetMenu::getIndex() const {
    throw RuntimeError(kErrNotProvided);
}

UIWidgetMenu::MenuType UIWidgetMenu::getMenuType() const {
    throw RuntimeError(kErrNotProvided);
}

QvCore::String UIWidgetMenu::getStandardName(const QvCore::String& name) {
    return name;
}

bool UIWidgetMenu::findMenuForStandardName(const QvCore::String&, QvCore::String&, MenuType&) {
    return false;
}

QvCore::String UIWidgetMenu::getParentMenuName() const {
    return QvCore::String();
}

bool UIWidgetMenu::matchesParentName(const QvCore::String&) const {
    return false;
}

bool UIWidgetMenu::getChecked() const {
    throw RuntimeError(kErrNotProvided);
}

void UIWidgetMenu::setChecked(bool) {
    throw RuntimeError(kErrNotProvided);
}

void UIWidgetMenu::setShortcutKey(const KeyState&) {}

void UIWidgetMenu::removeShortcutKey() {}

} // namespace Trelis
