// UI_ListBoxItem.h: one row of a host list box: a text label with the row's selection,
// highlight and selectable states.
#pragma once

#include "moxui/controls/UI_ControlView.h"
#include "moxui/controls/UI_StaticText.h"

#include <boost/intrusive_ptr.hpp>

namespace moxui::controls {

// The row lays its label out at its own left edge, as wide and high as the row, each time it is
// drawn (before its custom draw function runs); its other children stay where they were put.
class UI_ListBoxItem : public UI_ControlView {
public:
    // The flag is the host's and not used.
    explicit UI_ListBoxItem(bool = false) {}

    // Makes the label (once) and gives it the text.
    void Init(const moxcore::utility::WString& text);
    // Null before Init.
    UI_StaticText* GetItemLabel() const { return mLabel.get(); }

    bool IsSelected() const { return mSelected; }
    void SetSelected(bool selected) { mSelected = selected; }
    bool IsHighlighted() const { return mHighlighted; }
    void SetHighlighted(bool highlighted) { mHighlighted = highlighted; }
    // A row that is not selectable cannot be picked by the user.
    bool IsSelectable() const { return mSelectable; }
    void SetSelectable(bool selectable) { mSelectable = selectable; }

    void UI_Draw(inkrig::Inkrig& context) override;

private:
    boost::intrusive_ptr<UI_StaticText> mLabel;
    bool mSelected = false;
    bool mHighlighted = false;
    bool mSelectable = true;
};

} // namespace moxui::controls
