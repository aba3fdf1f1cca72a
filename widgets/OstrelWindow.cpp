// OstrelWindow.cpp: the window adapter's creation, kinds and styles, modal run, closing, keys,
// and default and cancel buttons.
#include "widgets/OstrelWindow.h"

#include "core/HostString.h"
#include "core/Ostrel_ResourceNameService.h"
#include "core/Ostrel_Trelis.h"
#include "core/Ostrel_TrelisFactory.h"
#include "elements/WindowElement.h"
#include "model/LiveObjectRef.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/TrelisBase.h"
#include "model/UIWidgetButtonInterface.h"
#include "widgets/DialogContainer.h"
#include "widgets/HostInputTranslation.h"
#include "widgets/WindowContainer.h"

#include "qvcore/Dialogs.h"
#include "win32/Windows.h"

#include <boost/make_shared.hpp>

#include <memory>

namespace Trelis {

namespace {

constexpr std::uint32_t kFlagBorderless = WindowElement::kStyleBorderless;
constexpr std::uint32_t kFlagCloseButton = WindowElement::kStyleCloseButton;
constexpr std::uint32_t kFlagIndependent = WindowElement::kStyleIndependent;
constexpr std::uint32_t kFlagMaximizeButton = WindowElement::kStyleMaximizeButton;
constexpr std::uint32_t kFlagMinimizeButton = WindowElement::kStyleMinimizeButton;
constexpr std::uint32_t kFlagResizeable = WindowElement::kStyleResizeable;

// Asked once per process: every later window gets the same answer.
bool isWindows7OrLater() {
    static const bool answer = [] {
        OSVERSIONINFOEXW info{};
        info.dwOSVersionInfoSize = sizeof(info);
        info.dwMajorVersion = 6;
        info.dwMinorVersion = 1;
        info.wServicePackMajor = 0;
        DWORDLONG mask = 0;
        mask = VerSetConditionMask(mask, VER_MAJORVERSION, VER_GREATER_EQUAL);
        mask = VerSetConditionMask(mask, VER_MINORVERSION, VER_GREATER_EQUAL);
        mask = VerSetConditionMask(mask, VER_SERVICEPACKMAJOR, VER_GREATER_EQUAL);
        return VerifyVersionInfoW(&info, VER_MAJORVERSION | VER_MINORVERSION | VER_SERVICEPACKMAJOR,
                                  mask) != FALSE;
    }();
    return answer;
}

bool creationBool(const ElementBase& element, const char* key) {
    QvCore::Variant value;
    element.getCreationProperty(value, key, 0);
    return value.isDefined() && value.toBoolean();
}

inkrig::SupplierInterface& platformSupplier() {
    Ostrel_ResourceNameService* service = Ostrel_TrelisFactory::getPlatformService();
    if (!service || !service->osSupplier()) throw RuntimeError(-33);
    return *service->osSupplier();
}

HWND applicationMainWindow() {
    auto* entry = dynamic_cast<Ostrel_Trelis*>(TrelisBase::getInstance());
    return entry ? entry->getAppEnvironment().mainWindow : nullptr;
}

// The host may keep a host window, with the functions installed on it, after its widget is gone
// (a wrapped window stays the host's): each function holds the widget only weakly and does
// nothing, answering false, once the widget is deleted.
template <class Signature, class Function>
boost::shared_ptr<boost::function<Signature>> callback(const std::shared_ptr<OstrelWindow*>& self,
                                                       Function function) {
    return boost::make_shared<boost::function<Signature>>(
        [weak = std::weak_ptr<OstrelWindow*>(self), function](auto&&... args) {
            if (std::shared_ptr<OstrelWindow*> window = weak.lock())
                return function(**window, std::forward<decltype(args)>(args)...);
            using Result = typename boost::function<Signature>::result_type;
            return Result();
        });
}

} // namespace

// ---- Creation ----

// The host window comes as its node, as host controls are compared.
UIWidget* OstrelWindow::newWidget(ElementBase& element, void* hostWindow) {
    if (!element.getAs(WindowElementBase::kWindowKindID)) throw RuntimeError(-33);
    if (!hostWindow) return new OstrelWindow(element);
    auto* window =
        dynamic_cast<moxui::ui::OS_Window*>(static_cast<moxui::ui::UI_Node*>(hostWindow));
    if (!window) throw RuntimeError(-33);
    return new OstrelWindow(element, *window);
}

OstrelWindow::OstrelWindow(ElementBase& element)
    : UIWidgetWindowInterface(element), IFrameWidget(element) {
    platformSupplier(); // no window without a platform to draw it
    mOwnerWindow = applicationMainWindow();
    computeWindowStyle(element);
    createContainer();
    wireCallbacks();
}

OstrelWindow::OstrelWindow(ElementBase& element, moxui::ui::OS_Window& hostWindow)
    : UIWidgetWindowInterface(element), IFrameWidget(element), mContainer(&hostWindow) {
    wireCallbacks();
}

OstrelWindow::~OstrelWindow() {
    mSelf.reset(); // from here on the host's functions find no widget
    releaseWindowReferences();
}

void OstrelWindow::computeWindowStyle(ElementBase& element) {
    mDialogFlags = 0;
    mIsDialog = mIsPalette = mIsResizeable = false;
    mSuppressMoveNotify = mSuppressResizeNotify = false;

    const QvCore::String& type = element.getType();
    bool isWindow = false;
    if (type.endsWith("dialog"))
        mIsDialog = true;
    else if (type.endsWith("palette"))
        mIsPalette = true;
    else if (type.endsWith("window"))
        isWindow = true;
    else
        throw RuntimeError(19, type);

    const std::uint32_t flags = element.getCreationFlags();
    const bool borderless = flags & kFlagBorderless;
    const bool closeButton = !(flags & kFlagCloseButton) || creationBool(element, "closeButton");
    const bool maximizeButton =
        (flags & kFlagMaximizeButton) ? creationBool(element, "maximizeButton") : isWindow;
    const bool minimizeButton =
        (flags & kFlagMinimizeButton) ? creationBool(element, "minimizeButton") : isWindow;
    if (flags & kFlagIndependent) mOwnerWindow = nullptr;
    mIsResizeable = flags & kFlagResizeable;

    QvCore::Variant closeOnKey;
    element.getCreationProperty(closeOnKey, "closeOnKey", 0);
    if (closeOnKey.isDefined()) mCloseKey.parseKeyName(closeOnKey.toString());

    mWindowStyle = 0x06000000;
    mWindowExStyle = isWindow ? 0x00050000 : mIsPalette ? 0x00010080 : 0x00010000;
    if (borderless) {
        mWindowStyle = 0x86000000;
    } else {
        mWindowStyle = closeButton ? 0x06C80000 : 0x06C00000;
        if (minimizeButton) mWindowStyle |= 0x00020000;
        if (maximizeButton) mWindowStyle |= 0x00010000;
        if (mIsResizeable) mWindowStyle |= 0x00040000;
        mWindowExStyle |= isWindow ? 0x00000100 : mIsDialog ? 0x00000001 : 0;
    }
    if ((mWindowExStyle & 0x80) && isWindows7OrLater()) mWindowStyle |= 0x00000080;

    mDialogFlags = borderless   ? moxui::ui::UI_Dialog::kKindBorderless
                   : mIsPalette ? moxui::ui::UI_Dialog::kKindPalette
                                : moxui::ui::UI_Dialog::kKindDialog;
}

void OstrelWindow::createContainer() {
    const float unplaced = WindowContainer::kUnplaced;
    if (mIsDialog) {
        boost::intrusive_ptr<DialogContainer> dialog(new DialogContainer(
            platformSupplier(), moxcore::utility::WString(), {unplaced, unplaced},
            {unplaced, unplaced}, mIsResizeable, mOwnerWindow, true, false, true, true,
            mWindowStyle, moxui::ui::Flags<std::uint32_t>(mDialogFlags), {}));
        mContainer = dialog;
        moxui::ui::UI_DialogViewContainer* view = dialog->GetDialogViewContainer();
        mContentView = new moxui::ui::UI_SubView;
        view->ChildPushBack(mContentView);
        mContentView->UI_Show(true);
        mContentView->UI_SetClipToSelfEnabled(true);
        view->SetOnEscapeKeyCallBack(
            callback<void()>(mSelf, [](OstrelWindow& window) { window.onEscapeKey(); }));
        view->SetOnReturnKeyCallBack(
            callback<void()>(mSelf, [](OstrelWindow& window) { window.onReturnKey(); }));
        return;
    }
    boost::intrusive_ptr<WindowContainer> window(new WindowContainer);
    mContainer = window;
    window->createWindow(u"", mOwnerWindow, unplaced, unplaced, unplaced, unplaced, mWindowStyle,
                         mWindowExStyle);
    window->ChildPushBack(window->contentView());
}

void OstrelWindow::wireCallbacks() {
    using moxui::ui::KeyboardEvent;
    using moxui::ui::UI_Node;
    if (BaseContainer* base = baseContainer()) {
        base->setResizeCallback(callback<void(bool)>(
            mSelf, [](OstrelWindow& window, bool sizing) { window.onWindowResize(sizing); }));
        base->setMoveCallback(callback<void(bool)>(
            mSelf, [](OstrelWindow& window, bool moving) { window.onWindowMove(moving); }));
        base->setActivationCallback(callback<void(bool)>(
            mSelf, [](OstrelWindow& window, bool active) { window.onWindowActivation(active); }));
        base->setCloseCallback(callback<bool(BaseContainer::Response)>(
            mSelf,
            [](OstrelWindow& window, BaseContainer::Response) { return window.onWindowClose(); }));
    }
    mContainer->UI_AddCustomKeyboardEventFunction(
        callback<bool(UI_Node*, const KeyboardEvent&, bool&)>(
            mSelf, [](OstrelWindow& window, UI_Node* node, const KeyboardEvent& event,
                      bool& handled) { return window.handleWindowKey(node, event, handled); }),
        0);
    mGraphics.initialize(*this);
    if (mContentView)
        mContentView->UI_SetCustomDrawFunction(callback<bool(UI_Node*, inkrig::Inkrig*)>(
            mSelf, [](OstrelWindow& window, UI_Node* node, inkrig::Inkrig* context) {
                return window.drawContentBackground(node, context);
            }));
}

BaseContainer* OstrelWindow::baseContainer() const {
    return dynamic_cast<BaseContainer*>(mContainer.get());
}

moxui::ui::OS_Dialog* OstrelWindow::hostDialog() const {
    return mIsDialog ? dynamic_cast<DialogContainer*>(mContainer.get()) : nullptr;
}

WindowElementBase* OstrelWindow::windowElement() const {
    return static_cast<WindowElementBase*>(
        getWindowElement().getAs(WindowElementBase::kWindowKindID));
}

// ---- UIWidget ----

void OstrelWindow::invalidate() {
    releaseWindowReferences();
    UIWidget::invalidate();
}

// The host window node, so that whoever compares host controls compares nodes.
void* OstrelWindow::getFrameworkControl() const {
    return static_cast<moxui::ui::UI_Node*>(mContainer.get());
}

void* OstrelWindow::getInterface(int id) {
    if (id == kGraphicsInterface) return static_cast<UIWidgetGraphicsInterface*>(&mGraphics);
    if (id == kWindowInterface) return static_cast<UIWidgetWindowInterface*>(this);
    return IFrameWidget::getInterface(id);
}

bool OstrelWindow::getEnabled() {
    return mContainer->UI_IsEnabled();
}

void OstrelWindow::setEnabled(bool enabled) {
    mContainer->UI_SetEnabled(enabled);
}

void OstrelWindow::setHelpTip(const QvCore::String& text) {
    mContainer->UI_SetToolTip(toHostString(text), 400);
}

void OstrelWindow::setText(const QvCore::String& text) {
    mContainer->UI_SetTitle(toHostString(text));
}

bool OstrelWindow::getVisible() {
    return mContainer->UI_IsShown();
}

void OstrelWindow::show(bool shown) {
    if (mIsDialog) {
        if (shown)
            runModalDialog();
        else
            endModalDialog();
        return;
    }
    mSuppressMoveNotify = mSuppressResizeNotify = true;
    mContainer->UI_Show(shown);
    mSuppressMoveNotify = mSuppressResizeNotify = false;
    if (shown && mIsActive) mContainer->UI_Activate();
}

void OstrelWindow::doNotifyWithDetails(const QvCore::String& eventName, const QvCore::Array&) {
    if (eventName == QvCore::String("onClose")) closeWindow();
}

// ---- IFrameWidget ----

void OstrelWindow::ChildPushBack(NodeP node) {
    auto* view = static_cast<moxui::ui::UI_Container*>(
        mContentView ? mContentView.get() : dynamic_cast<moxui::ui::UI_Container*>(rootView()));
    if (view && node) view->ChildPushBack(node);
}

void OstrelWindow::storeReference(ElementBase& element) {
    element.addRef();
    mStoredReferences.push_back(&element);
}

void OstrelWindow::releaseWindowReferences() {
    while (!mStoredReferences.empty()) {
        ElementBase* element = mStoredReferences.back();
        mStoredReferences.pop_back();
        element->release();
    }
}

moxui::ui::UI_Node* OstrelWindow::rootView() const {
    if (auto* dialog = dynamic_cast<moxui::ui::UI_Dialog*>(mContainer.get()))
        return dialog->GetDialogViewContainer();
    if (auto* window = dynamic_cast<WindowContainer*>(mContainer.get()))
        return window->contentView();
    return mContainer.get(); // a foreign window holds its content itself
}

// ---- The modal run ----

void OstrelWindow::runModalDialog() {
    moxui::ui::OS_Dialog* dialog = hostDialog();
    if (!dialog) return;
    // Undoes the run's set-up on the normal path and when the loop leaves by an exception.
    struct ModalRunGuard {
        TrelisBase* global = TrelisBase::getInstance();
        bool installedCallback = false;
        HWND disabledOwner = nullptr;
        std::unique_ptr<QvCore::DialogModality> modality;
        ~ModalRunGuard() {
            if (disabledOwner) EnableWindow(disabledOwner, TRUE);
            modality.reset();
            if (installedCallback) QvCore::Dialogs::setAppModalityCallback(nullptr);
            if (global) global->changeModalDepth(-1);
        }
    } guard;
    if (guard.global) guard.global->changeModalDepth(1);
    if (QvCore::AppModalityCallback previous = QvCore::Dialogs::setAppModalityCallback([](bool) {}))
        QvCore::Dialogs::setAppModalityCallback(previous);
    else
        guard.installedCallback = true;
    guard.modality = std::make_unique<QvCore::DialogModality>();
    if (HWND owner = GetWindow(dialog->GetPlatformWindow(false), GW_OWNER))
        if (!EnableWindow(owner, FALSE)) guard.disabledOwner = owner;
    dialog->RunModal();
}

void OstrelWindow::endModalDialog() {
    if (moxui::ui::OS_Dialog* dialog = hostDialog()) {
        dialog->EndModal();
        dialog->PostClose();
    }
}

void OstrelWindow::processModalEvents() {
    if (moxui::ui::OS_Dialog* dialog = hostDialog()) dialog->ModalDuring();
}

void OstrelWindow::exitModal(int result) {
    if (!mIsDialog) return;
    if (WindowElementBase* window = windowElement())
        window->setModalResult(static_cast<std::uint32_t>(result));
    show(false);
}

// ---- Closing ----

void OstrelWindow::close() {
    doNotify("onClose");
}

void OstrelWindow::closeWindow() {
    if (BaseContainer* base = baseContainer()) base->invokeCloseCallback();
}

// Answers true to keep the host window: the close was vetoed, or a window is only hidden.
bool OstrelWindow::onWindowClose() {
    ElementBase& element = getWindowElement();
    LiveObjectRef keep(&element); // the handler may drop the script's last reference
    WindowElementBase* window = windowElement();
    QvCore::Variant answer;
    const int code = element.notify("onClose", QvCore::Array(), answer, nullptr);
    if (code == 0 && answer.isDefined() && !answer.toBoolean()) {
        // A close that did not happen leaves no result behind for a later one.
        if (window && mIsDialog) window->setModalResult(2);
        return true;
    }
    if (!mIsDialog) {
        QvCore::Variant ignored;
        element.call(kWzProperty_Hide, QvCore::Array(), ignored);
        releaseWindowReferences();
        return true;
    }
    endModalDialog();
    releaseWindowReferences();
    return false;
}

// ---- Keys ----

void OstrelWindow::onEscapeKey() {
    if (mCancelWidget)
        const_cast<UIWidget*>(mCancelWidget)->doNotify("onClick");
    else
        doNotify("onClose");
}

void OstrelWindow::onReturnKey() {
    if (mDefaultWidget) const_cast<UIWidget*>(mDefaultWidget)->doNotify("onClick");
}

bool OstrelWindow::handleWindowKey(moxui::ui::UI_Node*, const moxui::ui::KeyboardEvent& event,
                                   bool& handled) {
    handled = false;
    const KeyState key = translateKeyboardEvent(event);
    if (mCloseKey.hasValidCode() && key.getCode() != KeyState::kNoKey && event.IsActionKeyDown() &&
        mCloseKey.matchesKeyAndModifiers(key)) {
        close();
        handled = true;
        return handled;
    }
    if (mIsDialog || !event.IsActionKeyDown()) return handled;
    const int code = event.GetCode();
    if ((code == moxui::ui::KeyboardCode::kReturn || code == moxui::ui::KeyboardCode::kEnter) &&
        mDefaultWidget)
        const_cast<UIWidget*>(mDefaultWidget)->doNotify("onClick");
    else if (code == moxui::ui::KeyboardCode::kEscape && mCancelWidget)
        const_cast<UIWidget*>(mCancelWidget)->doNotify("onClick");
    return handled;
}

// ---- Default and cancel buttons ----

namespace {

// Stores the widget when it is a button, telling the old and the new one; answers the button
// node to hand to the host dialog, or null.
IFrameWidget::TextButtonP storeButton(const UIWidget*& field, const UIWidget* widget,
                                      void (UIWidgetButtonInterface::*mark)(bool)) {
    if (field)
        if (auto* old = static_cast<UIWidgetButtonInterface*>(
                const_cast<UIWidget*>(field)->getInterface(UIWidget::kButtonInterface)))
            (old->*mark)(false);
    if (!widget) {
        field = nullptr;
        return nullptr;
    }
    auto* button = static_cast<UIWidgetButtonInterface*>(
        const_cast<UIWidget*>(widget)->getInterface(UIWidget::kButtonInterface));
    if (!button) return nullptr;
    field = widget;
    (button->*mark)(true);
    auto* frame = dynamic_cast<IFrameWidget*>(const_cast<UIWidget*>(widget));
    return frame ? frame->getHostTextButton() : nullptr;
}

} // namespace

void OstrelWindow::setDefaultWidget(const UIWidget* widget) {
    TextButtonP button =
        storeButton(mDefaultWidget, widget, &UIWidgetButtonInterface::setDefaultButton);
    auto* dialog = static_cast<DialogContainer*>(hostDialog());
    if (button && dialog) dialog->GetDialogViewContainer()->SetOkButton(button, true);
}

void OstrelWindow::setCancelWidget(const UIWidget* widget) {
    TextButtonP button =
        storeButton(mCancelWidget, widget, &UIWidgetButtonInterface::setCancelButton);
    auto* dialog = static_cast<DialogContainer*>(hostDialog());
    if (button && dialog) dialog->GetDialogViewContainer()->SetCancelButton(button, true);
}

} // namespace Trelis
