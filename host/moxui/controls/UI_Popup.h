// UI_Popup.h: the host pop-up menu control: entries addressed by index with their texts, check
// marks and icons, and the chosen entry as its value.
#pragma once

#include "moxui/controls/UI_ControlView.h"
#include "moxui/controls/UI_PictureSupply.h"

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include <vector>

namespace moxui::controls {

// (message, entry index): asked for an entry's icon when the entry is drawn.
using MenuItemImageFunction = boost::function<void(UI_PictureSupplyMessage&, int)>;

// Indexes outside the entries are ignored by the setters and answer false, an empty text or
// nothing. The value is -1 when no entry is chosen; it is not checked against the entries.
class UI_Popup : public UI_ControlView {
public:
    // At index; -1 (or any index outside 0 to Size()) appends.
    void AddItemWithCustomIcon(const moxcore::utility::WString& text, int index);
    void RemoveItem(int index);
    int Size() const { return static_cast<int>(mEntries.size()); }
    void SetItemString(int index, const moxcore::utility::WString& text);
    moxcore::utility::WString GetItemString(int index) const;
    void SetItemChecked(int index, bool checked);
    bool IsItemChecked(int index) const;
    // Whether the arrow keys of the closed menu step onto the entry.
    void SetItemIncrementable(int index, bool incrementable);
    bool IsItemIncrementable(int index) const;

    void SetValue(int value) { mValue = value; }
    int GetValue() const { return mValue; }

    void SetCustomIconMenuItemImageFunction(const boost::shared_ptr<MenuItemImageFunction>& f) {
        mIconFunction = f;
    }
    // What the menu shows as the entry's icon in the state: the function's answer.
    inkrig::ImageP SupplyItemIcon(int index, unsigned stateFlags);
    void SetIconColumnWidth(int width) { mIconColumnWidth = width; }
    int GetIconColumnWidth() const { return mIconColumnWidth; }
    void SetPopupType(int type) { mPopupType = type; }
    int GetPopupType() const { return mPopupType; }
    // The interface font's size.
    float GetFontSize() const;

private:
    struct Entry {
        moxcore::utility::WString text;
        bool checked = false;
        bool incrementable = true;
    };
    Entry* entry(int index);
    const Entry* entry(int index) const;

    std::vector<Entry> mEntries;
    int mValue = -1;
    boost::shared_ptr<MenuItemImageFunction> mIconFunction;
    int mIconColumnWidth = 0;
    int mPopupType = 0;
};

} // namespace moxui::controls
