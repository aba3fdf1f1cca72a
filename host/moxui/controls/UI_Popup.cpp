// UI_Popup.cpp: the pop-up menu's entries.
#include "moxui/controls/UI_Popup.h"

#include "moxui/ui/Theme.h"

namespace moxui::controls {

UI_Popup::Entry* UI_Popup::entry(int index) {
    return index >= 0 && index < Size() ? &mEntries[static_cast<size_t>(index)] : nullptr;
}

const UI_Popup::Entry* UI_Popup::entry(int index) const {
    return index >= 0 && index < Size() ? &mEntries[static_cast<size_t>(index)] : nullptr;
}

void UI_Popup::AddItemWithCustomIcon(const moxcore::utility::WString& text, int index) {
    Entry added;
    added.text = text;
    if (index < 0 || index >= Size())
        mEntries.push_back(added);
    else
        mEntries.insert(mEntries.begin() + index, added);
}

void UI_Popup::RemoveItem(int index) {
    if (entry(index)) mEntries.erase(mEntries.begin() + index);
}

void UI_Popup::SetItemString(int index, const moxcore::utility::WString& text) {
    if (Entry* e = entry(index)) e->text = text;
}

moxcore::utility::WString UI_Popup::GetItemString(int index) const {
    const Entry* e = entry(index);
    return e ? e->text : moxcore::utility::WString();
}

void UI_Popup::SetItemChecked(int index, bool checked) {
    if (Entry* e = entry(index)) e->checked = checked;
}

bool UI_Popup::IsItemChecked(int index) const {
    const Entry* e = entry(index);
    return e && e->checked;
}

void UI_Popup::SetItemIncrementable(int index, bool incrementable) {
    if (Entry* e = entry(index)) e->incrementable = incrementable;
}

bool UI_Popup::IsItemIncrementable(int index) const {
    const Entry* e = entry(index);
    return e && e->incrementable;
}

inkrig::ImageP UI_Popup::SupplyItemIcon(int index, unsigned stateFlags) {
    UI_PictureSupplyMessage message(this, stateFlags);
    const auto function = mIconFunction;
    if (entry(index) && function && !function->empty()) (*function)(message, index);
    return message.GetImage();
}

float UI_Popup::GetFontSize() const {
    return ui::GetFontSize(0);
}

} // namespace moxui::controls
