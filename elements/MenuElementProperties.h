// MenuElementProperties.h: the members of menu elements: checked, enabled, text, shortcutKey,
// id, location, separators and type, and the methods find, remove, notify and show.
#pragma once

#include "model/PropertyComponent.h"
#include "model/UIElementProperties.h"

namespace Trelis {

class MenuElement;

// One instance serves every menu element; the class's manager is shared. The widget side is the
// menu widget (UIWidgetMenu).
class MenuElementProperties : public PropertyComponent<MenuElementProperties, UIElementProperties> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    void initialize(ElementBase& element) override;
    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override;
    // checked and enabled as booleans, text and shortcutKey as strings (a shortcut that is no
    // key name is refused with 19); the other members are read-only.
    int put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override;
    int call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result, QvCore::Error* error) override;
    void getViewProperty(ElementBase& element, std::uint32_t id, QvCore::Variant& value) override;
    bool setViewProperty(ElementBase& element, std::uint32_t id,
                         const QvCore::Variant& value) override;

private:
    static int notify(MenuElement& menu, const QvCore::Array& args, QvCore::Variant& result,
                      QvCore::Error* error);
    static void show(MenuElement& menu, const QvCore::Array& args);
};

} // namespace Trelis
