// KeyStateTest.cpp: the key model: modifier and mode tests, key tables, shortcut text and parsing,
// modifier lists, log texts and equality.
#include "model/KeyState.h"
#include "qvcore/Localize.h"

#include <gtest/gtest.h>

#include <climits>
#include <string_view>
#include <utility>

using Trelis::KeyModeState;
using Trelis::KeyModifierState;
using Trelis::KeyState;
using Trelis::VirtKeyCode;

namespace {

constexpr unsigned int kShift = KeyModifierState::kShift;
constexpr unsigned int kCtrl = KeyModifierState::kControl;
constexpr unsigned int kAlt = KeyModifierState::kAlt;
constexpr unsigned int kCmd = KeyModifierState::kCommand;

KeyState keyWith(VirtKeyCode code, unsigned int modifiers, unsigned int modes = 0) {
    return KeyState(code, 0, modifiers, modes, KeyState::kKeyDown, KeyState::kLocationStandard);
}

// ---- Modifier and mode tests ----

// The named tests hold only when that modifier is the only one of the four; higher bits are
// ignored by them but not by noModifiersArePressed.
TEST(KeyModifierState, NamedTestsHoldOnlyForALoneModifier) {
    struct Case {
        unsigned int bits;
        bool none, shift, ctrl, alt, cmd;
    };
    const Case kCases[] = {
        {0, true, false, false, false, false},
        {kShift, false, true, false, false, false},
        {kCtrl, false, false, true, false, false},
        {kAlt, false, false, false, true, false},
        {kCmd, false, false, false, false, true},
        {kShift | kCtrl, false, false, false, false, false},
        {kCmd | kShift, false, false, false, false, false},
        {16 | kShift, false, true, false, false, false},
        {16, false, false, false, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.bits);
        const KeyModifierState mods(c.bits);
        const KeyState key = keyWith(65, c.bits);
        EXPECT_EQ(mods.noModifiersArePressed(), c.none);
        EXPECT_EQ(mods.shiftKeyIsPressed(), c.shift);
        EXPECT_EQ(mods.ctrlKeyIsPressed(), c.ctrl);
        EXPECT_EQ(mods.altKeyIsPressed(), c.alt);
        EXPECT_EQ(mods.optionKeyIsPressed(), c.alt);
        EXPECT_EQ(mods.cmdKeyIsPressed(), c.cmd);
        EXPECT_EQ(mods.winKeyIsPressed(), c.cmd);
        EXPECT_EQ(mods.metaKeyIsPressed(), c.cmd);
        // The key forwards every test to its modifier state.
        EXPECT_EQ(key.noModifiersArePressed(), c.none);
        EXPECT_EQ(key.shiftKeyIsPressed(), c.shift);
        EXPECT_EQ(key.ctrlKeyIsPressed(), c.ctrl);
        EXPECT_EQ(key.altKeyIsPressed(), c.alt);
        EXPECT_EQ(key.optionKeyIsPressed(), c.alt);
        EXPECT_EQ(key.cmdKeyIsPressed(), c.cmd);
        EXPECT_EQ(key.winKeyIsPressed(), c.cmd);
        EXPECT_EQ(key.metaKeyIsPressed(), c.cmd);
        EXPECT_EQ(key.getKeyboardModifiers(), c.bits);
    }
}

TEST(KeyModifierState, MaskTestsAskForAnyBitOrTheExactCombination) {
    struct Case {
        unsigned int bits, mask;
        bool any, combo;
    };
    const Case kCases[] = {
        {kShift | kCtrl, kShift, true, false},
        {kShift | kCtrl, kShift | kCtrl, true, true},
        {kShift | kCtrl, kAlt | kCmd, false, false},
        {kShift, kShift | kCtrl, true, false},
        {0, 0, false, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "bits " << c.bits << " mask " << c.mask);
        const KeyModifierState mods(c.bits);
        const KeyState key = keyWith(65, c.bits);
        EXPECT_EQ(mods.modifierKeyIsPressed(c.mask), c.any);
        EXPECT_EQ(mods.modifierComboIsPressed(c.mask), c.combo);
        EXPECT_EQ(key.modifierKeyIsPressed(c.mask), c.any);
        EXPECT_EQ(key.modifierComboIsPressed(c.mask), c.combo);
    }
}

TEST(KeyModifierState, SetStateReplacesTheBits) {
    KeyModifierState mods(kShift | kAlt);
    mods.setState(kCtrl);
    EXPECT_EQ(mods.getState(), kCtrl);
    EXPECT_TRUE(mods == KeyModifierState(kCtrl));
    EXPECT_FALSE(mods == KeyModifierState(kCtrl | kShift));
}

TEST(KeyModeState, LockTestsHoldOnlyForALoneLock) {
    struct Case {
        unsigned int bits;
        bool none, caps, num;
        unsigned int mask;
        bool any, combo;
    };
    const Case kCases[] = {
        {0, true, false, false, KeyModeState::kCapsLock, false, false},
        {1, false, true, false, KeyModeState::kCapsLock, true, true},
        {2, false, false, true, KeyModeState::kCapsLock, false, false},
        {3, false, false, false, KeyModeState::kNumLock, true, false},
        {3, false, false, false, 3, true, true},
        {4 | 2, false, false, true, KeyModeState::kNumLock, true, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.bits);
        const KeyModeState modes(c.bits);
        const KeyState key = keyWith(65, 0, c.bits);
        EXPECT_EQ(modes.noModeActive(), c.none);
        EXPECT_EQ(modes.capsLockKeyIsActive(), c.caps);
        EXPECT_EQ(modes.numLockKeyIsActive(), c.num);
        EXPECT_EQ(modes.modeKeyIsActive(c.mask), c.any);
        EXPECT_EQ(modes.modeComboIsActive(c.mask), c.combo);
        EXPECT_EQ(key.capsLockKeyIsActive(), c.caps);
        EXPECT_EQ(key.numLockKeyIsActive(), c.num);
        EXPECT_EQ(key.getKeyboardMode(), c.bits);
    }
}

// ---- Log texts ----

TEST(KeyState, LogTextsListNameModifiersAndModes) {
    struct Case {
        VirtKeyCode code;
        unsigned int modifiers, modes;
        const char *modifierText, *modeText, *keyText;
    };
    // clang-format off
    const Case kCases[] = {
        {65, 0, 0, "Mods:", "Mode:", "Key:A Mods: Mode:"},
        {112, kShift | kCmd, 1, "Mods:cmd shift ", "Mode:capsLock ", "Key:F1 Mods:cmd shift  Mode:capsLock "},
        {144, 15, 3, "Mods:cmd shift ctrl alt ", "Mode:capsLock numLock ", "Key:Num Lock Mods:cmd shift ctrl alt  Mode:capsLock numLock "},
        {255, kAlt, 2, "Mods:alt ", "Mode:numLock ", "Key: Mods:alt  Mode:numLock "},
        {-1, kCtrl, 0, "Mods:ctrl ", "Mode:", "Key: Mods:ctrl  Mode:"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.keyText);
        EXPECT_EQ(KeyModifierState(c.modifiers).getLogInfo(), c.modifierText);
        EXPECT_EQ(KeyModeState(c.modes).getLogInfo(), c.modeText);
        EXPECT_EQ(keyWith(c.code, c.modifiers, c.modes).getLogInfo(), c.keyText);
    }
}

// ---- Key tables ----

TEST(KeyState, KeyNamesByCode) {
    struct Case {
        VirtKeyCode code;
        const char* name;
    };
    const Case kCases[] = {
        {8, "Backspace"},
        {13, "Enter"},
        {20, "CapsLock"},
        {32, "Space"},
        {47, "Help"},
        {48, "0"},
        {57, "9"},
        {65, "A"},
        {90, "Z"},
        {91, "Win"},
        {96, "0"},
        {101, "5"},
        {107, "Plus"},
        {109, "Minus"},
        {112, "F1"},
        {135, "F24"},
        {144, "Num Lock"},
        {145, "ScrollLock"},
        {189, "Minus"},
        {192, "Accent"},
        {222, "Apostrophe"},
        // Codes without a name, also outside the table, read as empty text.
        {0, ""},
        {10, ""},
        {92, ""},
        {108, ""},
        {136, ""},
        {255, ""},
        {511, ""},
        {512, ""},
        {600, ""},
        {32768, ""},
        {-1, ""},
        {INT_MIN, ""},
        {INT_MAX, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(KeyState::getKeyName(c.code), c.name);
        EXPECT_EQ(keyWith(c.code, 0).getName(), c.name);
    }
}

TEST(KeyState, KeyCodesByNameTakeTheLowestCodeIgnoringCase) {
    using namespace std::string_view_literals;
    struct Case {
        std::string_view name;
        VirtKeyCode code;
    };
    const Case kCases[] = {
        {"Minus", 109},
        {"5", 53},
        {"num lock", 144},
        {"NumLock", 255},
        {"f4", 115},
        {"ESCAPE", 27},
        {"leftbracket", 219},
        {"a", 65},
        {"", 255},
        {"F25", 255},
        {"Num Lock ", 255},
        {"a\0"sv, 255}, // an embedded NUL does not end the name
        {"\xc3\xa9", 255},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(KeyState::mapKeyNameToCode(c.name), c.code);
    }
}

TEST(KeyState, KeyCodesByCharacterFollowTheUSLayout) {
    struct Case {
        unsigned short character;
        VirtKeyCode code;
    };
    const Case kCases[] = {
        {8, 8},
        {9, 9},
        {13, 13},
        {27, 27},
        {32, 32},
        {127, 46},
        {'0', 48},
        {'9', 57},
        {'A', 65},
        {'z', 90},
        {'!', 49},
        {'@', 50},
        {'^', 54},
        {'(', 57},
        {')', 48},
        {'`', 192},
        {'~', 192},
        {'_', 189},
        {'+', 187},
        {'{', 219},
        {'}', 221},
        {'\\', 220},
        {'|', 220},
        {':', 186},
        {'"', 222},
        {'\'', 222},
        {'<', 188},
        {'>', 190},
        {'?', 191},
        {'/', 191},
        // No key types these; none lies outside the table.
        {0, 255},
        {10, 255},
        {128, 255},
        {233, 255},
        {511, 255},
        {512, 255},
        {0x20AC, 255},
        {0xFFFF, 255},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.character);
        EXPECT_EQ(KeyState::mapUnicodeToKeyCode(c.character), c.code);
    }
}

TEST(KeyState, CharactersByKeyCodeTakeTheLowestCharacter) {
    struct Case {
        VirtKeyCode code;
        unsigned short character;
    };
    // clang-format off
    const Case kCases[] = {
        {49, '!'},
        {54, '6'},
        {48, ')'},
        {187, '+'},
        {65, 'A'},
        {46, 127},
        {191, '/'},
        {32, ' '},
        {255, 0},
        {112, 0},
        {0, 0},
        {-1, 0},
        {600, 0},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(KeyState::mapKeyCodeToUnicode(c.code), c.character);
    }
}

// Walks the character table: every character with a key leads, through that key, to a character
// that maps to the same key.
TEST(KeyState, EveryMappedCharacterRoundTripsThroughItsKey) {
    for (unsigned short character = 0; character < KeyState::kTableSize; ++character) {
        const VirtKeyCode code = KeyState::mapUnicodeToKeyCode(character);
        if (code == KeyState::kNoKey) continue;
        SCOPED_TRACE(character);
        const unsigned short first = KeyState::mapKeyCodeToUnicode(code);
        EXPECT_NE(first, 0);
        EXPECT_LE(first, character);
        EXPECT_EQ(KeyState::mapUnicodeToKeyCode(first), code);
    }
}

// ---- Shortcut text ----

TEST(KeyState, FullNameListsModifiersInFixedOrderThenTheKey) {
    struct Case {
        VirtKeyCode code;
        unsigned int modifiers;
        const char* text;
    };
    const Case kCases[] = {
        {65, kCtrl | kShift, "Shift+Ctrl+A"},
        {123, kCmd | kShift | kCtrl | kAlt, "Cmd+Shift+Ctrl+Alt+F12"},
        {115, kAlt, "Alt+F4"},
        {144, 0, "Num Lock"},
        {187, kCtrl, "Ctrl+Equal"},
        {255, 0, "?"},
        {10, kShift, "Shift+?"},
        {600, kCtrl, "Ctrl+?"},
        {-1, 0, "?"},
        {65, 16, "A"}, // a bit beyond the four modifiers has no word
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        const KeyState key = keyWith(c.code, c.modifiers);
        EXPECT_EQ(key.getFullName(false), c.text);
        // Without a translation the localised words are the default texts.
        EXPECT_EQ(key.getFullName(true), c.text);
    }
}

// Registers translations for one test and removes them again.
class TranslatedShortcutWords : public testing::Test {
protected:
    void SetUp() override {
        QvCore::setTranslation("$$$/KX/Varnex/UI/MenuShortcutCtrl", "Strg");
        QvCore::setTranslation("$$$/KX/Varnex/UI/MenuShortcutShift", "Umschalt");
    }
    void TearDown() override { QvCore::clearTranslations(); }
};

TEST_F(TranslatedShortcutWords, OnlyTheLocalizedFullNameUsesThem) {
    const KeyState key = keyWith(65, kCtrl | kShift | kAlt);
    EXPECT_EQ(key.getFullName(true), "Umschalt+Strg+Alt+A");
    EXPECT_EQ(key.getFullName(false), "Shift+Ctrl+Alt+A");
}

TEST(KeyState, DefaultKeyHasNoKeyNameOrEvent) {
    const KeyState key;
    EXPECT_FALSE(key.hasValidCode());
    EXPECT_EQ(key.getCode(), 255);
    EXPECT_EQ(key.getUnicodeChar(), 0);
    EXPECT_EQ(key.getKeyboardModifiers(), 0u);
    EXPECT_EQ(key.getKeyboardMode(), 0u);
    EXPECT_EQ(key.getEventType(), KeyState::kNoEvent);
    EXPECT_EQ(key.getKeyLocation(), KeyState::kLocationUnset);
    EXPECT_EQ(key.getName(), "");
    EXPECT_EQ(key.getFullName(false), "?");
    EXPECT_EQ(key.getW3CEventName(), "");
}

TEST(KeyState, W3CEventNameFollowsTheEventType) {
    struct Case {
        int eventType;
        const char* name;
    };
    const Case kCases[] = {{0, "keydown"}, {1, "keyup"}, {-1, ""}, {2, ""}, {INT_MIN, ""}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.eventType);
        const KeyState key(65, 'a', 0, 0, static_cast<KeyState::EventID>(c.eventType),
                           KeyState::kLocationStandard);
        EXPECT_EQ(key.getW3CEventName(), c.name);
    }
}

// ---- Parsing shortcut text ----

// Each parse starts from a key with character, modifiers, modes, event type and location set, to
// show what the parse replaces and what it leaves alone.
TEST(KeyState, ParseKeyNameSetsKeyAndModifiers) {
    struct Case {
        const char16_t* text;
        bool parsed;
        VirtKeyCode code;
        unsigned int modifiers; // after the parse
    };
    constexpr unsigned int kBefore = kAlt | kCmd;
    const Case kCases[] = {
        {u"Ctrl+Shift+A", true, 65, kCtrl | kShift},
        {u"+", true, 187, 0}, // a plus sign at the start is the key
        {u"ctrl++", true, 187, kCtrl},
        {u"alt+F4", true, 115, kAlt},
        {u"x", true, 88, 0},
        {u"?", true, 191, 0},
        {u"Ctrl+Shift+?", true, 191, kCtrl | kShift},
        {u"num lock", true, 144, 0},
        {u"SHIFT+space", true, 32, kShift},
        {u"shift+ctrl+alt+cmd+Delete", true, 46, 15},
        {u"oscmnd+k", true, 75, kCtrl}, // not also counted as "cmnd+"
        {u"cmnd+k", true, 75, kCmd},
        {u"option+cmd+1", true, 49, kAlt | kCmd},
        {u"a+ctrl+f5", false, 255, kBefore}, // prefixes are found anywhere, leaving "a+f5"
        {u"f5ctrl+", true, 116, kCtrl},
        // Failures clear the key and leave the modifiers as they were.
        {u"", false, 255, kBefore},
        {u"Ctrl+", false, 255, kBefore},
        {u"shift+", false, 255, kBefore},
        {u"+a", false, 255, kBefore},
        {u"ctrl+ctrl+a", false, 255, kBefore}, // each prefix is taken once
        {u"Ctrl+NumLock", false, 255, kBefore},
        {u"\u00e9", false, 255, kBefore},
        {u"ctrl+\u01ff", false, 255, kBefore}, // a character without a key
        {u"\u4e00", false, 255, kBefore},      // a character outside the table
        {u"\U0001F600", false, 255, kBefore},
        {u"\xd800z", false, 255, kBefore}, // an unpaired surrogate
    };
    for (const Case& c : kCases) {
        const QvCore::String text(c.text);
        SCOPED_TRACE(text);
        KeyState key(13, 'q', kBefore, KeyModeState::kNumLock, KeyState::kKeyUp,
                     KeyState::kLocationNumpad);
        EXPECT_EQ(key.parseKeyName(text), c.parsed);
        EXPECT_EQ(key.getCode(), c.code);
        EXPECT_EQ(key.getKeyboardModifiers(), c.modifiers);
        EXPECT_EQ(key.getUnicodeChar(), 0);
        EXPECT_EQ(key.getKeyboardMode(), KeyModeState::kNumLock);
        EXPECT_EQ(key.getEventType(), KeyState::kKeyUp);
        EXPECT_EQ(key.getKeyLocation(), KeyState::kLocationNumpad);
    }
}

TEST(KeyState, ShortcutTextRoundTripsThroughParsing) {
    const VirtKeyCode kCodes[] = {65, 90, 115, 135, 13, 32, 46, 144, 219, 222};
    const unsigned int kModifiers[] = {0, kShift, kCtrl | kAlt, kCmd | kShift | kCtrl | kAlt};
    for (const VirtKeyCode code : kCodes) {
        for (const unsigned int modifiers : kModifiers) {
            const QvCore::String text = keyWith(code, modifiers).getFullName(false);
            SCOPED_TRACE(text);
            KeyState parsed;
            ASSERT_TRUE(parsed.parseKeyName(text));
            EXPECT_TRUE(parsed.matchesKeyAndModifiers(keyWith(code, modifiers)));
        }
    }
}

// ---- Modifier lists ----

TEST(KeyState, ModifierListWordsAddModeAndModifierBits) {
    struct Case {
        const char* text;
        unsigned int modesBefore, modifiersBefore;
        unsigned int modes, modifiers;
    };
    const Case kCases[] = {
        {"Alt Shift", 0, 0, 0, kAlt | kShift},
        {"alt,shift", 0, 0, 0, kAlt | kShift},
        {"altshift", 0, 0, 0, kAlt | kShift},
        {"Control", 0, 0, 0, kCtrl},
        {"ctrl", 0, 0, 0, 0}, // not a recognised word
        {"Win", 0, 0, 0, kCmd},
        {"meta win", 0, 0, 0, kCmd},
        {"CapsLock NumLock", 0, 0, 3, 0},
        {"numlock", 1, kShift, 3, kShift}, // added to, not cleared
        {"capslock alt shift control meta", 0, 0, 1, 15},
        {"", 2, kAlt, 2, kAlt},
        {"nothing known", 2, kAlt, 2, kAlt},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        unsigned int modes = c.modesBefore;
        unsigned int modifiers = c.modifiersBefore;
        KeyState::parseModeAndMods(c.text, modes, modifiers);
        EXPECT_EQ(modes, c.modes);
        EXPECT_EQ(modifiers, c.modifiers);
    }
}

// ---- Equality and copies ----

TEST(KeyState, EqualityIgnoresEventTypeAndLocation) {
    const KeyState base(65, 'a', kShift, 1, KeyState::kKeyDown, KeyState::kLocationStandard);
    struct Case {
        const char* what;
        KeyState other;
        bool equal, matches;
    };
    // clang-format off
    const Case kCases[] = {
        {"same", base, true, true},
        {"event type", KeyState(65, 'a', kShift, 1, KeyState::kKeyUp, KeyState::kLocationStandard), true, true},
        {"location", KeyState(65, 'a', kShift, 1, KeyState::kKeyDown, KeyState::kLocationLeft), true, true},
        {"character", KeyState(65, 'A', kShift, 1, KeyState::kKeyDown, KeyState::kLocationStandard), false, true},
        {"modes", KeyState(65, 'a', kShift, 0, KeyState::kKeyDown, KeyState::kLocationStandard), false, true},
        {"modifiers", KeyState(65, 'a', kCtrl, 1, KeyState::kKeyDown, KeyState::kLocationStandard), false, false},
        {"code", KeyState(66, 'a', kShift, 1, KeyState::kKeyDown, KeyState::kLocationStandard), false, false},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(base == c.other, c.equal);
        EXPECT_EQ(c.other == base, c.equal);
        EXPECT_EQ(base.matchesKeyAndModifiers(c.other), c.matches);
    }
}

TEST(KeyState, CopiesKeepEveryField) {
    const KeyState original(112, 'x', kAlt, 2, KeyState::kKeyUp, KeyState::kLocationRight);
    KeyState assigned;
    assigned = original;
    const KeyState copied(original);
    KeyState source(original);
    const KeyState moved(std::move(source));
    const KeyState* const kCopies[] = {&assigned, &copied, &moved};
    for (const KeyState* key : kCopies) {
        EXPECT_EQ(key->getCode(), 112);
        EXPECT_EQ(key->getUnicodeChar(), 'x');
        EXPECT_EQ(key->getKeyboardModifiers(), kAlt);
        EXPECT_EQ(key->getKeyboardMode(), 2u);
        EXPECT_EQ(key->getEventType(), KeyState::kKeyUp);
        EXPECT_EQ(key->getKeyLocation(), KeyState::kLocationRight);
    }
}

} // namespace
