// UI_TabContainer.cpp: pages, the front tab and tab clicks of the host tab container.
#include "moxui/controls/UI_TabContainer.h"

namespace moxui::controls {

UI_TabContainer::UI_TabContainer() : mWell(new UI_TabWell), mViews(new ui::UI_SubView) {
    ChildPushBack(mWell);
    ChildPushBack(mViews);
    mWell->UI_Show(true);
    mViews->UI_Show(true);
}

void UI_TabContainer::AddTab(const boost::intrusive_ptr<UI_TabView>& view, int index) {
    if (!view) return;
    mViews->ChildPushBack(view);
    mWell->InsertTab(view, index);
}

bool UI_TabContainer::TabClicked(int index) {
    BringTabToFront(index);
    const boost::shared_ptr<TabClickedFunction> function = mTabClicked; // it may replace itself
    return function && !function->empty() && (*function)(this, index);
}

void UI_TabContainer::UI_SizeChanged(const ui::RectT<float>& rect) {
    mSize = rect;
    mViews->UI_SetLocalRectF({0, 0, rect.width, rect.height});
}

} // namespace moxui::controls
