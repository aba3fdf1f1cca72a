// OstrelGroup.h: the platform widget of the group: a frameless host sub-view that holds the
// children's controls and paints the background a script gave it.
#pragma once

#include "moxui/ui/UI_SubView.h"
#include "widgets/OstrelWidgetCommons.h"

namespace Trelis {

// Owned by its element like every widget. A host view it was given stays the host's: the
// widget holds one reference to it.
class OstrelGroup : public OstrelWidgetCommons<moxui::ui::UI_SubView> {
public:
    // Without a host view a new sub-view; with one (a UI_SubView) that view. Any other host
    // node: RuntimeError -33.
    static UIWidget* newWidget(ElementBase& element, void* hostView);

    explicit OstrelGroup(QvCore::LiveObject& element);
    OstrelGroup(QvCore::LiveObject& element, ControlP hostView);

    // ---- UIWidget ----
    // The view's size with 2 added to the height, truncated.
    void getPreferredSize(unsigned& width, unsigned& height) override;
    void getFrameSize(unsigned width, unsigned height, unsigned& frameWidth,
                      unsigned& frameHeight) override;

    // ---- IFrameWidget ----
    void ChildPushBack(NodeP node) override;
    // The colour is read again when the view is drawn.
    void applyBackgroundColor(Color color, bool enabled) override;
    // Without a script "onDraw", fills the view with its background brush, if any, and leaves
    // the rest of the drawing to the host.
    bool handleCustomDraw(moxui::ui::UI_Node* node, inkrig::Inkrig* context) override;
};

} // namespace Trelis
