// WindowElement.h: the script class "Window" (dialogs, palettes, windows): its prototype, the
// shared window components, the window style flags, the widget tree, the screen clamp, the
// current window and the windows disabled while modal dialogs run.
#pragma once

#include "elements/WindowElementBase.h"

#include <cstdint>

namespace Trelis {

class ChildnameProperties;

// A counted element owned by the script runtime; the prototype is held by the class registry.
// Every window holds one reference to its own child-name component; the shared components are
// created by the first window element and dropped by the last. The modal-disable stack and the
// current window hold plain pointers, and a window takes itself out of both when destroyed.
class WindowElement : public WindowElementBase {
public:
    static constexpr std::uint32_t kAttributes = 0x400C03;

    // Window style flags, or-ed into the creation flags from the creation properties.
    enum StyleFlag : std::uint32_t {
        kStyleBorderless = 0x10,
        kStyleCloseButton = 0x20,
        kStyleCloseOnKey = 0x40,
        kStyleIndependent = 0x80,
        kStyleMaximizeButton = 0x100,
        kStyleMinimizeButton = 0x200,
        kStyleResizeable = 0x400,
    };

    // The prototype: registers the class "Window" and the types dialog, palette and window.
    explicit WindowElement(WidgetCreator creator);
    // An instance without type or widget, for clone and the platform's window wrapper.
    WindowElement();
    ~WindowElement() override;
    WindowElement(const WindowElement&) = delete; // counted: the runtime clones through clone()
    WindowElement& operator=(const WindowElement&) = delete;

    int clone(QvCore::LiveObject*& out) override;
    // The script constructor: directions from the platform, the base's initialisation, the style
    // flags, then the whole widget tree.
    int initialize(const QvCore::Array& args, QvCore::Error* error) override;
    // Once per widget tree: the tree (built again after a dialog's run), the base preparation,
    // then the size clamped to the screen less 50 on each side.
    int prepareShow(QvCore::Error* error) override;
    // The base's name, style and theme, then the window style flags.
    void applyCreationProperties() override;
    // Without an ancestor's value, the writing directions are the platform's: a window made
    // around a host window stores none of its own.
    bool getInheritedProperty(std::uint32_t id, const QvCore::Variant& value,
                              QvCore::Variant& inherited) const override;
    void setDefaultElement(ElementBase* element) override;
    void setCancelElement(ElementBase* element) override;

    // Deletes the window's widget, so that the next show builds a new widget tree.
    virtual void destroyWidget();
    // The host window was activated or deactivated.
    void activeChanged(bool active) override;

    // While the widget tree is built, the window prepared for showing or its show runs: a
    // pushed `visible` must not show the window again from inside its own show.
    bool isShowInProgress() const { return mPreparing || mShowing; }
    bool isShowing() const { return mShowing; }
    void setShowing(bool showing) { mShowing = showing; }
    bool isWidgetCreated() const { return mWidgetCreated; }

    static int getInstanceCount() { return sInstances; }

private:
    void attachSharedWindowComponents();
    void detachSharedWindowComponents();
    void applyWindowStyleFlags();
    int createWindowWidgetTree(QvCore::Error* error);
    void clampToScreen();

    static int sInstances;

    bool mWidgetCreated = false;
    bool mWidgetDestroyed = false; // a widget tree was made and deleted before
    bool mPrepared = false;
    bool mPreparing = false;
    bool mShowing = false;
    ChildnameProperties* mChildNames = nullptr; // one reference
};

// ---- The current window and the modal-disable stack ----

// Makes the window (or null) the dialog whose modal run is in progress; a dialog disabled by an
// outer run is enabled again. Answers the previous current window.
WindowElementBase* makeCurrentWindow(WindowElementBase* window);
WindowElementBase* getCurrentWindow();
// Takes the window out of the innermost list of the modal-disable stack that holds it.
bool removeFromModalStack(WindowElementBase* window);
// The modal depth grew: every other enabled window with a widget is disabled for the run.
void disableWindowsForModal();
// The modal depth shrank: the windows the innermost run disabled are enabled again.
void reenableWindowsAfterModal();

} // namespace Trelis
