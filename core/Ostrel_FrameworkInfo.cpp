// Ostrel_FrameworkInfo.cpp: monitors and the keyboard state from the system.
#include "core/Ostrel_FrameworkInfo.h"

#include "core/HostKeyState.h"
#include "win32/Keyboard.h"
#include "win32/Monitors.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace Trelis {

namespace {

constexpr DWORD kMonitorInfoSize = 40;

// Keys that never count as the pressed key: the mouse buttons (they are no keys), shift,
// control, alt, the Windows and application keys and their left and right forms.
constexpr int kIgnoredKeys[] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON, VK_XBUTTON1, VK_XBUTTON2, 16,
                                17,         18,         91,         92,          93,          160,
                                161,        162,        163,        164,         165};

// The primary monitor's work area first, the others in the system's order.
BOOL addWorkArea(HMONITOR monitor, HDC, RECT*, LPARAM data) {
    auto& areas = *reinterpret_cast<std::vector<QvCore::Rect>*>(data);
    MONITORINFO info;
    info.cbSize = kMonitorInfoSize;
    if (!GetMonitorInfoW(monitor, &info)) return TRUE;
    const QvCore::Rect area{double(info.rcWork.left), double(info.rcWork.top),
                            double(info.rcWork.right), double(info.rcWork.bottom)};
    if (info.dwFlags & MONITORINFOF_PRIMARY)
        areas.insert(areas.begin(), area);
    else
        areas.push_back(area);
    return TRUE;
}

bool isIgnoredKey(int key) {
    return std::find(std::begin(kIgnoredKeys), std::end(kIgnoredKeys), key) !=
           std::end(kIgnoredKeys);
}

// The single held key, or 255 when none or more than one is held.
int singlePressedKey() {
    BYTE keys[256] = {};
    if (!GetKeyboardState(keys)) return KeyState::kNoKey;
    int found = KeyState::kNoKey;
    for (int key = 0; key < 256; ++key) {
        if (!(keys[key] & 0xF0) || isIgnoredKey(key)) continue;
        if (found != KeyState::kNoKey) return KeyState::kNoKey; // a second key
        found = key;
    }
    return found;
}

} // namespace

void Ostrel_FrameworkInfo::collectMonitors() {
    std::vector<QvCore::Rect> areas;
    EnumDisplayMonitors(nullptr, nullptr, addWorkArea, reinterpret_cast<LPARAM>(&areas));
    mScreenBounds = mPrimaryScreenBounds = QvCore::Rect();
    if (areas.empty()) return;
    mPrimaryScreenBounds = mScreenBounds = areas.front();
    for (const QvCore::Rect& area : areas) {
        mScreenBounds.left = std::min(mScreenBounds.left, area.left);
        mScreenBounds.top = std::min(mScreenBounds.top, area.top);
        mScreenBounds.right = std::max(mScreenBounds.right, area.right);
        mScreenBounds.bottom = std::max(mScreenBounds.bottom, area.bottom);
    }
}

void Ostrel_FrameworkInfo::getCurrentKeyState(KeyState& state) const {
    const int code = singlePressedKey();
    const auto character = static_cast<unsigned short>(MapVirtualKeyW(code, MAPVK_VK_TO_CHAR));
    state = KeyState(code, character, currentKeyModifierState(), currentKeyModeState(),
                     KeyState::kNoEvent, KeyState::kLocationUnset);
}

} // namespace Trelis
