// HostKeyNames.h: key names as scripts write them for host.key ("Enter", "Ctrl+A") turned into
// the simulated keyboard's virtual keys and modifiers.
#pragma once

#include <string>

namespace TrelisHost {

struct HostKey {
    int key = 0;            // Windows virtual key
    unsigned modifiers = 0; // moxui::ui::KeyboardEvent modifier bits
};

// Modifiers "Ctrl+", "Shift+", "Alt+", "Win+" before the key, in any order and case; keys are
// letters, digits, "F1" to "F12" and the named keys. False for anything else.
bool parseHostKey(const std::string& text, HostKey& key);

} // namespace TrelisHost
