// WindowDisplayProperties.cpp: showing a window (preparation, "onShow", the modal run of a
// dialog and its result) and hiding it.
#include "elements/WindowDisplayProperties.h"

#include "elements/WindowElement.h"
#include "model/LiveObjectRef.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/UIWidget.h"
#include "model/UIWidgetWindowInterface.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

constexpr std::uint32_t kDialogCancelled = 2; // any ending but close(n) and the default button

WindowElement* asWindowElement(QvCore::LiveObject& object) {
    auto* base = static_cast<WindowElementBase*>(object.getAs(WindowElementBase::kWindowKindID));
    return dynamic_cast<WindowElement*>(base);
}

// Restores the current window and drops the dialog's widget on every way out of its run. While
// the run lasts, `visible` is read from the host dialog, which the run shows.
class DialogRunScope {
public:
    explicit DialogRunScope(WindowElement& dialog)
        : mDialog(dialog), mPrevious(makeCurrentWindow(&dialog)) {
        mDialog.setStoredValueValid(kWzProperty_Visible, false);
    }
    ~DialogRunScope() {
        mDialog.setStoredValueValid(kWzProperty_Visible, true);
        makeCurrentWindow(mPrevious);
        mDialog.destroyWidget(); // the next show() builds a new widget tree
    }
    DialogRunScope(const DialogRunScope&) = delete;
    DialogRunScope& operator=(const DialogRunScope&) = delete;

private:
    WindowElement& mDialog;
    WindowElementBase* mPrevious;
};

} // namespace

int WindowDisplayProperties::call(QvCore::LiveObject& object, std::uint32_t id,
                                  const QvCore::Array& args, QvCore::Variant& result,
                                  QvCore::Error* error) {
    if (id != kWzProperty_Show && id != kWzProperty_Hide)
        return DisplayProperties::call(object, id, args, result, error);
    WindowElement* window = asWindowElement(object);
    if (!window) return setError(QvCore::kErrNotAFunction, id, error);
    LiveObjectRef keep(window); // the handlers may drop the script's last reference
    return catchAtBoundary(error, [&] {
        result.clear();
        if (id == kWzProperty_Show) return show(*window, result, error);
        hide(*window);
        return 0;
    });
}

int WindowDisplayProperties::show(WindowElement& window, QvCore::Variant& result,
                                  QvCore::Error* error) {
    // Marks the show for its whole run, also when it ends by an exception.
    struct ShowingScope {
        WindowElement& window;
        const bool wasShowing;
        explicit ShowingScope(WindowElement& shown) : window(shown), wasShowing(shown.isShowing()) {
            window.setShowing(true);
        }
        ~ShowingScope() { window.setShowing(wasShowing); }
    } showing(window);
    const int prepared = window.prepareShow(error);
    if (&window == getCurrentWindow())
        throw RuntimeError(QvCore::kErrGeneral,
                           QvCore::String("It is illegal to hide a dialog window then show it "
                                          "again"));
    if (prepared != 0) return prepared;
    window.notify("onShow");
    UIWidget* widget = window.getWidget(); // taken after the handler, which may close it
    if (window.isDialog()) {
        runDialog(window, widget, result);
        return 0;
    }
    if (widget) widget->show(true);
    result = QvCore::Variant(0);
    window.refreshPropertyFromView(kWzProperty_Visible);
    return 0;
}

// The widget's show returns when the modal run ends; the result is what the run left.
void WindowDisplayProperties::runDialog(WindowElement& window, UIWidget* widget,
                                        QvCore::Variant& result) {
    DialogRunScope scope(window);
    window.setModalResult(kDialogCancelled); // also drops a result left by an earlier run
    if (!widget) return;
    widget->show(true);
    result = QvCore::Variant(static_cast<int>(window.getModalResult()));
}

void WindowDisplayProperties::hide(WindowElement& window) {
    UIWidget* widget = window.getWidget();
    UIWidgetWindowInterface* windowInterface =
        widget ? static_cast<UIWidgetWindowInterface*>(
                     widget->getInterface(UIWidget::kWindowInterface))
               : nullptr;
    QvCore::Variant visible;
    window.getPropertyValue(kWzProperty_Visible, visible);
    if (visible.isUndefined()) {
        window.refreshPropertyFromView(kWzProperty_Visible);
        window.getPropertyValue(kWzProperty_Visible, visible);
    }
    if (!visible.toBoolean() || !windowInterface) return;
    // A dialog's run ends without a result of its own: show() returns what is set.
    if (window.isDialog())
        windowInterface->exitModal(0);
    else
        widget->show(false);
    window.refreshPropertyFromView(kWzProperty_Visible);
}

bool WindowDisplayProperties::setViewProperty(ElementBase& element, std::uint32_t id,
                                              const QvCore::Variant& value) {
    WindowElement* window = asWindowElement(element);
    if (id != kWzProperty_Visible || !window || !element.getWidget() || !value.toBoolean())
        return DisplayProperties::setViewProperty(element, id, value);
    // The show in progress shows the window: a push from inside it must not show it again.
    if (window->isShowInProgress()) return true;
    QvCore::Variant ignored;
    window->call(kWzProperty_Show, QvCore::Array(), ignored);
    return true;
}

} // namespace Trelis
