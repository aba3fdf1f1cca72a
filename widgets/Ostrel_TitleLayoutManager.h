// Ostrel_TitleLayoutManager.h: the title of a titled control shown as a host static text next to
// it, with the title's mnemonic as a shortcut to the control.
#pragma once

#include "layout/TitleLayoutManager.h"
#include "moxui/controls/UI_StaticText.h"
#include "moxui/ui/KeyboardEvent.h"

#include <boost/intrusive_ptr.hpp>

#include <memory>

namespace Trelis {

class IFrameWidget;

// Mixed into the adapters of drop-down lists, icon buttons, images and tabbed panels, which own
// it. The label lives in the host view of the element's parent, beside the control, until the
// manager goes or makes a new one; the manager holds one reference to it.
class Ostrel_TitleLayoutManager : public TitleLayoutManager {
public:
    explicit Ostrel_TitleLayoutManager(int kind);
    ~Ostrel_TitleLayoutManager() override;

    // Also makes the label, hands it to the parent element's widget, shows it, installs the
    // mnemonic handler and aligns the label's text from the element's title layout.
    void attachWidget(UIWidget* widget, int flags) override;
    // The label shows the text without its mnemonic marker; a marker before a character makes
    // that character the mnemonic, a text without one keeps the mnemonic as it was.
    void setTitleText(const QvCore::String& text) override;
    void placeTitleLabel(const QvCore::Rect& rect) override;
    // The titled control places itself from the content rectangle.
    void placeContent(const QvCore::Rect&) override {}

    // Called by the titled adapters when their element is enabled, disabled, shown or hidden.
    void setTitleEnabled(bool enabled);
    void showTitle(bool shown);
    // The parent element's widget was made again: the label goes into its new host view.
    void rejoinParentView();
    // Records the frame size and answers the whole size with the title, as the adapters report it.
    void totalSizeOfFrame(double frameWidth, double frameHeight, unsigned& width, unsigned& height);

    moxui::controls::UI_StaticText* titleLabel() const { return mLabel.get(); }
    char16_t titleMnemonic() const { return mMnemonicChar; }

protected:
    UIFont* getTitleFont() override;
    void measureCharacters(int count, const QvCore::String& text, double& width,
                           double& height) override;
    QvCore::String truncateTitle(const QvCore::String& text, int width, UIFont* font,
                                 int mode) override;
    void getTitleTextColor(bool enabled, UIWidgetGraphicsInterface::Pen& pen) override;

private:
    // A key down of the mnemonic on an enabled label whose parents are shown is the titled
    // control's shortcut; inside an edit field only with the mnemonic modifier.
    bool handleMnemonicKey(moxui::ui::UI_Node* node, const moxui::ui::KeyboardEvent& event,
                           bool& handled);

    IFrameWidget* mTitledWidget = nullptr;
    boost::intrusive_ptr<moxui::controls::UI_StaticText> mLabel;
    char16_t mMnemonicChar = 0;
    // The label's handler outlives the manager in the host; it reaches the manager through this.
    std::shared_ptr<Ostrel_TitleLayoutManager*> mSelf;
};

} // namespace Trelis
