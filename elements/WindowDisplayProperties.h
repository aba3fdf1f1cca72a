// WindowDisplayProperties.h: `show` and `hide` of windows, with the modal run of dialogs and
// the value that show() returns.
#pragma once

#include "model/DisplayProperties.h"

namespace Trelis {

class UIWidget;
class WindowElement;

// The display component of windows (one instance serves every window): the members of
// DisplayProperties with their own show and hide.
class WindowDisplayProperties : public DisplayProperties {
public:
    int call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result, QvCore::Error* error) override;
    // A pushed `visible` shows the window through its show, except while that show prepares
    // the window: the show in progress shows it.
    bool setViewProperty(ElementBase& element, std::uint32_t id,
                         const QvCore::Variant& value) override;

private:
    static int show(WindowElement& window, QvCore::Variant& result, QvCore::Error* error);
    static void runDialog(WindowElement& window, UIWidget* widget, QvCore::Variant& result);
    static void hide(WindowElement& window);
};

} // namespace Trelis
