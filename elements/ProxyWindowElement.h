// ProxyWindowElement.h: the window element that stands for a host window the toolkit did not
// make (the host's root window, a workspace's tab window), and the lookup that makes one per
// host window.
#pragma once

#include "elements/WindowElement.h"

namespace Trelis {

class UIWorkspace;

// A counted element like every window; whoever made it holds its first reference. It does not
// own its workspace. Script panels and groups hang into it; it sends no events, hides the
// window methods from scripts and keeps its own geometry read-only.
class ProxyWindowElement : public WindowElement {
public:
    static constexpr std::uint32_t kProxyWindowID = 0x4D202038; // 'M  8'

    explicit ProxyWindowElement(UIWorkspace* workspace);
    ProxyWindowElement(const ProxyWindowElement&) = delete; // counted, like every window
    ProxyWindowElement& operator=(const ProxyWindowElement&) = delete;

    void* getAs(std::uint32_t id) override;
    const void* getAs(std::uint32_t id) const override;
    QvCore::String getClassName() const override { return mClassName; }
    using WindowElement::notify;
    // Does nothing: the result is undefined and the code 0.
    int notify(const QvCore::String& eventName, const QvCore::Array& args, QvCore::Variant& result,
               QvCore::Error* error) override;
    // The types registered under the proxy's class ("Workspace" or "Window").
    bool canAddChildType(const QvCore::String& type) const override;

private:
    QvCore::String mClassName;
    UIWorkspace* mWorkspace; // not counted
};

// The proxy window of the host window (the node its widget answers as host control): the
// existing one or a new one with its widget from the creator. Either way the caller gets one
// reference and releases it after use. Null, with the error filled, for a null host window or a
// widget that was not made.
ProxyWindowElement* findOrCreateProxyWindow(UIWorkspace* workspace, void* hostWindow,
                                            WidgetCreator creator, QvCore::Error* error);

} // namespace Trelis
