// WindowElementBase.h: the top-level element: window type and dialog flag, default, cancel and
// active elements, centring, preparation for showing, the window list and the root window.
#pragma once

#include "model/ElementBase.h"

#include <cstdint>

namespace Trelis {

class WindowGlobalProperties;

// A counted element like any other. The first window element constructed while there is no root
// (the prototype of the class "Window") is the root window: it carries the window statics and is
// invalidated at the toolkit's exit, which empties the element registries. The default, cancel and
// active elements are plain pointers, cleared when the element they name leaves the window. The
// window list holds plain pointers too: each window takes itself out when it is destroyed.
class WindowElementBase : public ElementBase {
public:
    static constexpr std::uint32_t kWindowKindID = 0x4D202022; // 'M  "'

    // defaultElementName: the name a dialog's default button is searched by; null for "ok".
    WindowElementBase(const QvCore::String& type, const QvCore::String& name,
                      std::uint32_t attributes, const char* defaultEventName,
                      const char* defaultElementName, WidgetCreator creator);
    ~WindowElementBase() override;

    static WindowElementBase* getRootWindowElement() { return sRootWindow; }
    // The window elements alive, the root included.
    static int getWindowCount() { return sWindowCount; }
    // The windows constructed after the root that still exist, in construction order.
    static std::vector<WindowElementBase*> getWindowList();

    // ---- Identity and lifecycle ----
    void* getAs(std::uint32_t id) override;
    const void* getAs(std::uint32_t id) const override;
    void invalidate() override;
    // The script constructor: type word with an optional resource specification, title, bounds,
    // creation properties. On failure the window is invalidated.
    int initialize(const QvCore::Array& args, QvCore::Error* error) override;
    void setType(const QvCore::String& type) override;
    // Windows are constructed by class, never made as children: -33.
    ElementBase* newElement(ElementBase* parent, const QvCore::String& type,
                            const QvCore::Array& arguments) override;
    // Only the window's own widget.
    int createWidgetTree(QvCore::Error* error) override;

    // ---- Showing ----
    virtual int prepareShow(QvCore::Error* error);
    virtual void resolveDefaultAndCancelElements();
    virtual int computeInitialBounds(QvCore::Error* error);
    virtual int applyPendingCenter(QvCore::Error* error);
    virtual void requestCenter(const QvCore::Variant& argument);
    bool isCenterRequested() const { return mCenterRequested; }

    // ---- Default, cancel and active elements ----
    virtual bool isDialog() const { return mDialog; }
    virtual bool hasDefaultAndCancelElements();
    virtual void setDefaultElement(ElementBase* element) = 0;
    virtual ElementBase* getDefaultElement() const { return mDefaultElement; }
    virtual void setCancelElement(ElementBase* element) = 0;
    virtual ElementBase* getCancelElement() const { return mCancelElement; }
    bool isWindowElement() const override { return true; }
    void setActiveElement(ElementBase* element) override { mActiveElement = element; }
    ElementBase* getActiveElement() const override { return mActiveElement; }
    virtual std::uint32_t getModalResult() const { return mModalResult; }
    virtual void setModalResult(std::uint32_t result) { mModalResult = result; }

    // Handles resource text without "{"; the base accepts none: 19.
    virtual int parseResourceFallback(const QvCore::String& text);

protected:
    void forgetElement(ElementBase& element) override;
    // The window kinds record the elements they store.
    ElementBase* mDefaultElement = nullptr;
    ElementBase* mCancelElement = nullptr;

private:
    static WindowElementBase* sRootWindow;
    static int sWindowCount;
    static std::vector<WindowElementBase*>* sWindows; // exists while it has entries

    ElementBase* findButton(const char* name);
    bool hasFrameLocation() const;

    bool mDialog = false;
    const char* mDefaultElementName;
    ElementBase* mActiveElement = nullptr;
    bool mCenterRequested = false;
    QvCore::Variant mCenterArgument;
    std::uint32_t mModalResult = 0;
    WindowGlobalProperties* mGlobalProperties = nullptr; // the root's; one reference
};

} // namespace Trelis
