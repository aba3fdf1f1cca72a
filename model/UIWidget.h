// UIWidget.h: the abstract widget through which the core talks to whatever shows an element,
// with its boss and delegate chain and the calls by which a widget reports to its element.
#pragma once

#include "qvcore/Array.h"
#include "qvcore/Heap.h"
#include "qvcore/Rect.h"
#include "qvcore/SimpleArray.h"
#include "qvcore/String.h"
#include "qvcore/Variant.h"

#include <cstdint>

namespace Trelis {

class ElementBase;
class KeyState;
class UIEvent;
class UIImage;
class UIWidgetButtonInterface;
class UIWidgetDocumentInterface;
class UIWidgetGraphicsInterface;
class UIWidgetGState;
class UIWidgetListInterface;
class UIWidgetListItemInterface;
class UIWidgetSelectionInterface;
class UIWidgetTabInterface;
class UIWidgetWindowInterface;
class UIWidgetZimoPlayerInterface;

// Owned by its element, which deletes it (Part of the element's lifetime, not counted). A boss
// owns its delegate and deletes it with itself; a deleted delegate unlinks itself from its boss.
// Without a delegate most operations raise RuntimeError -36 (not provided); platform widgets
// override what their controls can do.
class UIWidget : public QvCore::Heap {
public:
    static constexpr std::int32_t kBoundsOrigin = 1;
    static constexpr std::int32_t kBoundsSize = 2;

    enum UIWidgetInterfaceID {
        kGraphicsInterface = 0,
        kWindowInterface = 1,
        kListInterface = 2,
        kListItemInterface = 3,
        kButtonInterface = 4,
        kZimoPlayerInterface = 5,
        kTabInterface = 6,
        kSelectionInterface = 7,
        kDocumentInterface = 8,
    };

    virtual ~UIWidget();
    UIWidget(const UIWidget&) = delete; // one widget per element and host control
    UIWidget& operator=(const UIWidget&) = delete;

    // ---- Typed interfaces: -33 when the widget has none of that kind ----
    UIWidgetGraphicsInterface* getGraphicsInterface();
    UIWidgetWindowInterface* getWindowInterface();
    UIWidgetListInterface* getListInterface();
    UIWidgetListItemInterface* getListItemInterface();
    UIWidgetButtonInterface* getButtonInterface();
    UIWidgetZimoPlayerInterface* getZimoPlayerInterface();
    UIWidgetTabInterface* getTabInterface();
    UIWidgetSelectionInterface* getSelectionInterface();
    UIWidgetDocumentInterface* getDocumentInterface();

    // ---- Boss and delegate ----
    virtual void becomeDelegate(UIWidget& boss);
    virtual void handleDelegateHasDetached() {}
    virtual bool isDelegate() const { return mBoss != nullptr; }
    virtual UIWidget* getDelegate() const { return mDelegate; }
    virtual UIWidget& delegateTo() const { return *mDelegate; }
    virtual UIWidget* getMyBossWidget() const { return mBoss; }
    virtual void attachEventHandlerToBoss();
    virtual void detachEventHandlerFromBoss();

    // ---- Identity ----
    virtual bool isValid() const;
    virtual void invalidate();
    // The parent element's widget was made again (a dialog shown again after its run): what the
    // widget showed in the old one goes into the new one.
    virtual void parentWidgetRemade() {}
    virtual QvCore::LiveObject& getUIElement();
    virtual ElementBase& getElement();
    virtual UIWidgetGState& getGState();
    virtual bool isTrelisCreated() const;
    virtual void* getFrameworkControl() const;
    virtual bool isLayoutDirectionLTR() const { return mLayoutDirectionLTR; }
    virtual bool isTextDirectionLTR() const { return mTextDirectionLTR; }
    virtual void* getInterface(int id);

    // ---- Sizes ----
    virtual void getMaximumSize(unsigned& width, unsigned& height);
    virtual void getMinimumSize(unsigned& width, unsigned& height);
    virtual void getPreferredSize(unsigned& width, unsigned& height);
    virtual void getFrameSize(unsigned width, unsigned height, unsigned& frameWidth,
                              unsigned& frameHeight);
    virtual void getOutset(QvCore::Rect& outset);
    virtual void getWindowBounds(QvCore::Rect& bounds);

    // ---- State ----
    virtual bool getActive();
    virtual void setActive(bool active);
    virtual void getBounds(QvCore::Rect& bounds);
    virtual void setBounds(const QvCore::Rect& bounds);
    virtual bool getEnabled();
    virtual void setEnabled(bool enabled);
    virtual QvCore::String getHelpTip();
    virtual void setHelpTip(const QvCore::String& text);
    virtual UIImage* getImage();
    virtual void setImage(UIImage* image);
    virtual bool getLayoutDirection() const { return mLayoutDirectionLTR; }
    virtual void setLayoutDirection(bool leftToRight) { mLayoutDirectionLTR = leftToRight; }
    virtual void getLocation(int& x, int& y);
    virtual void setLocation(int x, int y);
    virtual bool updateCachedLocation(int x, int y);
    virtual void getScrollDeltas(double& step, double& jump);
    virtual void setScrollDeltas(double step, double jump);
    virtual void getSize(unsigned& width, unsigned& height);
    virtual void setSize(unsigned width, unsigned height);
    virtual bool updateCachedSize(unsigned width, unsigned height);
    virtual bool getState();
    virtual void setState(bool state);
    virtual QvCore::String getText();
    virtual void setText(const QvCore::String& text);
    virtual bool getTextDirection() const { return mTextDirectionLTR; }
    virtual void setTextDirection(bool leftToRight) { mTextDirectionLTR = leftToRight; }
    virtual QvCore::String getTextJustify();
    virtual void setTextJustify(const QvCore::String& justify);
    virtual void getTextSelection(unsigned& start, unsigned& end);
    virtual void setTextSelection(unsigned start, unsigned end);
    virtual QvCore::String getTitle();
    virtual void setTitle(const QvCore::String& title);
    virtual void setTitleLayout(QvCore::LiveObject& titleLayout);
    virtual void getValueAndLimits(double& value, double& minimum, double& maximum);
    virtual void setValueAndLimits(double value, double minimum, double maximum);
    virtual bool getVisible();
    virtual void setVisible(bool visible);
    virtual void show(bool show);
    virtual void doNotifyWithDetails(const QvCore::String& eventName, const QvCore::Array& details);
    virtual void doNotify(const QvCore::String& eventName);
    virtual bool canFocus();
    virtual bool passFocusToParent(bool forward, bool recurse);

    // ---- Reports to the element ----
    virtual QvCore::TSimpleArray<QvCore::LiveObject*> uiElementGetChildren();
    virtual QvCore::LiveObject* uiElementGetParent();
    virtual QvCore::LiveObject* uiElementGetWindow(bool validOnly);
    virtual int uiElementNotifyEvent(const QvCore::String& eventName);
    virtual int uiElementNotifyEvent(const QvCore::String& eventName, const QvCore::Array& args,
                                     QvCore::Variant& result, QvCore::Error* error);
    virtual void uiElementInvalidateProperty(std::uint32_t id);
    virtual bool uiElementUpdateProperty(std::uint32_t id, const QvCore::Variant& value);
    virtual bool uiElementUpdatePropertyFromWidget(std::uint32_t id);
    virtual bool uiElementAdvanceKeyboardFocus(UIWidget* from, bool forward, bool recurse);

    // ---- Host input ----
    virtual bool dispatchUIEvent(UIEvent& event, int& result);
    virtual bool handleUIEvent(UIEvent& event, int& result);
    virtual bool defaultHandleUIEvent(UIEvent& event, int& result);
    virtual KeyState getEventKeyState(UIEvent& event);
    virtual bool handleKeyDownEvent(UIEvent& event, const KeyState& key);
    virtual bool handleKeyUpEvent(UIEvent& event, const KeyState& key);
    virtual bool handleInputCharEvent(UIEvent& event, const KeyState& key);

protected:
    explicit UIWidget(QvCore::LiveObject& element);

    bool haveCompleteBounds() const;
    void replaceCompleteBounds(const QvCore::Rect& bounds);

private:
    // The widget that answers an operation with a delegate: the delegate, else null.
    UIWidget* forward() const { return mDelegate; }
    UIWidget* parentWidget();

    QvCore::LiveObject& mElement;
    bool mTrelisCreated = true;
    UIWidget* mBoss = nullptr;
    UIWidget* mDelegate = nullptr; // owned
    bool mValid = true;
    QvCore::Rect mCachedBounds{};
    std::uint32_t mCachedParts = 0;
    bool mLayoutDirectionLTR = true;
    bool mTextDirectionLTR = true;
};

} // namespace Trelis
