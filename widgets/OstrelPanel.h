// OstrelPanel.h: the platform widget of a plain panel: a host outline box holding a title label on
// its frame line and a content view for the children's controls; the creator of every panel kind.
#pragma once

#include "moxui/controls/UI_OutlineBox.h"
#include "moxui/controls/UI_StaticText.h"
#include "moxui/ui/UI_SubView.h"
#include "qvcore/Rect.h"
#include "widgets/OstrelWidgetCommons.h"

#include <memory>

namespace Trelis {

// Owned by its element like every widget. Holds counted references to its title label and
// content view, both children of the outline box; a host outline box it was given stays the
// host's. The label's key function reaches the widget through a slot the destructor empties.
class OstrelPanel : public OstrelWidgetCommons<moxui::controls::UI_OutlineBox> {
public:
    // With a host view (a UI_OutlineBox, else RuntimeError -33): a panel over it. Without one,
    // by the element's type: a tab page for "tab" (only inside a tabbed panel), a tabbed panel
    // for "tabbedpanel", else a panel, which cannot be a page of a tabbed panel; a kind in the
    // wrong place is refused with RuntimeError -33.
    static UIWidget* newWidget(ElementBase& element, void* hostView);

    explicit OstrelPanel(QvCore::LiveObject& element);
    OstrelPanel(QvCore::LiveObject& element, ControlP hostView);
    ~OstrelPanel() override;

    // ---- UIWidget ----
    // 0 x 0 without a title, else the title's size with 28 added to the width and 4 to the
    // height.
    void getPreferredSize(unsigned& width, unsigned& height) override;
    // The title's drop is added to the height.
    void getFrameSize(unsigned width, unsigned height, unsigned& frameWidth,
                      unsigned& frameHeight) override;
    // A side of 2 or less is made 2: such a panel is drawn as a line.
    void setBounds(const QvCore::Rect& bounds) override;
    QvCore::String getText() override;
    // "&" marks the mnemonic character; a text without a marker keeps the mnemonic as it was.
    void setText(const QvCore::String& text) override;

    // ---- IFrameWidget ----
    void ChildPushBack(NodeP node) override;
    // The title takes the host's default text colour of the state, not the pen's colour.
    void applyForegroundColor(Color color, bool enabled) override;
    void applyBackgroundColor(Color color, bool enabled) override;
    // Without a script "onDraw": the background inside the frame, and the line of a thin
    // panel; the host draws the frame and the title.
    bool handleCustomDraw(moxui::ui::UI_Node* node, inkrig::Inkrig* context) override;

    // The title label's key function: the mnemonic key notifies "onShortcutKey", or focuses
    // the panel when it has no handler.
    bool handleTitleMnemonic(moxui::ui::UI_Node* node, const moxui::ui::KeyboardEvent& event,
                             bool& handled);

    // ---- What the title measured (read by tests) ----
    bool hasTitle() const { return mHasTitle; }
    int titleDrop() const { return mTitleDrop; }
    const QvCore::Rect& titleRect() const { return mTitleRect; }
    moxui::controls::UI_StaticText* titleLabel() const { return mTitleText.get(); }
    moxui::ui::UI_SubView* contentView() const { return mContentView.get(); }

private:
    void buildPanel();
    void measureTitle();
    void layoutTitle();
    void drawLine(inkrig::Inkrig& context);

    boost::intrusive_ptr<moxui::controls::UI_StaticText> mTitleText;
    boost::intrusive_ptr<moxui::ui::UI_SubView> mContentView;
    bool mHasTitle = false;
    int mTitleDrop = 2;
    QvCore::Rect mTitleRect{};
    QvCore::Rect mContentInsets{}; // left, top, right and bottom distances
    std::shared_ptr<OstrelPanel*> mSelf;
};

} // namespace Trelis
