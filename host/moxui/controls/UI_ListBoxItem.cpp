// UI_ListBoxItem.cpp: the list row's label.
#include "moxui/controls/UI_ListBoxItem.h"

namespace moxui::controls {

void UI_ListBoxItem::Init(const moxcore::utility::WString& text) {
    // A second call only replaces the text; the label stays the same child.
    if (!mLabel) {
        mLabel = new UI_StaticText();
        mLabel->UI_Show(true);
        ChildPushBack(ui::UI_NodeP(mLabel.get()));
    }
    mLabel->SetValue(text);
}

void UI_ListBoxItem::UI_Draw(inkrig::Inkrig& context) {
    // The label takes the row's present size before the base class draws, so a resized row needs
    // no layout call.
    if (mLabel) {
        const ui::RectT<float> row = UI_GetLocalRectF(false);
        mLabel->UI_SetLocalRectF({0, 0, row.width, row.height});
    }
    UI_ControlView::UI_Draw(context);
}

} // namespace moxui::controls
