// Ostrel_TrelisContainers.cpp: the entry object's wrappers of host views as script panels and
// groups, and the proxy windows they hang into.
#include "core/Ostrel_Trelis.h"

#include "core/Ostrel_TrelisFactory.h"
#include "elements/GroupElement.h"
#include "elements/PanelElement.h"
#include "elements/ProxyWindowElement.h"
#include "elements/UIWorkspace.h"
#include "model/ErrorCodes.h"
#include "model/FrameworkInfo.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/UIElementInterface.h"
#include "widgets/OstrelGroup.h"
#include "widgets/OstrelPanel.h"
#include "widgets/OstrelWindow.h"

#include "moxui/ui/UI_Node.h"
#include "qvcore/Array.h"
#include "qvcore/Variant.h"

#include <algorithm>
#include <memory>

namespace Trelis {

namespace {

ElementBase* elementOf(QvCore::LiveObject* object) {
    auto* element =
        object ? static_cast<UIElementInterface*>(object->getAs(ElementBase::kElementInterfaceID))
               : nullptr;
    return element ? &element->getElement() : nullptr;
}

} // namespace

// ---- Wrappers ----

QvCore::LiveObject* Ostrel_Trelis::newPanelWrapper(QvCore::LiveObject& parent, void* hostView,
                                                   const QvCore::String& name) {
    return wrapContainer(elementOf(&parent), kPanelElement, hostView, name, false);
}

QvCore::LiveObject* Ostrel_Trelis::newGroupWrapper(QvCore::LiveObject& parent, void* hostView,
                                                   const QvCore::String& name) {
    return wrapContainer(elementOf(&parent), "group", hostView, name, false);
}

QvCore::LiveObject* Ostrel_Trelis::newContainerWrapper(QvCore::LiveObject* parent,
                                                       const QvCore::String& type, void* hostView,
                                                       const QvCore::String& name) {
    if (type != kPanelElement && type != "group") return nullptr;
    ElementBase* element = parent ? elementOf(parent) : proxyWindowOf(hostView);
    return wrapContainer(element, type, hostView, name, true);
}

ElementBase* Ostrel_Trelis::wrapContainer(ElementBase* parent, const QvCore::String& type,
                                          void* hostView, const QvCore::String& name,
                                          bool platformDirection) {
    if (!parent || !hostView) return nullptr;
    const bool isPanel = type == kPanelElement;
    ElementBase* element = nullptr; // our creation reference, handed to the caller
    const int code = catchAtBoundary(
        nullptr,
        [&] {
            if (isPanel)
                element = new PanelElement(parent, type, QvCore::Array());
            else
                element = new GroupElement(parent, type, QvCore::Array());
            std::unique_ptr<UIWidget> widget(isPanel ? OstrelPanel::newWidget(*element, hostView)
                                                     : OstrelGroup::newWidget(*element, hostView));
            if (platformDirection) {
                const FrameworkInfo* info = mFactory ? mFactory->getFrameworkInfo() : nullptr;
                const int direction = info ? info->getLayoutDirection() : 0;
                element->put(ElementBase::kLayoutDirectionID, QvCore::Variant(direction));
            }
            finishWrapper(*element, widget.release(), name);
        },
        {1, 1});
    if (code == 0) return element;
    if (element) {
        if (parent->getChildren().indexOf(element) >= 0)
            parent->removeChild(element); // the parent's reference
        element->release();
    }
    return nullptr;
}

void Ostrel_Trelis::finishWrapper(ElementBase& element, UIWidget* widget,
                                  const QvCore::String& name) {
    std::unique_ptr<UIWidget> owned(widget);
    if (!owned) throw RuntimeError(kErrNoPlatformObject);
    ElementBase* parent = element.getParent();
    if (!parent) throw RuntimeError(kErrNoPlatformObject);
    element.addRef(); // the parent's; the creation reference stays the caller's
    parent->addChild(&element);
    element.attachWidget(owned.release());
    // The wrapper gets no script initialisation, so no component owns its name: it is stored
    // as the element's own value.
    element.setPropertyValue(kWzProperty_Name, QvCore::Variant(name), false, nullptr);
    element.markUndefinedPropertiesStale();
}

// ---- Proxy windows ----

ElementBase* Ostrel_Trelis::proxyWindowOf(void* hostView) {
    if (!hostView) return nullptr;
    moxui::ui::UI_Node* root = static_cast<moxui::ui::UI_Node*>(hostView)->UI_GetRootNode();
    QvCore::LiveObject* current = getCurrentWorkspace();
    auto* workspace =
        current ? static_cast<UIWorkspace*>(current->getAs(UIWorkspace::kInterfaceID)) : nullptr;
    ProxyWindowElement* proxy =
        findOrCreateProxyWindow(workspace, root, OstrelWindow::newWidget, nullptr);
    if (!proxy) return nullptr;
    // One reference per proxy is kept until exit; the one for a proxy found again goes back.
    if (std::find(mProxyWindows.begin(), mProxyWindows.end(), proxy) == mProxyWindows.end())
        mProxyWindows.push_back(proxy);
    else
        proxy->release();
    return proxy;
}

void Ostrel_Trelis::releaseProxyWindows() {
    for (ElementBase* proxy : std::exchange(mProxyWindows, {}))
        proxy->release();
}

} // namespace Trelis
