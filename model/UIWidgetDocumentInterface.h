// UIWidgetDocumentInterface.h: the document operations that a workspace document's widget offers
// besides UIWidget (titles, file path, modified state, proxy file, status bar).
#pragma once

#include "qvcore/Forward.h"
#include "qvcore/String.h"

namespace Trelis {

class ElementBase;
class UIWidget;

// A second base of a platform's document widget, or an instance a widget holds and delegates
// to; it lives as long as that widget and owns neither its element nor its delegate. Without a
// delegate every operation from getExtendedTitle on raises RuntimeError -36 (not provided).
class UIWidgetDocumentInterface {
public:
    explicit UIWidgetDocumentInterface(ElementBase& element) : mElement(element) {}
    virtual ~UIWidgetDocumentInterface() = default;
    UIWidgetDocumentInterface(const UIWidgetDocumentInterface&) = delete; // one per widget
    UIWidgetDocumentInterface& operator=(const UIWidgetDocumentInterface&) = delete;

    // ---- Delegation ----
    // The delegate becomes the widget's document interface, or null when it has none.
    virtual void initDocumentInterfaceDelegation(const UIWidget& widget);
    virtual UIWidgetDocumentInterface* getDelegateDocumentInterface() const { return mDelegate; }
    virtual UIWidgetDocumentInterface& delegateToDocumentInterface() const { return *mDelegate; }
    virtual ElementBase& getDocumentUIElement() const { return mElement; }

    // ---- Document ----
    virtual QvCore::String getExtendedTitle() const;
    virtual void setExtendedTitle(const QvCore::String& title);
    virtual QvCore::String getFilePath() const;
    virtual void setFilePath(const QvCore::String& path);
    virtual bool getModified() const;
    virtual void setModified(bool modified);
    virtual const QvCore::FileSpec* getProxy() const;
    virtual void setProxy(const QvCore::FileSpec* proxy); // null: no proxy
    // The element the platform made for the document's status bar, or null.
    virtual ElementBase* getStatusbarElement() const;

private:
    // The delegate, or RuntimeError -36 when there is none.
    UIWidgetDocumentInterface& forward() const;

    ElementBase& mElement;
    UIWidgetDocumentInterface* mDelegate = nullptr;
};

} // namespace Trelis
