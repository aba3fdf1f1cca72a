// OstrelTabView.cpp: the tab page adapter (registration with its tabbed panel, geometry, state,
// text).
#include "widgets/OstrelTabView.h"

#include "core/HostString.h"
#include "core/Ostrel_WidgetGState.h"
#include "model/ElementBase.h"
#include "widgets/OstrelTabbedPanel.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace Trelis {

// ---- Creation ----

OstrelTabView::OstrelTabView(QvCore::LiveObject& element) : OstrelWidgetCommons(element) {
    mControl = new moxui::controls::UI_TabView();
    attachControl(false); // the tab container places the view
    mTabbedPanel = dynamic_cast<OstrelTabbedPanel*>(platformWidgetOf(uiElementGetParent()));
    assert(mTabbedPanel && "a tab page is made only inside a tabbed panel");
    // Made here: attachControl(false) gives the page no graphics state.
    mGState = std::make_unique<Ostrel_WidgetGState>(*this);
    mGraphics.initialize(*this);
    mTabIndex = mTabbedPanel->addTabPage(*this);
}

OstrelTabView::~OstrelTabView() {
    leaveTabbedPanel();
}

void OstrelTabView::invalidate() {
    leaveTabbedPanel();
    // The tab container took the view out: the template's hiding and removal do not apply.
    UIWidget::invalidate();
}

void OstrelTabView::leaveTabbedPanel() {
    if (!isValid() || !mTabbedPanel) return;
    OstrelTabbedPanel* panel = std::exchange(mTabbedPanel, nullptr);
    panel->removeTabPage(*this, true);
}

// ---- Geometry ----

void OstrelTabView::getMinimumSize(unsigned& width, unsigned& height) {
    QvCore::Rect content;
    if (mTabbedPanel) mTabbedPanel->pageContentRect(content);
    width = static_cast<unsigned>(std::max(0.0, content.width()));
    height = static_cast<unsigned>(std::max(0.0, content.height()));
}

void OstrelTabView::setBounds(const QvCore::Rect& bounds) {
    QvCore::Rect rect = bounds;
    QvCore::Rect content;
    if (mTabbedPanel) mTabbedPanel->pageContentRect(content);
    rect.moveBy(content.left, content.top);
    mControl->UI_SetLocalRectF({static_cast<float>(rect.left), static_cast<float>(rect.top),
                                static_cast<float>(rect.width()),
                                static_cast<float>(rect.height())});
}

// ---- State and text ----

void OstrelTabView::setEnabled(bool enabled) {
    mPageEnabled = enabled;
    if (mTabbedPanel) mTabbedPanel->setTabEnabled(mTabIndex, enabled);
}

void OstrelTabView::show(bool shown) {
    mPageVisible = shown;
    if (mTabbedPanel) mTabbedPanel->setTabVisible(mTabIndex, shown);
}

QvCore::String OstrelTabView::getText() {
    return fromHostString(mControl->GetName());
}

void OstrelTabView::setText(const QvCore::String& text) {
    if (mTabbedPanel) mTabbedPanel->setTabText(mTabIndex, text);
}

void OstrelTabView::ChildPushBack(NodeP node) {
    mControl->ChildPushBack(node);
}

} // namespace Trelis
