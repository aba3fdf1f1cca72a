// UIWidgetTabInterface.h: the tab operations that a tab's or workspace tab's widget offers
// besides UIWidget (menu, minimized state, closing).
#pragma once

#include "qvcore/Forward.h"

namespace Trelis {

class ElementBase;
class UIWidget;

// A second base of a platform's tab widget, or an instance a widget holds and delegates to; it
// lives as long as that widget and owns neither its element nor its delegate. Without a
// delegate every operation from setMenu on raises RuntimeError -36 (not provided).
class UIWidgetTabInterface {
public:
    explicit UIWidgetTabInterface(ElementBase& element) : mElement(element) {}
    virtual ~UIWidgetTabInterface() = default;
    UIWidgetTabInterface(const UIWidgetTabInterface&) = delete; // one per tab widget
    UIWidgetTabInterface& operator=(const UIWidgetTabInterface&) = delete;

    // ---- Delegation ----
    // The delegate becomes the widget's tab interface, or null when it has none.
    virtual void initTabInterfaceDelegation(const UIWidget& widget);
    virtual UIWidgetTabInterface* getDelegateTabInterface() const { return mDelegate; }
    virtual UIWidgetTabInterface& delegateToTabInterface() const { return *mDelegate; }
    virtual ElementBase& getTabElement() const { return mElement; }

    // ---- Tab operations ----
    virtual void setMenu(const QvCore::LiveObject* menu); // null: no menu
    virtual bool getMinimized() const;
    virtual void setMinimized(bool minimized);
    virtual void close();

private:
    // The delegate, or RuntimeError -36 when there is none.
    UIWidgetTabInterface& forward() const;

    ElementBase& mElement;
    UIWidgetTabInterface* mDelegate = nullptr;
};

} // namespace Trelis
