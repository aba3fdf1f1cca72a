// ProxyWindowElement.cpp: the proxy window's identity, its restricted members and the lookup by
// host window.
#include "elements/ProxyWindowElement.h"

#include "elements/UIWorkspace.h"
#include "model/LiveObjectRef.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/UIWidget.h"

namespace Trelis {

ProxyWindowElement::ProxyWindowElement(UIWorkspace* workspace)
    : mClassName(workspace ? "Workspace" : "Window"), mWorkspace(workspace) {
    if (workspace)
        setPropertyValue(kWzProperty_Name, QvCore::Variant(workspace->getName()), false, nullptr);
    setPropertyValue(kWzProperty_Type, QvCore::Variant(QvCore::String("application")), false,
                     nullptr);
    // Whoever reads the window's creation properties can tell it stands for a host window.
    QvCore::Variant properties;
    properties.adoptLiveObject(new QvCore::LiveObject("CreationProperties"));
    properties.getLiveObject()->put(QvCore::String("_proxyWindow_"), QvCore::Variant(true));
    put(kWzProperty_CreationProps, properties);
    setReadOnlyProperties({kWzProperty_Active, kWzProperty_Bounds, kWzProperty_CancelElement,
                           kWzProperty_DefaultElement, kWzProperty_Enabled, kWzProperty_FrameBounds,
                           kWzProperty_FrameLocation, kWzProperty_FrameSize, kWzProperty_HelpTip,
                           kWzProperty_Location, kWzProperty_Maximized, kWzProperty_Minimized,
                           kWzProperty_MaximumSize, kWzProperty_MinimumSize,
                           kWzProperty_PreferredSize, kWzProperty_Size, kWzProperty_Text,
                           kWzProperty_Title, kWzProperty_Visible});
    hideProperties({kWzProperty_Center, kWzProperty_Close, kWzProperty_Hide, kWzProperty_Layout,
                    kWzProperty_Show, kWzProperty_Update});
    setViewOwnedProperties({kWzProperty_Active, kWzProperty_Enabled, kWzProperty_FrameLocation,
                            kWzProperty_FrameSize, kWzProperty_Location, kWzProperty_Maximized,
                            kWzProperty_Minimized, kWzProperty_Size, kWzProperty_Text,
                            kWzProperty_Visible});
}

void* ProxyWindowElement::getAs(std::uint32_t id) {
    return const_cast<void*>(static_cast<const ProxyWindowElement*>(this)->getAs(id));
}

const void* ProxyWindowElement::getAs(std::uint32_t id) const {
    if (id == kWindowKindID || id == kProxyWindowID) return this;
    if (id == UIWorkspace::kInterfaceID) return mWorkspace;
    return WindowElement::getAs(id);
}

int ProxyWindowElement::notify(const QvCore::String&, const QvCore::Array&, QvCore::Variant& result,
                               QvCore::Error*) {
    result.clear();
    return 0;
}

bool ProxyWindowElement::canAddChildType(const QvCore::String& type) const {
    return isTypeRegistered(mClassName, type);
}

ProxyWindowElement* findOrCreateProxyWindow(UIWorkspace* workspace, void* hostWindow,
                                            WidgetCreator creator, QvCore::Error* error) {
    ProxyWindowElement* proxy = nullptr;
    const int code =
        catchAtBoundary(error,
                        [&] {
                            if (!hostWindow) throw RuntimeError(-33);
                            // Like with like: the host window against each proxy's host control.
                            for (WindowElementBase* window : WindowElementBase::getWindowList()) {
                                UIWidget* widget = window->getWidget();
                                if (window->getType() == QvCore::String("application") && widget &&
                                    widget->getFrameworkControl() == hostWindow) {
                                    proxy = static_cast<ProxyWindowElement*>(
                                        window->getAs(ProxyWindowElement::kProxyWindowID));
                                    if (proxy) {
                                        proxy->addRef(); // the caller's, as for a new proxy
                                        return;
                                    }
                                }
                            }
                            proxy = new ProxyWindowElement(workspace);
                            UIWidget* widget = creator ? creator(*proxy, hostWindow) : nullptr;
                            if (!widget) throw RuntimeError(-33);
                            proxy->attachWidget(widget);
                            proxy->markUndefinedPropertiesStale();
                        },
                        {1, 1});
    if (code == 0) return proxy;
    if (proxy) proxy->release();
    return nullptr;
}

} // namespace Trelis
