// OstrelWidgetCommons.h: the adapter part shared by every element shown on one host control:
// geometry, visibility, enabling, focus, help tip, drawing, and the host input callbacks.
#pragma once

#include "core/Ostrel_Graphics.h"
#include "widgets/IFrameWidget.h"

#include <boost/intrusive_ptr.hpp>

#include <memory>

namespace Trelis {

class Ostrel_WidgetGState;

// Owned by its element like every widget. Holds a counted reference to its host control and
// releases it when deleted; it owns its graphics state, made with the first attached control; the
// window peer is a plain pointer, cleared by clearWindowPeer(). The host callbacks hold only a
// shared slot that the destructor empties, so a callback that outlives the widget does nothing. T
// is the host control type.
template <typename T> class OstrelWidgetCommons : public IFrameWidget {
public:
    using ControlP = boost::intrusive_ptr<T>;

    ~OstrelWidgetCommons() override;

    // ---- UIWidget ----
    void invalidate() override;
    // The control goes back into the parent's host view; the window peer is the new one.
    void parentWidgetRemade() override;
    void* getFrameworkControl() const override;
    // The shared bare state until a control was attached and hooked up.
    UIWidgetGState& getGState() override;
    void* getInterface(int id) override;
    void getPreferredSize(unsigned& width, unsigned& height) override;
    void getOutset(QvCore::Rect& outset) override { outset = QvCore::Rect(); }
    void getWindowBounds(QvCore::Rect& bounds) override;
    bool getActive() override;
    void setActive(bool active) override;
    void getBounds(QvCore::Rect& bounds) override { controlBounds(bounds); }
    void setBounds(const QvCore::Rect& bounds) override { setControlBounds(bounds); }
    bool getEnabled() override { return mControl->UI_IsEnabled(); }
    void setEnabled(bool enabled) override { mControl->UI_SetEnabled(enabled); }
    QvCore::String getHelpTip() override;
    void setHelpTip(const QvCore::String& text) override;
    bool getTextDirection() const override { return true; }
    void setTextDirection(bool) override {}
    void setTextJustify(const QvCore::String&) override {}
    bool getVisible() override { return mControl->UI_IsShown(); }
    void setVisible(bool visible) override { show(visible); }
    void show(bool shown) override { mControl->UI_Show(shown); }
    // Only "onDraw" means something here: the control is drawn again.
    void doNotifyWithDetails(const QvCore::String& eventName,
                             const QvCore::Array& details) override;

    // ---- IFrameWidget ----
    // The element's handler runs; without one, the control takes the keyboard focus.
    void handleShortcutKey() override;
    inkrig::Inkrig* drawContext() override { return mCurrentDrawContext; }
    void clearWindowPeer() override;

    // ---- The control ----
    // Sums truncated toward zero: x 10.7, width 20.6 give left 10, right 31.
    virtual void controlBounds(QvCore::Rect& bounds);
    virtual void setControlBounds(const QvCore::Rect& bounds);
    virtual void controlLocation(int& x, int& y);
    virtual void setControlLocation(int x, int y);
    virtual void setControlOpacity(double opacity);
    // True when the element's script draws the control (it has an "onDraw" handler).
    virtual bool handleCustomDraw(moxui::ui::UI_Node* node, inkrig::Inkrig* context);
    virtual void handleFocusChange(moxui::ui::UI_Node* node, int reason);
    // The height has 2 added before it is truncated.
    virtual void controlSize(unsigned& width, unsigned& height);
    // Callers pass the character upper-cased; 0 means no mnemonic.
    virtual void setMnemonicChar(char16_t character) { mMnemonicChar = character; }
    virtual bool handleKeyboardEvent(moxui::ui::UI_Node* node,
                                     const moxui::ui::KeyboardEvent& event, bool& handled);
    // Whether the key may be taken as a mnemonic: inside a text edit only with the mnemonic
    // modifier. Consumes nothing.
    virtual bool filterPreKeyboardEvent(moxui::ui::UI_Node* node,
                                        const moxui::ui::KeyboardEvent& event, bool& handled);
    virtual bool handleMouseEvent(moxui::ui::UI_Node* node, const moxui::ui::MouseEvent& event,
                                  bool& handled);

protected:
    explicit OstrelWidgetCommons(QvCore::LiveObject& element);

    // Called once mControl holds the control. Created: the control goes into the parent's host
    // view and gets its callbacks, and the widget gets its graphics state unless an earlier
    // control gave it one; not created: its container placed it, and only the window peer is
    // looked up.
    void attachControl(bool created);
    // A host view the host gave the element: it is not re-parented when it already sits in the
    // parent's view, and it is neither hidden nor taken out when the widget goes.
    void adoptControl(ControlP control);

    ControlP mControl;
    std::unique_ptr<Ostrel_WidgetGState> mGState; // deleted before the control is released
    char16_t mMnemonicChar = 0;
    Ostrel_Graphics mGraphics;
    bool mPointerInside = false;
    int mLastMouseAction = 0;
    inkrig::Inkrig* mCurrentDrawContext = nullptr;
    IFrameWidget* mWindowPeer = nullptr;

private:
    void installCallbacks();
    void removeFromParentView();

    bool mControlAdopted = false;
    // What the host callbacks reach the widget through; emptied by the destructor.
    std::shared_ptr<OstrelWidgetCommons*> mSelf;
};

} // namespace Trelis
