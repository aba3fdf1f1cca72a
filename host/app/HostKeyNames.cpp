// HostKeyNames.cpp: the key names and modifier words of host.key.
#include "HostKeyNames.h"

#include "moxui/ui/KeyboardEvent.h"

#include <cctype>

namespace TrelisHost {

namespace {

struct NamedKey {
    const char* name;
    int key;
};

// clang-format off
const NamedKey kNamedKeys[] = {
    {"enter", 13},    {"return", 13},   {"escape", 27},  {"esc", 27},     {"tab", 9},
    {"backspace", 8}, {"delete", 46},   {"space", 32},   {"left", 37},    {"up", 38},
    {"right", 39},    {"down", 40},     {"home", 36},    {"end", 35},     {"pageup", 33},
    {"pagedown", 34}, {"insert", 45},
};

const NamedKey kModifiers[] = {
    {"ctrl", moxui::ui::KeyboardEvent::kModControl},  {"control", moxui::ui::KeyboardEvent::kModControl},
    {"shift", moxui::ui::KeyboardEvent::kModShift},   {"alt", moxui::ui::KeyboardEvent::kModMnemonic},
    {"win", moxui::ui::KeyboardEvent::kModWindows},   {"cmd", moxui::ui::KeyboardEvent::kModWindows},
};
// clang-format on

std::string lowered(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool parseKeyWord(const std::string& word, int& key) {
    if (word.size() == 1 && std::isalnum(static_cast<unsigned char>(word[0]))) {
        key = std::toupper(static_cast<unsigned char>(word[0]));
        return true;
    }
    const std::string name = lowered(word);
    for (const NamedKey& named : kNamedKeys)
        if (name == named.name) {
            key = named.key;
            return true;
        }
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f' &&
        std::isdigit(static_cast<unsigned char>(name[1]))) {
        const int number = std::stoi(name.substr(1));
        if (number >= 1 && number <= 12 &&
            name.find_first_not_of("0123456789", 1) == std::string::npos) {
            key = 111 + number; // F1 is 112
            return true;
        }
    }
    return false;
}

} // namespace

bool parseHostKey(const std::string& text, HostKey& key) {
    HostKey parsed;
    std::string::size_type start = 0;
    for (std::string::size_type plus;
         (plus = text.find('+', start)) != std::string::npos && plus + 1 < text.size();
         start = plus + 1) {
        const std::string word = lowered(text.substr(start, plus - start));
        bool known = false;
        for (const NamedKey& modifier : kModifiers)
            if (word == modifier.name) {
                parsed.modifiers |= static_cast<unsigned>(modifier.key);
                known = true;
            }
        if (!known) return false;
    }
    if (!parseKeyWord(text.substr(start), parsed.key)) return false;
    key = parsed;
    return true;
}

} // namespace TrelisHost
