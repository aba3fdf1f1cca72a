// UIWidgetSelectionInterface.h: the selection operations that a tabbed panel's widget offers
// besides UIWidget (which child page is shown).
#pragma once

#include "qvcore/Forward.h"

namespace Trelis {

class ElementBase;
class UIWidget;

// A second base of a platform's tabbed-panel widget, or an instance a widget holds and
// delegates to; it lives as long as that widget and owns neither its element nor its delegate.
// Without a delegate getSelection and setSelection raise RuntimeError -36 (not provided).
class UIWidgetSelectionInterface {
public:
    explicit UIWidgetSelectionInterface(ElementBase& element) : mElement(element) {}
    virtual ~UIWidgetSelectionInterface() = default;
    UIWidgetSelectionInterface(const UIWidgetSelectionInterface&) = delete; // one per widget
    UIWidgetSelectionInterface& operator=(const UIWidgetSelectionInterface&) = delete;

    // ---- Delegation ----
    // The delegate becomes the widget's selection interface, or null when it has none.
    virtual void initSelectionInterfaceDelegation(const UIWidget& widget);
    virtual UIWidgetSelectionInterface* getDelegateSelectionInterface() const { return mDelegate; }
    virtual UIWidgetSelectionInterface& delegateToSelectionInterface() const { return *mDelegate; }
    virtual ElementBase& getSelectionUIElement() const { return mElement; }

    // ---- Selection ----
    // The selected child element, or null.
    virtual QvCore::LiveObject* getSelection() const;
    // False when the widget kept its own selection; the element then reads it back.
    virtual bool setSelection(QvCore::LiveObject* child);

private:
    // The delegate, or RuntimeError -36 when there is none.
    UIWidgetSelectionInterface& forward() const;

    ElementBase& mElement;
    UIWidgetSelectionInterface* mDelegate = nullptr;
};

} // namespace Trelis
