// OstrelGroup.cpp: the group adapter (creation, sizes, children, background).
#include "widgets/OstrelGroup.h"

#include "core/Ostrel_WidgetGState.h"
#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/RuntimeError.h"
#include "model/UIColorSource.h"
#include "model/UIWidgetGState.h"

#include "inkrig/Inkrig.h"

namespace Trelis {

// ---- Creation ----

UIWidget* OstrelGroup::newWidget(ElementBase& element, void* hostView) {
    if (!hostView) return new OstrelGroup(element);
    // The void pointer is read as a UI_Node before its real type is tested, so the caller has to
    // pass a pointer that was a UI_Node when it became void. The dynamic_cast then gives null for
    // a node of another kind.
    auto* view = dynamic_cast<moxui::ui::UI_SubView*>(static_cast<moxui::ui::UI_Node*>(hostView));
    if (!view) throw RuntimeError(kErrNoPlatformObject);
    return new OstrelGroup(element, ControlP(view));
}

OstrelGroup::OstrelGroup(QvCore::LiveObject& element) : OstrelWidgetCommons(element) {
    mControl = new moxui::ui::UI_SubView();
    attachControl(true);
}

OstrelGroup::OstrelGroup(QvCore::LiveObject& element, ControlP hostView)
    : OstrelWidgetCommons(element) {
    adoptControl(std::move(hostView));
    attachControl(true);
}

// ---- Sizes ----

void OstrelGroup::getPreferredSize(unsigned& width, unsigned& height) {
    controlSize(width, height);
}

void OstrelGroup::getFrameSize(unsigned width, unsigned height, unsigned& frameWidth,
                               unsigned& frameHeight) {
    frameWidth = width + 4;
    frameHeight = height + 2;
}

// ---- Children and drawing ----

void OstrelGroup::ChildPushBack(NodeP node) {
    mControl->ChildPushBack(node);
}

void OstrelGroup::applyBackgroundColor(Color, bool) {
    // Both arguments go unread: repainting is enough, because handleCustomDraw takes the brush
    // from mGState.
    mControl->UI_Invalidate();
}

bool OstrelGroup::handleCustomDraw(moxui::ui::UI_Node* node, inkrig::Inkrig* context) {
    if (node != mControl.get()) return false; // children draw themselves
    // A true result from the base ends the drawing here, and no brush is filled in.
    if (OstrelWidgetCommons::handleCustomDraw(node, context)) return true;
    if (!mGState || !context || !context->GetDrawingInterface()) return false;
    // The brush is chosen by the view's present enabled state, so a disabled group can show
    // another background.
    QvCore::LiveObject* brush = mGState->getBackgroundColor(mControl->UI_IsEnabled());
    if (!brush) return false;
    // Opaque black stays in use when the brush has no UIColorSource interface.
    Color color{0, 0, 0, 1};
    if (auto* source = static_cast<UIColorSource*>(brush->getAs(UIColorSource::kInterfaceID)))
        source->getColor(color);
    context->GetDrawingInterface()->FillRect(
        mControl->UI_GetLocalRectF(false),
        {static_cast<float>(color.red), static_cast<float>(color.green),
         static_cast<float>(color.blue), static_cast<float>(color.alpha)});
    // False even after the fill, so that the host's own drawing still follows.
    return false;
}

} // namespace Trelis
