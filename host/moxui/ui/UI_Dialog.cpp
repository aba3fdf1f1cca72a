// UI_Dialog.cpp: dialog construction and its Return and Escape keys.
#include "moxui/ui/UI_Dialog.h"

namespace moxui::ui {

namespace {

constexpr float kNoValue = -2147483648.0f;

} // namespace

UI_Dialog::UI_Dialog(inkrig::SupplierInterface& supplier, const moxcore::utility::WString& title,
                     PointT<float> location, PointT<float> size, bool resizeable, HWND owner, bool,
                     bool, bool, bool, std::uint32_t style, Flags<std::uint32_t> kind,
                     const ViewContainerFactory& factory)
    : mSupplier(supplier), mResizeable(resizeable), mKind(kind) {
    std::uint32_t exStyle = WS_EX_CONTROLPARENT;
    if (!kind.Test(kKindBorderless)) exStyle |= WS_EX_DLGMODALFRAME;
    if (kind.Test(kKindPalette)) exStyle |= WS_EX_TOOLWINDOW;
    createHandle(owner, style, exStyle);
    UI_SetTitle(title);
    RectT<float> client;
    if (location.x > kNoValue && location.y > kNoValue) client = {location.x, location.y, 0, 0};
    if (size.x > kNoValue && size.y > kNoValue) {
        client.width = size.x;
        client.height = size.y;
    }
    UI_Node::UI_SetLocalRectF(client); // no move or size message while the dialog is made
    mViewContainer = factory ? factory() : nullptr;
    if (!mViewContainer) mViewContainer = new UI_DialogViewContainer;
    mViewContainer->UI_Show(true);
    ChildPushBack(mViewContainer);
}

bool UI_Dialog::UI_HandleUnhandledKey(const KeyboardEvent& event) {
    if (!event.IsActionKeyDown() || !mViewContainer) return false;
    const int code = event.GetCode();
    if (code == KeyboardCode::kReturn || code == KeyboardCode::kEnter)
        return mViewContainer->InvokeReturnKey();
    if (code == KeyboardCode::kEscape) return mViewContainer->InvokeEscapeKey();
    return false;
}

} // namespace moxui::ui
