// Ostrel_Trelis.h: the entry object through which the host starts, drives and exits the toolkit,
// and the two records the host gives it.
#pragma once

#include "model/TrelisBase.h"
#include "win32/WinTypes.h"

#include <memory>
#include <vector>

namespace Trelis {

class ElementBase;
class Ostrel_ResourceNameService;
class Ostrel_TrelisFactory;
class UIWidget;

// The host's environment, copied at construction.
struct ApplicationEnvironment {
    void* hostData;  // the host's own word; the toolkit never reads it
    HWND mainWindow; // the owner of the top-level windows that scripts create
};

// The host's callbacks, copied at construction.
struct ApplicationCallbackFunctions {
    void* clientData; // handed back with every callback
    // Runs a method of a plain script object; start fails without it.
    TrelisBase::InvokeScriptObjMethod invokeScriptObjMethodFunction;
    // Told of every change of the modal depth; may be null.
    TrelisBase::ModalDepthCallback modalDepthChangedFunction;
};

// The platform's global object. The host constructs it with new (holding the first reference),
// starts it, exits it and releases it. Between a successful start and exit it owns the platform
// factory and the resource-name service and holds the proxy windows its container wrapper made,
// and it undoes at exit the host-framework set-up that its start made.
class Ostrel_Trelis : public TrelisBase {
public:
    Ostrel_Trelis(const ApplicationEnvironment& environment,
                  const ApplicationCallbackFunctions& callbacks);
    // Exits first when still started.
    ~Ostrel_Trelis() override;
    Ostrel_Trelis(const Ostrel_Trelis&) = delete; // the one global object
    Ostrel_Trelis& operator=(const Ostrel_Trelis&) = delete;

    // Sets up the host framework when the host has not, initialises the toolkit, records the
    // invoke callback, creates the service and the factory, registers the resources and the
    // theme colours. A failure undoes what this call made and answers its code (also pushed):
    // 2 "invokeScriptObjMethodFunction" without the invoke callback, -28 out of memory, 551
    // any other exception. A started toolkit answers 0 and stays as it is.
    virtual int start(QvCore::Error* error);
    // Ignored unless started.
    virtual void registerAppMainWindow(HWND mainWindow);
    // Wraps a host window (a moxui OS_Window) that the toolkit did not make as a script window of
    // the type (a type ending in "dialog" makes a dialog), named name. The caller owns the one
    // reference of the result; null when it could not be made.
    virtual QvCore::LiveObject* newWindowWrapper(const char* type, void* hostWindow,
                                                 const QvCore::String& name);
    // Wrap a host view (a moxui UI_OutlineBox for a panel, a UI_SubView for a group) that the
    // toolkit did not make as the last child of the parent's element, named name. The caller
    // owns the one reference of the result; null when it could not be made (no parent element,
    // no view, a view of the wrong kind).
    virtual QvCore::LiveObject* newPanelWrapper(QvCore::LiveObject& parent, void* hostView,
                                                const QvCore::String& name);
    virtual QvCore::LiveObject* newGroupWrapper(QvCore::LiveObject& parent, void* hostView,
                                                const QvCore::String& name);
    // The same for the type "group" or "panel" (any other type: null), laid out in the
    // platform's direction. Without a parent the container goes into the proxy window of the
    // view's root window, made on first use and kept until exit.
    virtual QvCore::LiveObject* newContainerWrapper(QvCore::LiveObject* parent,
                                                    const QvCore::String& type, void* hostView,
                                                    const QvCore::String& name);
    virtual const ApplicationEnvironment& getAppEnvironment() const { return mEnvironment; }
    virtual const ApplicationCallbackFunctions& getAppCallbacks() const { return mCallbacks; }
    // Registers the seven theme colours ("brush" and "pen" values) from the host theme,
    // replacing those of an earlier call; nothing without a host theme.
    virtual void registerThemeColors();
    // After the host changed its theme's brightness: the theme colours again, then every script
    // window redraws.
    void updateUIBrightness();

    // 501 when not started (nothing pushed); else the toolkit's exit code.
    int exit(QvCore::Error* error) override;
    // Hosts cannot register theme values through the entry object: does nothing, answers 0.
    int registerTheme(const QvCore::String& kind, const QvCore::String& name,
                      const QvCore::Variant& value) override;
    bool isInitialized() const override { return mStarted; }

protected:
    // Appends the element to its parent's children, gives it the widget and its name, and marks
    // what has no value yet to be read from the widget. A missing widget throws RuntimeError.
    virtual void finishWrapper(ElementBase& element, UIWidget* widget, const QvCore::String& name);

private:
    // The new container element with its widget around the host view; the caller owns it.
    ElementBase* wrapContainer(ElementBase* parent, const QvCore::String& type, void* hostView,
                               const QvCore::String& name, bool platformDirection);
    ElementBase* proxyWindowOf(void* hostView);
    void releaseProxyWindows();
    void runStartSteps(bool& initialized);
    void undoStart(bool initialized, bool madeHostFramework);
    void releasePlatformObjects();

    ApplicationEnvironment mEnvironment;
    ApplicationCallbackFunctions mCallbacks;
    bool mStarted = false;
    std::unique_ptr<Ostrel_TrelisFactory> mFactory;
    std::unique_ptr<Ostrel_ResourceNameService> mService;
    // The proxy windows the container wrapper made, one reference each, kept until exit so that
    // the next wrapper of a view in the same host window finds its proxy again.
    std::vector<ElementBase*> mProxyWindows;
    // True when start set the host framework up itself; outlives exit.
    bool mHostFrameworkFlag = false;
};

} // namespace Trelis
