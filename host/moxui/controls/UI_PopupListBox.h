// UI_PopupListBox.h: the host drop-down control: a closed pop-up that shows the chosen entry
// and, when the user opens it, a popup window with a list box of the rows.
#pragma once

#include "moxui/controls/UI_ListBox.h"
#include "moxui/controls/UI_Popup.h"
#include "moxui/ui/OS_ScaledView.h"
#include "moxui/ui/OS_Window.h"

#include <boost/intrusive_ptr.hpp>

namespace moxui::controls {

// Owns its popup window (made with the control, hidden, without platform window), whose first
// child is a scaled view holding the popup list. The popup's entries and the list's rows are
// the owner's to keep in step.
class UI_PopupListBox : public UI_Popup {
public:
    // The two numbers are the host's and only recorded.
    UI_PopupListBox(int first, int second);
    ~UI_PopupListBox() override;

    UI_ListBox* GetPopupList() const { return mList.get(); }
    ui::OS_Window* GetPopupWindow() const { return mWindow.get(); }
    void SetPopupWidth(float width) { mPopupWidth = width; }
    float GetPopupWidth() const { return mPopupWidth; }
    void SetPopupHeight(int height) { mPopupHeight = height; }
    int GetPopupHeight() const { return mPopupHeight; }
    int GetConstructionNumber(int which) const { return which == 0 ? mFirst : mSecond; }

    // The user opens the menu: the popup window is shown and painted (the list's custom draw
    // function runs first); closing hides it again.
    void OpenPopup();
    void ClosePopup();
    bool IsPopupOpen() const { return mWindow->UI_IsShown(); }

    // The user opens the menu and clicks the row: it becomes the value and the only selected
    // row (the list's item-selected function runs), and the menu closes. False, with nothing
    // done, for a row that is missing, hidden, disabled or not selectable.
    bool UI_ChooseEntry(int index) override;

private:
    int mFirst;
    int mSecond;
    float mPopupWidth = 0;
    int mPopupHeight = 0;
    boost::intrusive_ptr<ui::OS_Window> mWindow;
    boost::intrusive_ptr<UI_ListBox> mList;
};

} // namespace moxui::controls
