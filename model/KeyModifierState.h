// KeyModifierState.h: the modifier keys (Shift, Control, Alt, Command) held during a key event.
#pragma once

#include "qvcore/String.h"

namespace Trelis {

// A plain value, owned by whoever holds it. The named tests (shiftKeyIsPressed...) answer true only
// when that modifier is the only one of the four held; modifierKeyIsPressed asks for any of a mask.
class KeyModifierState {
public:
    static constexpr unsigned int kShift = 1;
    static constexpr unsigned int kControl = 2;
    static constexpr unsigned int kAlt = 4;
    static constexpr unsigned int kCommand = 8; // also the Windows key and meta

    KeyModifierState() = default;
    explicit KeyModifierState(unsigned int bits) : mBits(bits) {}
    KeyModifierState(const KeyModifierState&) = default;
    KeyModifierState(KeyModifierState&&) = default;
    KeyModifierState& operator=(const KeyModifierState&) = default;
    KeyModifierState& operator=(KeyModifierState&&) = default;
    virtual ~KeyModifierState() = default;

    bool operator==(const KeyModifierState& other) const { return mBits == other.mBits; }

    virtual unsigned int getState() const { return mBits; }
    virtual void setState(unsigned int bits) { mBits = bits; }
    virtual bool noModifiersArePressed() const { return mBits == 0; }
    virtual bool modifierKeyIsPressed(unsigned int mask) const { return (mBits & mask) != 0; }
    virtual bool modifierComboIsPressed(unsigned int mask) const { return mBits == mask; }
    virtual bool altKeyIsPressed() const { return isOnly(kAlt); }
    virtual bool cmdKeyIsPressed() const { return isOnly(kCommand); }
    virtual bool ctrlKeyIsPressed() const { return isOnly(kControl); }
    virtual bool optionKeyIsPressed() const { return isOnly(kAlt); }
    virtual bool shiftKeyIsPressed() const { return isOnly(kShift); }
    virtual bool winKeyIsPressed() const { return isOnly(kCommand); }
    virtual bool metaKeyIsPressed() const { return winKeyIsPressed() || cmdKeyIsPressed(); }
    // "Mods:" followed by "cmd ", "shift ", "ctrl ", "alt " for each modifier held.
    virtual QvCore::String getLogInfo() const;

private:
    static constexpr unsigned int kAllModifiers = kShift | kControl | kAlt | kCommand;

    bool isOnly(unsigned int modifier) const { return (mBits & kAllModifiers) == modifier; }

    unsigned int mBits = 0;
};

} // namespace Trelis
