// Ostrel_TrelisWindows.cpp: the entry object's host window wrapper and the redraw of every
// script window after a brightness change.
#include "core/Ostrel_Trelis.h"

#include "elements/WindowElement.h"
#include "model/LiveObjectRef.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "widgets/OstrelWindow.h"

#include "moxui/ui/OS_Window.h"
#include "qvcore/Variant.h"

namespace Trelis {

QvCore::LiveObject* Ostrel_Trelis::newWindowWrapper(const char* type, void* hostWindow,
                                                    const QvCore::String& name) {
    if (!type || !hostWindow) return nullptr;
    auto* window = new WindowElement(); // our creation reference, handed to the caller
    const int code = catchAtBoundary(
        nullptr,
        [&] {
            window->setPropertyValue(kWzProperty_Type, QvCore::Variant(QvCore::String(type)), false,
                                     nullptr);
            moxui::ui::UI_Node* node = static_cast<moxui::ui::OS_Window*>(hostWindow);
            window->attachWidget(OstrelWindow::newWidget(*window, node));
            // The wrapper gets no script initialisation, so no component owns its name: it is
            // stored as the element's own value.
            window->setPropertyValue(kWzProperty_Name, QvCore::Variant(name), false, nullptr);
            window->markUndefinedPropertiesStale();
        },
        {1, 1});
    if (code == 0) return window;
    window->release();
    return nullptr;
}

void Ostrel_Trelis::updateUIBrightness() {
    registerThemeColors();
    for (WindowElementBase* window : WindowElementBase::getWindowList()) {
        if (!window->isValid()) continue;
        if (auto* widget = dynamic_cast<OstrelWindow*>(window->getWidget())) widget->redraw();
    }
}

} // namespace Trelis
