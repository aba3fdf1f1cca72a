// OstrelWindow.h: the platform widget of script windows (dialogs, palettes, windows) and of a
// wrapped host window: kinds and styles, the modal run, closing, keys, default and cancel
// buttons, and the geometry and appearance of its host window.
#pragma once

#include "core/Ostrel_Graphics.h"
#include "model/KeyState.h"
#include "model/UIWidgetWindowInterface.h"
#include "widgets/IFrameWidget.h"

#include "moxui/ui/KeyboardEvent.h"
#include "moxui/ui/OS_Dialog.h"
#include "moxui/ui/UI_SubView.h"
#include "win32/WinTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Trelis {

class BaseContainer;
class WindowElementBase;

// Owned by its window element, which deletes it. Holds a counted reference to its host window
// (a container it made, or the wrapped window) and to the elements it stores; both go with it.
// The default and cancel widgets are plain pointers that the window element keeps current.
class OstrelWindow : public UIWidgetWindowInterface, public IFrameWidget {
public:
    using WindowP = boost::intrusive_ptr<moxui::ui::OS_Window>;

    // With a null host window a new script window; else a wrapper of that host window, given as
    // its moxui::ui::UI_Node.
    static UIWidget* newWidget(ElementBase& element, void* hostWindow);
    // The element's type word picks the kind: RuntimeError 19 for none; -33 without a platform.
    explicit OstrelWindow(ElementBase& element);
    OstrelWindow(ElementBase& element, moxui::ui::OS_Window& hostWindow);
    ~OstrelWindow() override;

    // ---- Window interface ----
    UIWidget* getCancelWidget() const override { return nullptr; }
    UIWidget* getDefaultWidget() const override { return nullptr; }
    void setCancelWidget(const UIWidget* widget) override;
    void setDefaultWidget(const UIWidget* widget) override;
    void getFrameBounds(QvCore::Rect& bounds) const override;
    void setFrameBounds(const QvCore::Rect& bounds) override;
    void getFrameLocation(int& x, int& y) const override;
    void setFrameLocation(int x, int y) override;
    bool getMaximized() const override;
    void setMaximized(bool maximized) override;
    bool getMinimized() const override;
    void setMinimized(bool minimized) override;
    double getOpacity() const override { return mOpacity; }
    void setOpacity(double opacity) override;
    void close() override;
    void exitModal(int result) override;
    void update() override;

    // ---- UIWidget ----
    void invalidate() override;
    void* getFrameworkControl() const override;
    void* getInterface(int id) override;
    void getPreferredSize(unsigned& width, unsigned& height) override;
    void getWindowBounds(QvCore::Rect& bounds) override { getBounds(bounds); }
    void getBounds(QvCore::Rect& bounds) override;
    void setBounds(const QvCore::Rect& bounds) override { setLocalRect(bounds); }
    bool getActive() override;
    void setActive(bool active) override;
    bool getEnabled() override;
    void setEnabled(bool enabled) override;
    void setHelpTip(const QvCore::String& text) override;
    void getLocation(int& x, int& y) override;
    void setLocation(int x, int y) override;
    void getSize(unsigned& width, unsigned& height) override;
    void setSize(unsigned width, unsigned height) override;
    void setText(const QvCore::String& text) override;
    void setTextJustify(const QvCore::String&) override {}
    bool getVisible() override;
    void setVisible(bool visible) override { show(visible); }
    void show(bool shown) override;
    void doNotifyWithDetails(const QvCore::String& eventName, const QvCore::Array&) override;

    // ---- IFrameWidget ----
    void ChildPushBack(NodeP node) override;
    void applyBackgroundColor(Color color, bool enabled) override;
    void storeReference(ElementBase& element) override;

    // ---- Own operations ----
    virtual bool handleWindowKey(moxui::ui::UI_Node* node, const moxui::ui::KeyboardEvent& event,
                                 bool& handled);
    virtual void onEscapeKey();
    virtual void onReturnKey();
    virtual void setLocalRect(const QvCore::Rect& rect);
    virtual void redraw();
    // Releases the stored element references; the child widgets keep their window peers.
    virtual void releaseWindowReferences();
    virtual void computeWindowStyle(ElementBase& element);
    virtual void clientToFrameSize(int& x, int& y, int& width, int& height) const;
    virtual void clientToFrameOrigin(int& x, int& y) const;
    // The host view holding the window's content; null without a container.
    virtual moxui::ui::UI_Node* rootView() const;
    virtual void runModalDialog();
    virtual void endModalDialog();
    virtual void processModalEvents();
    virtual void closeWindow();
    virtual void setBackgroundColor(Color color, bool enabled);
    virtual bool drawContentBackground(moxui::ui::UI_Node* node, inkrig::Inkrig* context);

    bool isDialog() const { return mIsDialog; }
    bool isPalette() const { return mIsPalette; }
    std::uint32_t getWindowStyle() const { return mWindowStyle; }
    std::uint32_t getWindowExStyle() const { return mWindowExStyle; }
    std::uint32_t getDialogFlags() const { return mDialogFlags; }
    moxui::ui::OS_Window* hostWindow() const { return mContainer.get(); }

private:
    void createContainer();
    void wireCallbacks();
    // The container part of our own host window; null for a foreign wrapped window.
    BaseContainer* baseContainer() const;
    moxui::ui::OS_Dialog* hostDialog() const;
    bool onWindowClose();
    void onWindowMove(bool moving);
    void onWindowResize(bool sizing);
    void onWindowActivation(bool active);
    void frameInsets(int& left, int& top) const;
    void frameExtra(int& width, int& height) const;
    WindowElementBase* windowElement() const;

    // Functions installed on the host window reach the widget through this token only.
    std::shared_ptr<OstrelWindow*> mSelf = std::make_shared<OstrelWindow*>(this);
    WindowP mContainer;
    Ostrel_Graphics mGraphics;
    HWND mOwnerWindow = nullptr;
    std::uint32_t mWindowStyle = 0;
    std::uint32_t mWindowExStyle = 0;
    std::uint32_t mDialogFlags = 0;
    KeyState mCloseKey;
    bool mIsResizeable = false;
    bool mIsDialog = false;
    bool mIsPalette = false;
    bool mSuppressMoveNotify = false;
    bool mSuppressResizeNotify = false;
    boost::intrusive_ptr<moxui::ui::UI_SubView> mContentView;
    std::vector<ElementBase*> mStoredReferences; // each holds one reference
    bool mIsActive = true;
    double mOpacity = 1.0;
    const UIWidget* mCancelWidget = nullptr;
    const UIWidget* mDefaultWidget = nullptr;
};

} // namespace Trelis
