// KeyModeState.h: the lock modes (Caps Lock, Num Lock) active during a key event.
#pragma once

#include "qvcore/String.h"

namespace Trelis {

// A plain value, owned by whoever holds it. The named tests answer true only when that lock is the
// only one of the two active; modeKeyIsActive asks for any of a mask.
class KeyModeState {
public:
    static constexpr unsigned int kCapsLock = 1;
    static constexpr unsigned int kNumLock = 2;

    KeyModeState() = default;
    explicit KeyModeState(unsigned int bits) : mBits(bits) {}
    KeyModeState(const KeyModeState&) = default;
    KeyModeState(KeyModeState&&) = default;
    KeyModeState& operator=(const KeyModeState&) = default;
    KeyModeState& operator=(KeyModeState&&) = default;
    virtual ~KeyModeState() = default;

    bool operator==(const KeyModeState& other) const { return mBits == other.mBits; }

    virtual unsigned int getState() const { return mBits; }
    virtual bool noModeActive() const { return mBits == 0; }
    virtual bool modeKeyIsActive(unsigned int mask) const { return (mBits & mask) != 0; }
    virtual bool modeComboIsActive(unsigned int mask) const { return mBits == mask; }
    virtual bool capsLockKeyIsActive() const { return isOnly(kCapsLock); }
    virtual bool numLockKeyIsActive() const { return isOnly(kNumLock); }
    // "Mode:" followed by "capsLock " and "numLock " for each lock active.
    virtual QvCore::String getLogInfo() const;

private:
    bool isOnly(unsigned int mode) const { return (mBits & (kCapsLock | kNumLock)) == mode; }

    unsigned int mBits = 0;
};

} // namespace Trelis
