// KeyMap.cpp: the simulated US keyboard layout.
#include "driver/KeyMap.h"

#include "win32/Keyboard.h"

namespace driver {

namespace {

using moxui::ui::KeyboardCode;
using moxui::ui::KeyboardEvent;

bool isModifierKey(int vk) {
    return vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU || vk == VK_LWIN || vk == VK_RWIN ||
           vk == VK_APPS || (vk >= 0xA0 && vk <= 0xA5);
}

} // namespace

KeyInfo DescribeKey(int key, unsigned modifiers) {
    KeyInfo info;
    info.virtualKey = key == kNumpadEnter ? VK_RETURN : key;
    info.osCode = static_cast<short>(info.virtualKey);
    const int vk = info.virtualKey;
    if (key == kNumpadEnter) {
        info.code = KeyboardCode::kEnter;
        info.character = u'\r';
    } else if (vk == VK_RETURN) {
        info.code = KeyboardCode::kReturn;
        info.character = u'\r';
    } else if (vk == VK_ESCAPE) {
        info.code = KeyboardCode::kEscape;
        info.character = 0x1B;
    } else if (vk == VK_TAB) {
        info.code = KeyboardCode::kTab;
        info.character = u'\t';
    } else if (vk == VK_BACK) {
        info.code = KeyboardCode::kBackspace;
        info.character = u'\b';
    } else if (vk == VK_DELETE) {
        info.code = KeyboardCode::kDelete;
    } else if (vk >= VK_LEFT && vk <= VK_DOWN) {
        info.code = KeyboardCode::kArrow;
        info.osCode = static_cast<short>(-vk);
    } else if (vk >= VK_F1 && vk <= 0x87) {
        info.code = KeyboardCode::kFunction;
    } else if (isModifierKey(vk)) {
        info.code = KeyboardCode::kModifier;
    } else if (const UINT ch = MapVirtualKeyW(static_cast<UINT>(vk), MAPVK_VK_TO_CHAR);
               ch >= 0x20) {
        info.code = KeyboardCode::kPrintable;
        const bool shift = modifiers & KeyboardEvent::kModShift;
        info.character = (ch >= 'A' && ch <= 'Z' && !shift) ? static_cast<char16_t>(ch - 'A' + 'a')
                                                            : static_cast<char16_t>(ch);
    } else {
        info.code = KeyboardCode::kOther;
    }
    return info;
}

KeyInfo KeyForCharacter(char16_t character, unsigned& modifiers) {
    modifiers = 0;
    int vk = 0;
    if (character >= u'a' && character <= u'z') {
        vk = 'A' + (character - u'a');
    } else if (character >= u'A' && character <= u'Z') {
        vk = character;
        modifiers = KeyboardEvent::kModShift;
    } else {
        for (int candidate = 0; candidate < 256 && !vk; ++candidate)
            if (MapVirtualKeyW(static_cast<UINT>(candidate), MAPVK_VK_TO_CHAR) == character &&
                !(candidate >= VK_NUMPAD0 && candidate <= VK_NUMPAD0 + 9))
                vk = candidate;
    }
    if (!vk) {
        KeyInfo packet;
        packet.virtualKey = kPacketKey;
        packet.osCode = kPacketKey;
        packet.code = KeyboardCode::kPrintable;
        packet.character = character;
        return packet;
    }
    return DescribeKey(vk, modifiers);
}

} // namespace driver
