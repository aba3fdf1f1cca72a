// WindowProperties.h: the window members: default and cancel elements, maximized, minimized,
// opacity, and the methods center, close, findElement and update.
#pragma once

#include "model/PropertyComponent.h"
#include "model/PropertyIds.h"
#include "model/UIElementProperties.h"

namespace Trelis {

class WindowElementBase;

// One instance serves every window; the class's manager is shared. The widget side of its
// members is the window widget interface.
class WindowProperties : public PropertyComponent<WindowProperties, UIElementProperties> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    int put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override;
    int call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result, QvCore::Error* error) override;
    void initialize(ElementBase& element) override;
    void getViewProperty(ElementBase& element, std::uint32_t id, QvCore::Variant& value) override;
    bool setViewProperty(ElementBase& element, std::uint32_t id,
                         const QvCore::Variant& value) override;

private:
    static void checkDefaultOrCancel(const QvCore::Variant& value);
    static int center(WindowElementBase& window, const QvCore::Array& args, QvCore::Error* error);
    static int close(WindowElementBase& window, const QvCore::Array& args, QvCore::Error* error);
    static void findElement(WindowElementBase& window, const QvCore::Array& args,
                            QvCore::Variant& result);
};

} // namespace Trelis
