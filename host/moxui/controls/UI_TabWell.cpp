// UI_TabWell.cpp: tab items, their clicks and the front tab.
#include "moxui/controls/UI_TabWell.h"

#include "moxui/controls/UI_TabContainer.h"
#include "moxui/ui/MouseEvent.h"
#include "moxui/ui/Theme.h"

namespace moxui::controls {

// ---- Tab items ----

float UI_TabItem::GetTextWidth() const {
    return static_cast<float>(GetText().size()) * ui::GetFontSize(0) / 2;
}

bool UI_TabItem::UI_HandleMouseEvent(const ui::MouseEvent& event) {
    if (event.GetButton() != ui::MouseEvent::kButtonPrimary ||
        event.GetAction() != ui::PointerEvent::kActionUp || UI_IsDisabled())
        return false;
    auto* well = dynamic_cast<UI_TabWell*>(UI_GetParentNode());
    auto* container = well ? dynamic_cast<UI_TabContainer*>(well->UI_GetParentNode()) : nullptr;
    if (!container) return false;
    ui::UI_NodeP keep(container); // the tab-clicked function may drop the last other reference
    return container->TabClicked(well->IndexOf(*this));
}

// ---- The well ----

UI_TabItem* UI_TabWell::GetTabItem(int index) const {
    return static_cast<UI_TabItem*>(ChildGet(index));
}

int UI_TabWell::IndexOf(const UI_TabItem& item) const {
    for (int i = 0; i < GetTabCount(); ++i)
        if (ChildGet(i) == &item) return i;
    return -1;
}

void UI_TabWell::SetFrontmost(int index) {
    mFront = index >= 0 && index < GetTabCount() ? index : -1;
    for (int i = 0; i < GetTabCount(); ++i)
        GetTabItem(i)->GetView()->UI_Show(i == mFront);
}

void UI_TabWell::InsertTab(boost::intrusive_ptr<UI_TabView> view, int index) {
    view->UI_Show(false);
    boost::intrusive_ptr<UI_TabItem> item(new UI_TabItem(std::move(view)));
    item->UI_Show(true);
    // The container appends only; later tabs move behind the new one.
    std::vector<ui::UI_NodeP> after;
    for (int i = GetTabCount() - 1; i >= index && index >= 0; --i) {
        after.insert(after.begin(), ui::UI_NodeP(ChildGet(i)));
        ChildRemove(after.front());
    }
    ChildPushBack(item);
    for (const ui::UI_NodeP& tab : after)
        ChildPushBack(tab);
}

void UI_TabWell::RemoveTab(int index) {
    UI_TabItem* item = GetTabItem(index);
    if (!item) return;
    if (index == mFront) mFront = -1;
    ChildRemove(ui::UI_NodeP(item));
}

void UI_TabWell::UpdateTabName(int index, const char16_t* name) {
    if (UI_TabItem* item = GetTabItem(index)) item->GetView()->SetName(name ? name : u"");
}

} // namespace moxui::controls
