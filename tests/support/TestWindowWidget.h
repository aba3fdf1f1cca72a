// TestWindowWidget.h: a window widget double with the window widget interface, whose show(true)
// of a dialog runs a scripted stand-in of the host's modal loop.
#pragma once

#include "model/UIWidgetWindowInterface.h"
#include "support/TestElements.h"

#include <deque>
#include <functional>

namespace Trelis {

class WindowElementBase;

// A window's widget, owned by its element like every widget. Content bounds are `bounds`; the
// frame adds kBorder on every side and kTitleBar above. A dialog's run takes its actions, one
// after the other, from the queue that a test set with setModalActions; a run that is still
// going when the queue is empty throws RuntimeError 1 instead of hanging. The run changes the
// global object's modal depth as the platform window does, also when an action throws.
class TestWindowWidget : public RecordingWidget, public UIWidgetWindowInterface {
public:
    static constexpr int kBorder = 4;
    static constexpr int kTitleBar = 20;

    using Action = std::function<void(TestWindowWidget&)>;
    using ActionQueue = std::deque<Action>;

    explicit TestWindowWidget(WindowElementBase& element);
    // The widget creator of the window class: the element must be a window.
    static UIWidget* newWidget(ElementBase& element, void* hostObject);
    // The queue modal runs take their actions from (null: none), owned by the test.
    static void setModalActions(ActionQueue* actions) { sActions = actions; }

    // ---- Actions of a run ----
    // The script's close(result) / close() of the window.
    static Action closeWith(int result);
    static Action closeWithoutResult();
    // Stand-ins of the default and cancel buttons: the result, then the run ends.
    static Action pressDefault();
    static Action pressCancel();
    // The close box: "onClose", and unless its handler answers false the run ends.
    static Action closeBox();
    // The script's hide() of the window.
    static Action hideWindow();

    // ---- UIWidget ----
    void* getInterface(int id) override;
    bool getActive() override { return active; }
    void setActive(bool value) override { active = value; }
    void show(bool value) override;
    void getLocation(int& x, int& y) override;
    void setLocation(int x, int y) override;
    void getSize(unsigned& width, unsigned& height) override;
    void setSize(unsigned width, unsigned height) override;

    // ---- UIWidgetWindowInterface ----
    UIWidget* getCancelWidget() const override { return const_cast<UIWidget*>(cancelWidget); }
    void setCancelWidget(const UIWidget* widget) override { cancelWidget = widget; }
    UIWidget* getDefaultWidget() const override { return const_cast<UIWidget*>(defaultWidget); }
    void setDefaultWidget(const UIWidget* widget) override { defaultWidget = widget; }
    void getFrameBounds(QvCore::Rect& frame) const override;
    void getFrameLocation(int& x, int& y) const override;
    void setFrameLocation(int x, int y) override;
    bool getMaximized() const override { return maximized; }
    void setMaximized(bool value) override { maximized = value; }
    bool getMinimized() const override { return minimized; }
    void setMinimized(bool value) override { minimized = value; }
    double getOpacity() const override { return opacity; }
    void setOpacity(double value) override { opacity = value; }
    void close() override;
    void exitModal(int result) override;
    // Counts the call; without providesUpdate it is not provided (-36), as the base has it.
    void update() override;

    const UIWidget* cancelWidget = nullptr;
    const UIWidget* defaultWidget = nullptr;
    bool active = false;
    bool maximized = false;
    bool minimized = false;
    double opacity = 1.0;
    bool providesUpdate = true;
    int updates = 0;
    int runs = 0;
    bool running = false;
    std::vector<bool> shows;

private:
    void runModalLoop();
    void endRun();

    WindowElementBase& mWindow;

    static ActionQueue* sActions;
};

} // namespace Trelis
