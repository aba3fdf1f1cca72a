// TestWindowWidget.cpp: the window widget double: frame geometry, window states, closing, and
// the scripted modal run of dialogs.
#include "support/TestWindowWidget.h"

#include "elements/WindowElementBase.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/TrelisBase.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

TestWindowWidget::ActionQueue* TestWindowWidget::sActions = nullptr;

TestWindowWidget::TestWindowWidget(WindowElementBase& element)
    : RecordingWidget(element), UIWidgetWindowInterface(element), mWindow(element) {
    visible = false; // windows start hidden
}

UIWidget* TestWindowWidget::newWidget(ElementBase& element, void* hostObject) {
    auto* window = static_cast<WindowElementBase*>(element.getAs(WindowElementBase::kWindowKindID));
    if (hostObject || !window) throw RuntimeError(-33);
    return new TestWindowWidget(*window);
}

// ---- Actions ----

namespace {

void callWindow(TestWindowWidget& widget, std::uint32_t id, const QvCore::Array& args) {
    QvCore::Variant ignored;
    widget.getWindowElement().call(id, args, ignored);
}

} // namespace

TestWindowWidget::Action TestWindowWidget::closeWith(int result) {
    return [result](TestWindowWidget& widget) {
        callWindow(widget, kWzProperty_Close, {QvCore::Variant(result)});
    };
}

TestWindowWidget::Action TestWindowWidget::closeWithoutResult() {
    return [](TestWindowWidget& widget) { callWindow(widget, kWzProperty_Close, {}); };
}

TestWindowWidget::Action TestWindowWidget::pressDefault() {
    return [](TestWindowWidget& widget) { widget.exitModal(1); };
}

TestWindowWidget::Action TestWindowWidget::pressCancel() {
    return [](TestWindowWidget& widget) { widget.exitModal(2); };
}

TestWindowWidget::Action TestWindowWidget::closeBox() {
    return [](TestWindowWidget& widget) { widget.close(); };
}

TestWindowWidget::Action TestWindowWidget::hideWindow() {
    return [](TestWindowWidget& widget) { callWindow(widget, kWzProperty_Hide, {}); };
}

// ---- UIWidget ----

void* TestWindowWidget::getInterface(int id) {
    if (id == kWindowInterface) return static_cast<UIWidgetWindowInterface*>(this);
    return RecordingWidget::getInterface(id);
}

void TestWindowWidget::show(bool value) {
    shows.push_back(value);
    if (!mWindow.isDialog()) {
        visible = value;
        return;
    }
    if (value)
        runModalLoop();
    else
        endRun();
}

void TestWindowWidget::getLocation(int& x, int& y) {
    x = static_cast<int>(bounds.left);
    y = static_cast<int>(bounds.top);
}

void TestWindowWidget::setLocation(int x, int y) {
    bounds.moveTo(x, y);
}

void TestWindowWidget::getSize(unsigned& width, unsigned& height) {
    width = static_cast<unsigned>(bounds.width());
    height = static_cast<unsigned>(bounds.height());
}

void TestWindowWidget::setSize(unsigned width, unsigned height) {
    bounds.right = bounds.left + width;
    bounds.bottom = bounds.top + height;
}

// ---- Window interface ----

void TestWindowWidget::getFrameBounds(QvCore::Rect& frame) const {
    frame = {bounds.left - kBorder, bounds.top - kBorder - kTitleBar, bounds.right + kBorder,
             bounds.bottom + kBorder};
}

void TestWindowWidget::getFrameLocation(int& x, int& y) const {
    x = static_cast<int>(bounds.left) - kBorder;
    y = static_cast<int>(bounds.top) - kBorder - kTitleBar;
}

void TestWindowWidget::setFrameLocation(int x, int y) {
    bounds.moveTo(x + kBorder, y + kBorder + kTitleBar);
}

// As the platform window: "onClose" first; a handler answering false keeps the window.
void TestWindowWidget::close() {
    QvCore::Variant answer;
    const int code = getWindowElement().notify("onClose", QvCore::Array(), answer, nullptr);
    if (code == 0 && answer.isDefined() && !answer.toBoolean()) return;
    if (mWindow.isDialog())
        endRun();
    else
        visible = false;
}

void TestWindowWidget::exitModal(int result) {
    if (!mWindow.isDialog()) return;
    mWindow.setModalResult(static_cast<std::uint32_t>(result));
    endRun();
}

void TestWindowWidget::update() {
    if (!providesUpdate) return UIWidgetWindowInterface::update();
    ++updates;
}

// ---- The modal run ----

void TestWindowWidget::runModalLoop() {
    TrelisBase* global = TrelisBase::getInstance();
    struct DepthScope {
        TrelisBase* global;
        explicit DepthScope(TrelisBase* g) : global(g) {
            if (global) global->changeModalDepth(1);
        }
        ~DepthScope() {
            if (global) global->changeModalDepth(-1);
        }
    } depth(global);
    ++runs;
    running = true;
    visible = true;
    while (running) {
        if (!sActions || sActions->empty()) {
            endRun();
            throw RuntimeError(QvCore::kErrGeneral,
                               QvCore::String("the dialog is still open but no action is queued"));
        }
        Action next = std::move(sActions->front());
        sActions->pop_front();
        next(*this);
    }
}

void TestWindowWidget::endRun() {
    running = false;
    visible = false;
}

} // namespace Trelis
