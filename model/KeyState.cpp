// KeyState.cpp: the key value, its key tables, and the text forms of keys (names, shortcut text,
// modifier lists, log texts).
#include "model/KeyState.h"

#include "qvcore/Localize.h"

#include <cstddef>
#include <iterator>
#include <string>

namespace Trelis {

const char* KeyState::mKeyCodeToName[KeyState::kTableSize];
VirtKeyCode KeyState::mUnicodeToKeyCode[KeyState::kTableSize];
bool KeyState::mStaticsInitialized = false;

namespace {

struct WordBits {
    const char* word;
    unsigned int bits;
};

// Searched in this order; "oscmnd+" comes before "cmnd+" so that it is not counted twice.
const WordBits kShortcutPrefixes[] = {
    {"alt+", KeyModifierState::kAlt},      {"oscmnd+", KeyModifierState::kControl},
    {"cmd+", KeyModifierState::kCommand},  {"cmnd+", KeyModifierState::kCommand},
    {"ctrl+", KeyModifierState::kControl}, {"option+", KeyModifierState::kAlt},
    {"shift+", KeyModifierState::kShift},
};

const WordBits kModeWords[] = {
    {"capslock", KeyModeState::kCapsLock},
    {"numlock", KeyModeState::kNumLock},
};

const WordBits kModifierWords[] = {
    {"alt", KeyModifierState::kAlt},         {"shift", KeyModifierState::kShift},
    {"control", KeyModifierState::kControl}, {"win", KeyModifierState::kCommand},
    {"meta", KeyModifierState::kCommand},
};

// Shortcut text lists the modifiers in this order.
struct ShortcutWord {
    unsigned int bit;
    const char* word;
    const char* localizationKey;
};
const ShortcutWord kShortcutWords[] = {
    {KeyModifierState::kCommand, "Cmd", "$$$/KX/Varnex/UI/MenuShortcutCmd=Cmd"},
    {KeyModifierState::kShift, "Shift", "$$$/KX/Varnex/UI/MenuShortcutShift=Shift"},
    {KeyModifierState::kControl, "Ctrl", "$$$/KX/Varnex/UI/MenuShortcutCtrl=Ctrl"},
    {KeyModifierState::kAlt, "Alt", "$$$/KX/Varnex/UI/MenuShortcutAlt=Alt"},
};

// Removes the first occurrence of the word from the text; answers whether there was one.
bool removeWord(QvCore::String& text, const char* word) {
    const QvCore::String what(word);
    const int at = text.find(what);
    if (at < 0) return false;
    text.remove(at, what.length());
    return true;
}

unsigned int removeWords(QvCore::String& text, const WordBits* begin, const WordBits* end) {
    unsigned int bits = 0;
    for (const WordBits* row = begin; row != end; ++row)
        if (removeWord(text, row->word)) bits |= row->bits;
    return bits;
}

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringAsciiCase(std::string_view a, const char* b) {
    const std::string_view other(b);
    if (a.size() != other.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(other[i])) return false;
    return true;
}

} // namespace

// ---- Key tables ----

namespace {

void fillKeyNames(const char* (&names)[KeyState::kTableSize]) {
    static const char* const kDigitNames[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    static const char* const kLetterNames[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                               "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                               "S", "T", "U", "V", "W", "X", "Y", "Z"};
    static const char* const kFunctionKeyNames[] = {
        "F1",  "F2",  "F3",  "F4",  "F5",  "F6",  "F7",  "F8",  "F9",  "F10", "F11", "F12",
        "F13", "F14", "F15", "F16", "F17", "F18", "F19", "F20", "F21", "F22", "F23", "F24"};
    struct CodeName {
        VirtKeyCode code;
        const char* name;
    };
    static const CodeName kNamedKeys[] = {
        {8, "Backspace"},
        {9, "Tab"},
        {12, "Clear"},
        {13, "Enter"},
        {16, "Shift"},
        {17, "Control"},
        {18, "Alt"},
        {19, "Pause"},
        {20, "CapsLock"},
        {27, "Escape"},
        {32, "Space"},
        {33, "PageUp"},
        {34, "PageDown"},
        {35, "End"},
        {36, "Home"},
        {37, "Left"},
        {38, "Up"},
        {39, "Right"},
        {40, "Down"},
        {44, "PrintScreen"},
        {45, "Insert"},
        {46, "Delete"},
        {47, "Help"},
        {91, "Win"},
        {106, "Multiply"},
        {107, "Plus"},
        {109, "Minus"},
        {110, "Decimal"},
        {111, "Divide"},
        {144, "Num Lock"},
        {145, "ScrollLock"},
        {186, "Semicolon"},
        {187, "Equal"},
        {188, "Comma"},
        {189, "Minus"},
        {190, "Period"},
        {191, "Slash"},
        {192, "Accent"},
        {219, "LeftBracket"},
        {220, "Backslash"},
        {221, "RightBracket"},
        {222, "Apostrophe"},
    };

    for (const char*& name : names)
        name = nullptr;
    for (const CodeName& row : kNamedKeys)
        names[row.code] = row.name;
    for (int i = 0; i < 10; ++i) {
        names['0' + i] = kDigitNames[i];
        names[96 + i] = kDigitNames[i]; // the numeric pad shares the digit names
    }
    for (int i = 0; i < 26; ++i)
        names['A' + i] = kLetterNames[i];
    for (int i = 0; i < 24; ++i)
        names[112 + i] = kFunctionKeyNames[i];
}

void fillKeyCodes(VirtKeyCode (&codes)[KeyState::kTableSize]) {
    // The US layout: each character maps to the key that types it, shifted or not.
    struct CharsKey {
        const char* chars;
        VirtKeyCode code;
    };
    static const CharsKey kPunctuation[] = {
        {"`~", 192}, {"-_", 189},  {"=+", 187}, {"[{", 219}, {"]}", 221}, {"\\|", 220},
        {";:", 186}, {"'\"", 222}, {",<", 188}, {".>", 190}, {"/?", 191},
    };
    static const char kShiftedDigits[] = ")!@#$%^&*("; // indexed by the digit they share a key with

    for (VirtKeyCode& code : codes)
        code = KeyState::kNoKey;
    for (const int same : {8, 9, 13, 27, 32})
        codes[same] = same;
    codes[127] = 46; // Delete
    for (int i = 0; i < 10; ++i) {
        codes['0' + i] = '0' + i;
        codes[static_cast<unsigned char>(kShiftedDigits[i])] = '0' + i;
    }
    for (int i = 0; i < 26; ++i) {
        codes['A' + i] = 'A' + i;
        codes['a' + i] = 'A' + i;
    }
    for (const CharsKey& row : kPunctuation)
        for (const char* c = row.chars; *c; ++c)
            codes[static_cast<unsigned char>(*c)] = row.code;
}

} // namespace

void KeyState::initializeStatics() {
    if (mStaticsInitialized) return;
    mStaticsInitialized = true;
    fillKeyNames(mKeyCodeToName);
    fillKeyCodes(mUnicodeToKeyCode);
}

const char* KeyState::nameOf(VirtKeyCode code) {
    initializeStatics();
    if (code < 0 || code >= kTableSize) return nullptr;
    return mKeyCodeToName[code];
}

QvCore::String KeyState::getKeyName(VirtKeyCode code) {
    const char* name = nameOf(code);
    return name ? QvCore::String(name) : QvCore::String();
}

VirtKeyCode KeyState::mapKeyNameToCode(std::string_view name) {
    initializeStatics();
    for (VirtKeyCode code = 0; code < kTableSize; ++code)
        if (mKeyCodeToName[code] && equalsIgnoringAsciiCase(name, mKeyCodeToName[code]))
            return code;
    return kNoKey;
}

VirtKeyCode KeyState::mapUnicodeToKeyCode(unsigned short character) {
    initializeStatics();
    return character < kTableSize ? mUnicodeToKeyCode[character] : kNoKey;
}

unsigned short KeyState::mapKeyCodeToUnicode(VirtKeyCode code) {
    initializeStatics();
    if (code == kNoKey) return 0;
    for (int character = 0; character < kTableSize; ++character)
        if (mUnicodeToKeyCode[character] == code) return static_cast<unsigned short>(character);
    return 0;
}

// ---- Construction and comparison ----

KeyState::KeyState() {
    initializeStatics();
}

KeyState::KeyState(VirtKeyCode code, unsigned short character, unsigned int modifierBits,
                   unsigned int modeBits, EventID eventType, KeyLocation location)
    : mCode(code), mUnicodeChar(character), mModifiers(modifierBits), mModes(modeBits),
      mEventType(eventType), mKeyLocation(location) {
    initializeStatics();
}

bool KeyState::operator==(const KeyState& other) const {
    return mCode == other.mCode && mUnicodeChar == other.mUnicodeChar &&
           mModifiers == other.mModifiers && mModes == other.mModes;
}

bool KeyState::matchesKeyAndModifiers(const KeyState& other) const {
    return mCode == other.mCode && mModifiers == other.mModifiers;
}

// ---- Text forms ----

QvCore::String KeyState::getFullName(bool localizedWords) const {
    QvCore::String text;
    for (const ShortcutWord& row : kShortcutWords) {
        if (!modifierKeyIsPressed(row.bit)) continue;
        text += localizedWords ? QvCore::localize(row.localizationKey) : QvCore::String(row.word);
        text += u'+';
    }
    const char* name = nameOf(mCode);
    text += name ? name : "?";
    return text;
}

bool KeyState::parseKeyName(const QvCore::String& text) {
    mCode = kNoKey;
    mUnicodeChar = 0;
    if (text.isEmpty()) return false;

    QvCore::String rest = text.toLower();
    unsigned int bits = 0;
    // A plus sign at the start is the key itself ("+", "+a"), not a separator.
    if (rest.find("+", 1) >= 1)
        bits = removeWords(rest, std::begin(kShortcutPrefixes), std::end(kShortcutPrefixes));

    if (rest.length() == 1) {
        mCode = mapUnicodeToKeyCode(rest.toUpper()[0]);
    } else if (rest.length() > 1) {
        std::string bytes;
        if (rest.encode(bytes)) mCode = mapKeyNameToCode(bytes);
    }
    if (mCode == kNoKey) return false;
    mModifiers.setState(bits);
    return true;
}

void KeyState::parseModeAndMods(const QvCore::String& text, unsigned int& modeBits,
                                unsigned int& modifierBits) {
    if (text.isEmpty()) return;
    QvCore::String rest = text.toLower();
    modeBits |= removeWords(rest, std::begin(kModeWords), std::end(kModeWords));
    modifierBits |= removeWords(rest, std::begin(kModifierWords), std::end(kModifierWords));
}

QvCore::String KeyState::getLogInfo() const {
    const char* name = nameOf(mCode);
    QvCore::String text;
    return text.print("Key:%s %ls %ls", name ? name : "", mModifiers.getLogInfo().wstr(),
                      mModes.getLogInfo().wstr());
}

QvCore::String KeyState::getW3CEventName() const {
    switch (mEventType) {
    case kKeyDown: return "keydown";
    case kKeyUp: return "keyup";
    case kNoEvent: break;
    }
    return QvCore::String();
}

} // namespace Trelis
