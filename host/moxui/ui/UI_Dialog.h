// UI_Dialog.h: the framework's dialog: a modal-capable window with a drawing supplier and a
// dialog view container, which Return, Enter and Escape reach when no function consumed them.
#pragma once

#include "moxui/ui/OS_Dialog.h"
#include "moxui/ui/UI_DialogViewContainer.h"

#include <boost/function.hpp>

namespace inkrig {
class SupplierInterface;
}

namespace moxui::ui {

class UI_Dialog : public OS_Dialog {
public:
    enum KindFlags { kKindDialog = 1, kKindPalette = 4, kKindBorderless = 8 };
    using ViewContainerFactory = boost::function<boost::intrusive_ptr<UI_DialogViewContainer>()>;

    // Makes the platform window (owned by owner, with the style word; the extended style is
    // 0x00010000, plus 0x1 unless borderless and 0x80 for a palette) and the view container (from
    // the factory, or a plain one), shown, as the dialog's only child. A location or size of
    // -2147483648 means none yet. The supplier is not owned and must outlive the dialog.
    UI_Dialog(inkrig::SupplierInterface& supplier, const moxcore::utility::WString& title,
              PointT<float> location, PointT<float> size, bool resizeable, HWND owner, bool, bool,
              bool, bool, std::uint32_t style, Flags<std::uint32_t> kind,
              const ViewContainerFactory& factory);

    UI_DialogViewContainer* GetDialogViewContainer() const { return mViewContainer.get(); }
    bool IsResizeable() const { return mResizeable; }
    Flags<std::uint32_t> GetKindFlags() const { return mKind; }
    inkrig::SupplierInterface* UI_GetDrawSupplier() override { return &mSupplier; }
    bool UI_SupportsInkrig() const override { return true; }
    // A key down of Return or Enter (host codes 4, 5) calls the container's Return function,
    // Escape (6) its Escape function.
    bool UI_HandleUnhandledKey(const KeyboardEvent& event) override;

private:
    inkrig::SupplierInterface& mSupplier;
    boost::intrusive_ptr<UI_DialogViewContainer> mViewContainer;
    bool mResizeable;
    Flags<std::uint32_t> mKind;
};

} // namespace moxui::ui
