// UI_TextEdit.h: the host text edit: a value with a caret and selection, typed into through its
// inner native edit item, with style bits, alignment, border, colour overrides and the end of
// an editing session.
#pragma once

#include "moxui/controls/UI_ControlView.h"
#include "moxui/ui/Geometry.h"

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace moxui::controls {

class OS_EditTextItem_WIN;

// How an editing session ended.
enum TextEditSessionEnd { kTextEditEndedByEnter = 0, kTextEditEndedByFocusLoss = 1 };
enum EditTextAlignment {
    kEditTextAlignLeft = 0,
    kEditTextAlignCenter = 1,
    kEditTextAlignRight = 2
};

class UI_TextEdit;
using EditEndsFunction = boost::function<void(TextEditSessionEnd, UI_TextEdit*)>;
using EditEndsFunctionP = boost::shared_ptr<EditEndsFunction>;

// The focus and the typed keys belong to the inner edit item, a native child window that is
// never shown; the edit passes a focus it is given on to the item. Typing changes the value and
// runs the interactive functions. A single-line edit takes the key down of Return and Enter
// before any function of its own and ends its editing session; their character is not typed.
// A multi-line edit that wants Return takes that key down after its clients' functions (so its
// window, a dialog's default button, never gets it) and the character types a line break
// ("\n"); one that does not leaves the key to its window and drops the character. A typed line
// feed breaks the line in any multi-line edit. An editing session also ends when the item loses
// the focus; the change functions run then when the value differs from the last committed one,
// before the edit-end functions. A read-only edit takes no typing. Backspace deletes the
// selection or the character before the caret; other control characters are dropped.
class UI_TextEdit : public UI_InteractiveControlView {
public:
    enum Style : std::uint32_t {
        kStyleMultiline = 0x1,
        kStyleSingleLine = 0x2,
        kStyleScrolling = 0x4,
        kStyleNoEcho = 0x20,
        kStyleReadOnly = 0x40,
        kStyleWantReturn = 0x1000, // with kStyleMultiline
    };

    explicit UI_TextEdit(std::uint32_t style = kStyleSingleLine,
                         EditTextAlignment alignment = kEditTextAlignLeft);

    std::uint32_t GetStyle() const { return mStyle; }
    EditTextAlignment GetAlignment() const { return mAlignment; }
    bool IsMultiline() const { return mStyle & kStyleMultiline; }
    bool IsReadOnly() const { return mStyle & kStyleReadOnly; }
    bool WantsReturn() const { return IsMultiline() && (mStyle & kStyleWantReturn); }

    // ---- Value and selection ----
    const moxcore::utility::WString& GetValue() const { return mValue; }
    // The value set by code becomes the committed one; the caret goes to its end. The change
    // functions run only when notify is true.
    void SetValue(const moxcore::utility::WString& value, bool notify);
    // What the edit shows: one bullet per character for a "no echo" edit.
    moxcore::utility::WString GetDisplayedValue() const;
    // Start and end of the selection (the caret when equal), in UTF-16 units.
    std::pair<unsigned, unsigned> GetSelection() const { return mSelection; }
    // Both ends are kept within the value; a start after the end is swapped with it.
    void SetSelection(std::pair<unsigned, unsigned> selection);

    // ---- Appearance (recorded, not drawn) ----
    void SetDisplayBorder(bool display) { mDisplayBorder = display; }
    bool GetDisplayBorder() const { return mDisplayBorder; }
    void SetSuppressFocusDrawing(bool suppress) { mSuppressFocusDrawing = suppress; }
    bool GetSuppressFocusDrawing() const { return mSuppressFocusDrawing; }
    // The colour the edit draws with for a theme colour id, instead of the theme's.
    void SetColorOverride(unsigned colorId, const ui::ColorRGBA& color);
    // Null when the id is not overridden.
    const ui::ColorRGBA* GetColorOverride(unsigned colorId) const;

    // ---- Editing ----
    void NotifyWhenEditEnds(const EditEndsFunctionP& function);
    OS_EditTextItem_WIN* GetEditItem() const { return mItem; }
    // A character the item was given.
    void TypeCharacter(char16_t character);
    // A key the item was given before its character; true when a single-line edit took it.
    bool TakeKey(const ui::KeyboardEvent& event);
    void EndEditing(TextEditSessionEnd reason);

    // ---- UI_Node ----
    void UI_GainKeyboardFocus(int reason) override;
    void UI_LoseKeyboardFocus() override;
    // The edit has the focus while its item has it.
    bool UI_HasKeyboardFocus(bool includeDescendants) const override;
    // A primary press gives the edit the focus.
    bool UI_HandleMouseEvent(const ui::MouseEvent& event) override;

private:
    void replaceSelection(const moxcore::utility::WString& text);

    std::uint32_t mStyle;
    EditTextAlignment mAlignment;
    OS_EditTextItem_WIN* mItem; // a child of the edit, held by its child list
    moxcore::utility::WString mValue;
    moxcore::utility::WString mCommitted;
    std::pair<unsigned, unsigned> mSelection{0, 0};
    bool mDisplayBorder = true;
    bool mSuppressFocusDrawing = false;
    std::map<unsigned, ui::ColorRGBA> mColorOverrides;
    std::vector<EditEndsFunctionP> mEditEnds;
};

} // namespace moxui::controls
