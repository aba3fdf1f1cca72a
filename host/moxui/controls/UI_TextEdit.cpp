// UI_TextEdit.cpp: the host text edit's value, selection, typing and editing sessions.
#include "moxui/controls/UI_TextEdit.h"

#include "moxui/controls/OS_EditTextItem_WIN.h"
#include "moxui/ui/MouseEvent.h"

#include <boost/make_shared.hpp>

#include <algorithm>

namespace moxui::controls {

namespace {

constexpr char16_t kBullet = u'\u2022';
constexpr int kFocusByClick = 1;
// The edit's own key function runs after those installed on it by its clients.
constexpr int kAfterClientFunctions = 1000;

bool isEnterKeyDown(const ui::KeyboardEvent& event) {
    const int code = event.GetCode();
    return event.IsActionKeyDown() &&
           (code == ui::KeyboardCode::kReturn || code == ui::KeyboardCode::kEnter);
}

} // namespace

UI_TextEdit::UI_TextEdit(std::uint32_t style, EditTextAlignment alignment)
    : mStyle(style), mAlignment(alignment), mItem(new OS_EditTextItem_WIN) {
    ChildPushBack(ui::UI_NodeP(mItem));
    // A multi-line edit that wants Return keeps it and Enter for the line break they type, once
    // its clients' functions have seen them. The function belongs to the edit and goes with it.
    UI_AddCustomKeyboardEventFunction(
        boost::make_shared<ui::KeyboardEventFunction>(
            [this](ui::UI_Node*, const ui::KeyboardEvent& event, bool& handled) {
                if (WantsReturn() && isEnterKeyDown(event)) handled = true;
                return handled;
            }),
        kAfterClientFunctions);
}

// ---- Value and selection ----

void UI_TextEdit::SetValue(const moxcore::utility::WString& value, bool notify) {
    mValue = value;
    mCommitted = value;
    const auto end = static_cast<unsigned>(mValue.size());
    mSelection = {end, end};
    if (notify) FireChanged();
}

moxcore::utility::WString UI_TextEdit::GetDisplayedValue() const {
    if (!(mStyle & kStyleNoEcho)) return mValue;
    return moxcore::utility::WString(mValue.size(), kBullet);
}

void UI_TextEdit::SetSelection(std::pair<unsigned, unsigned> selection) {
    const auto size = static_cast<unsigned>(mValue.size());
    unsigned start = std::min(selection.first, size);
    unsigned end = std::min(selection.second, size);
    if (start > end) std::swap(start, end);
    mSelection = {start, end};
}

void UI_TextEdit::SetColorOverride(unsigned colorId, const ui::ColorRGBA& color) {
    mColorOverrides[colorId] = color;
}

const ui::ColorRGBA* UI_TextEdit::GetColorOverride(unsigned colorId) const {
    auto it = mColorOverrides.find(colorId);
    return it == mColorOverrides.end() ? nullptr : &it->second;
}

// ---- Editing ----

void UI_TextEdit::NotifyWhenEditEnds(const EditEndsFunctionP& function) {
    if (function) mEditEnds.push_back(function);
}

void UI_TextEdit::replaceSelection(const moxcore::utility::WString& text) {
    mValue.replace(mSelection.first, mSelection.second - mSelection.first, text);
    const auto caret = static_cast<unsigned>(mSelection.first + text.size());
    mSelection = {caret, caret};
}

void UI_TextEdit::TypeCharacter(char16_t character) {
    if (IsReadOnly()) return;
    ui::UI_NodeP keep(this); // an interactive function may drop the last other reference
    const moxcore::utility::WString before = mValue;
    if (character == u'\b') {
        if (mSelection.first == mSelection.second && mSelection.first > 0) --mSelection.first;
        replaceSelection(moxcore::utility::WString());
    } else if (character == u'\r' || character == u'\n') {
        if (character == u'\r' ? WantsReturn() : IsMultiline()) replaceSelection(u"\n");
    } else if (character >= 0x20 && character != 0x7F) {
        replaceSelection(moxcore::utility::WString(1, character));
    }
    if (mValue != before) FireChangedInteractively();
}

bool UI_TextEdit::TakeKey(const ui::KeyboardEvent& event) {
    if (IsMultiline() || !isEnterKeyDown(event)) return false;
    EndEditing(kTextEditEndedByEnter);
    return true;
}

void UI_TextEdit::EndEditing(TextEditSessionEnd reason) {
    ui::UI_NodeP keep(this);
    if (mValue != mCommitted) {
        mCommitted = mValue;
        FireChanged();
    }
    const auto functions = mEditEnds; // a function may add functions
    for (const auto& function : functions)
        if (!function->empty()) (*function)(reason, this);
}

// ---- UI_Node ----

void UI_TextEdit::UI_GainKeyboardFocus(int reason) {
    mItem->UI_GainKeyboardFocus(reason);
}

void UI_TextEdit::UI_LoseKeyboardFocus() {
    mItem->UI_LoseKeyboardFocus();
}

bool UI_TextEdit::UI_HasKeyboardFocus(bool includeDescendants) const {
    return UI_Node::UI_HasKeyboardFocus(includeDescendants) || mItem->UI_HasKeyboardFocus(false);
}

bool UI_TextEdit::UI_HandleMouseEvent(const ui::MouseEvent& event) {
    if (event.GetButton() != ui::MouseEvent::kButtonPrimary ||
        event.GetAction() != ui::PointerEvent::kActionDown || UI_IsDisabled())
        return false;
    UI_GainKeyboardFocus(kFocusByClick);
    return true;
}

} // namespace moxui::controls
