// TrelisTabWindow.cpp: the docked tab window widget (creation, kept references, redraw) and the
// proxy lookup for host tab windows.
#include "core/TrelisTabWindow.h"

#include "elements/ProxyWindowElement.h"
#include "elements/WindowElementBase.h"
#include "model/ErrorCodes.h"
#include "model/RuntimeError.h"

namespace Trelis {

namespace {
// Wraps a host tab window as a window widget for a proxy element. getProxyTabWindowElement passes
// newWidget to the proxy search as its creator, and the widget then answers getFrameworkControl
// with the same host node. Elements handed to storeReference stay referenced until invalidate or
// the destructor lets them go.
constexpr unsigned kUpdateEverything = 0xFFFFFFFF;
} // namespace

// ---- Creation ----

UIWidget* TrelisTabWindow::newWidget(ElementBase& element, void* hostWindow) {
    auto* window = static_cast<WindowElementBase*>(element.getAs(WindowElementBase::kWindowKindID));
    moxui::ui::OS_Window* host = nullptr;
    if (hostWindow) {
        // The void pointer must have been made from a UI_Node pointer; only then can the
        // dynamic_cast tell whether the node really is a window.
        host = dynamic_cast<moxui::ui::OS_Window*>(static_cast<moxui::ui::UI_Node*>(hostWindow));
        if (!host) throw RuntimeError(kErrNoPlatformObject);
    }
    if (!window) throw RuntimeError(kErrNoPlatformObject);
    return new TrelisTabWindow(*window, host);
}

ProxyWindowElement* TrelisTabWindow::getProxyTabWindowElement(UIWorkspace* workspace,
                                                              void* hostWindow,
                                                              QvCore::Error* error) {
    return findOrCreateProxyWindow(workspace, hostWindow, &TrelisTabWindow::newWidget, error);
}

TrelisTabWindow::TrelisTabWindow(WindowElementBase& element)
    : IFrameWidget(element), UIWidgetWindowInterface(element) {}

// The intrusive_ptr takes its own reference to the host window; a null one is accepted and leaves
// the widget without a window.
TrelisTabWindow::TrelisTabWindow(WindowElementBase& element, moxui::ui::OS_Window* hostWindow)
    : IFrameWidget(element), UIWidgetWindowInterface(element), mHostWindow(hostWindow) {}

// A widget deleted without invalidate() still gives its references back.
TrelisTabWindow::~TrelisTabWindow() {
    releaseReferences();
}

// ---- UIWidget ----

void TrelisTabWindow::invalidate() {
    // This empties the list, so the destructor's later call finds nothing to release twice.
    releaseReferences();
    IFrameWidget::invalidate();
}

void* TrelisTabWindow::getFrameworkControl() const {
    // Converted to UI_Node before it becomes a void pointer, matching the cast in newWidget.
    return static_cast<moxui::ui::UI_Node*>(mHostWindow.get());
}

void* TrelisTabWindow::getInterface(int id) {
    // The cast matters because this is the second base class, whose address can differ from that
    // of the object.
    if (id == kWindowInterface) return static_cast<UIWidgetWindowInterface*>(this);
    return IFrameWidget::getInterface(id);
}

// ---- IFrameWidget ----

void TrelisTabWindow::ChildPushBack(NodeP) {}

void TrelisTabWindow::storeReference(ElementBase& element) {
    // There is no check for duplicates: an element stored twice is referenced twice and later
    // released twice.
    element.addRef();
    mReferences.push_back(&element);
}

void TrelisTabWindow::releaseReferences() {
    while (!mReferences.empty()) {
        ElementBase* element = mReferences.back();
        // Removed from the list before the release, so that code run by the release never finds an
        // element here whose reference is already given up.
        mReferences.pop_back();
        element->release();
    }
}

// ---- Window interface ----

void TrelisTabWindow::update() {
    if (mHostWindow) mHostWindow->UI_UpdateNow(kUpdateEverything);
}

} // namespace Trelis
