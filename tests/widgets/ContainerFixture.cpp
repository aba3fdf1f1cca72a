// ContainerFixture.cpp: the group and panel classes for the dialog, and the recorded custom draw.
#include "ContainerFixture.h"

#include "elements/GroupElement.h"
#include "elements/PanelElement.h"
#include "moxui/ui/Theme.h"
#include "widgets/OstrelGroup.h"
#include "widgets/OstrelPanel.h"

#include <sstream>

namespace Trelis {

void ContainerFixture::SetUp() {
    ButtonFixture::SetUp();
    // The class registry holds each prototype.
    (new GroupElement(OstrelGroup::newWidget))->release();
    (new PanelElement(OstrelPanel::newWidget))->release();
    mSupplier.reset(inkrig::NewOSSupplier());
    mMadeTheme = !moxui::ui::Theme::Get();
    if (mMadeTheme) moxui::ui::Theme::Initialize(new moxui::ui::Theme);
}

void ContainerFixture::TearDown() {
    ButtonFixture::TearDown();
    if (mMadeTheme) moxui::ui::Theme::Terminate();
}

bool ContainerFixture::customDraw(moxui::ui::UI_Node& node) {
    drawing.Clear();
    inkrig::Inkrig context(mSupplier.get(), &drawing);
    const auto& function = node.GetCustomDrawFunction();
    return function && (*function)(&node, &context);
}

std::vector<std::string> ContainerFixture::drawn() const {
    std::vector<std::string> ops;
    for (const inkrig::DrawOp& op : drawing.GetOps()) {
        std::ostringstream text;
        text << inkrig::Describe(op) << " rgba(" << op.color.red << ',' << op.color.green << ','
             << op.color.blue << ',' << op.color.alpha << ')';
        if (op.kind == inkrig::DrawOp::kStrokeRect) text << " width " << op.lineWidth;
        ops.push_back(text.str());
    }
    return ops;
}

} // namespace Trelis
