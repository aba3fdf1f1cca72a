// UIWidgetWindowInterface.h: the window-only operations that a window element's widget offers
// besides UIWidget (default and cancel buttons, frame, states, opacity, closing, modal run).
#pragma once

#include "qvcore/Rect.h"

namespace Trelis {

class ElementBase;
class UIWidget;

// A second base of a platform's window widget, which lives as long as that widget. It owns
// neither its window element nor its delegate. Without a delegate every operation from
// getCancelWidget on raises RuntimeError -36 (not provided) unless the platform overrides it.
class UIWidgetWindowInterface {
public:
    // The element is a window element (isWindowElement()).
    explicit UIWidgetWindowInterface(ElementBase& element) : mWindowElement(element) {}
    virtual ~UIWidgetWindowInterface() = default;
    UIWidgetWindowInterface(const UIWidgetWindowInterface&) = delete; // one per window widget
    UIWidgetWindowInterface& operator=(const UIWidgetWindowInterface&) = delete;

    // ---- Delegation ----
    // The delegate becomes the widget's window interface, or null when it has none.
    virtual void initWindowInterfaceDelegation(const UIWidget& widget);
    virtual UIWidgetWindowInterface* getDelegateWindowInterface() const { return mDelegate; }
    virtual UIWidgetWindowInterface& delegateToWindowInterface() const { return *mDelegate; }
    virtual ElementBase& getWindowElement() const { return mWindowElement; }

    // ---- Default and cancel buttons (null: none) ----
    virtual UIWidget* getCancelWidget() const;
    virtual void setCancelWidget(const UIWidget* widget);
    virtual UIWidget* getDefaultWidget() const;
    virtual void setDefaultWidget(const UIWidget* widget);

    // ---- Frame, in widget coordinates ----
    virtual void getFrameBounds(QvCore::Rect& bounds) const;
    virtual void setFrameBounds(const QvCore::Rect& bounds);
    virtual void getFrameLocation(int& x, int& y) const;
    virtual void setFrameLocation(int x, int y);

    // ---- States ----
    virtual bool getMaximized() const;
    virtual void setMaximized(bool maximized);
    virtual bool getMinimized() const;
    virtual void setMinimized(bool minimized);
    virtual double getOpacity() const;
    virtual void setOpacity(double opacity); // 0 to 1

    // ---- Closing, the modal run and redrawing ----
    virtual void close();
    virtual int runModal();
    virtual void exitModal(int result);
    virtual void update();

    // ---- Keyboard cues ----
    virtual void setKeyboardFocusVisible(bool visible) const;
    virtual bool isKeyboardFocusVisible() const;
    virtual void setKeyboardShortcutsVisible(bool visible) const;
    virtual bool areShortcutKeysVisible() const;

private:
    // The delegate, or RuntimeError -36 when there is none.
    UIWidgetWindowInterface& forward() const;

    ElementBase& mWindowElement;
    UIWidgetWindowInterface* mDelegate = nullptr;
};

} // namespace Trelis
