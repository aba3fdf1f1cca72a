// TrelisTabWindow.h: the window widget of a host tab window that docks script panels, and the
// lookup of the proxy window element standing for such a window.
#pragma once

#include "model/UIWidgetWindowInterface.h"
#include "widgets/IFrameWidget.h"

#include "moxui/ui/OS_Window.h"

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace QvCore {
class Error;
}

namespace Trelis {

class ProxyWindowElement;
class UIWorkspace;
class WindowElementBase;

// Owned by its proxy window element, which deletes it; the host owns and manages the window
// itself. Holds a counted reference to the host window (when it was given one) and one to each
// element it keeps; both go with the widget at the latest.
class TrelisTabWindow : public IFrameWidget, public UIWidgetWindowInterface {
public:
    using WindowP = boost::intrusive_ptr<moxui::ui::OS_Window>;

    // The creator given to the proxy search: a tab window over the host window, given as its
    // moxui::ui::UI_Node (null: over none). RuntimeError -33 for an element that is no window
    // or a node that is no host window.
    static UIWidget* newWidget(ElementBase& element, void* hostWindow);
    // The proxy window element of the host window (a moxui::ui::UI_Node): the one made before
    // for it, else a new one. The caller gets one reference; null with the error filled for a
    // null host window or one that cannot be wrapped.
    static ProxyWindowElement* getProxyTabWindowElement(UIWorkspace* workspace, void* hostWindow,
                                                        QvCore::Error* error);

    explicit TrelisTabWindow(WindowElementBase& element);
    TrelisTabWindow(WindowElementBase& element, moxui::ui::OS_Window* hostWindow);
    ~TrelisTabWindow() override;

    // ---- UIWidget ----
    // Drops the kept element references, the last kept first.
    void invalidate() override;
    // The host window node it was made for, so that a second lookup finds this proxy again.
    void* getFrameworkControl() const override;
    void* getInterface(int id) override;
    // The host manages the window: to scripts it is always active, enabled and shown.
    bool getActive() override { return true; }
    bool getEnabled() override { return true; }
    bool getVisible() override { return true; }

    // ---- IFrameWidget ----
    // A tab window takes no host children: the node is released.
    void ChildPushBack(NodeP node) override;
    void storeReference(ElementBase& element) override;

    // ---- Window interface ----
    // Repaints the host window now; nothing without one.
    void update() override;

private:
    void releaseReferences();

    std::vector<ElementBase*> mReferences; // each holds one reference
    WindowP mHostWindow;
};

} // namespace Trelis
