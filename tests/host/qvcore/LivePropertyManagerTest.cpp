// LivePropertyManagerTest.cpp: rows to names, ids, flags and parsed type specifications.
#include "qvcore/LivePropertyManager.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/FourCC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace QvCore;

namespace {

// Two rows keep the end of the table honest: one has the id 0 and another has no name, so neither
// of these alone may count as the end. Only the row that lacks both ends it, and the row behind
// that must stay unknown.
const LivePropertyInfo kRows[] = {
    {"bounds", fourCC("bnds"), 0xff0042, "Bounds"},
    {"placement", fourCC("bnds"), 0xff00c2, nullptr},
    {"keyboardState", 0, 0x10001, "Object"},
    {nullptr, fourCC("name"), 0x21, nullptr},
    {"hide", fourCC("hide"), 0x11, nullptr},
    {"show", fourCC("show"), 0xff0045, "undefined"},
    {},
    {"afterTheEnd", fourCC("aftr"), 0xff0042, nullptr}, // not part of the table
};

TEST(LivePropertyManager, MapsNamesAndIdsWithAliasesAndMasks) {
    LivePropertyManager manager(kRows);
    // Counts the rows before the empty one, including the second name for 'bnds' and the row
    // without a name.
    EXPECT_EQ(manager.getRowCount(), 6);
    struct NameCase {
        const char* name;
        int code;
        std::uint32_t id;
    };
    // "keyboardState" is found with id 0, so success has to be read from the code and not from the
    // id. "Bounds" fails because names are case-sensitive.
    const NameCase kNames[] = {{"bounds", 0, fourCC("bnds")},
                               {"placement", 0, fourCC("bnds")},
                               {"keyboardState", 0, 0},
                               {"hide", 0, fourCC("hide")},
                               {"afterTheEnd", kErrNotHandled, 0},
                               {"Bounds", kErrNotHandled, 0}};
    for (const auto& c : kNames) {
        SCOPED_TRACE(c.name);
        // Starts from a value no row uses, so the 0 expected for "keyboardState" must really have
        // been written.
        std::uint32_t id = 0xdead;
        EXPECT_EQ(manager.getIDForName(c.name, id), c.code);
        if (c.code == 0) {
            EXPECT_EQ(id, c.id);
        }
    }
    struct IdCase {
        std::uint32_t id;
        std::uint32_t mask;
        const char* name; // null: no name for that mask
    };
    // A mask other than 0 must share a bit with the flags of the row: 0x10001 meets 0x10000 but
    // not 0x20000, and 0x11 has nothing in 0xff0000. A mask of 0 accepts any row that has a name.
    const IdCase kIds[] = {{fourCC("bnds"), 0xff0000, "bounds"},
                           {0, 0x10000, "keyboardState"},
                           {0, 0x20000, nullptr},
                           {fourCC("hide"), 0xff0000, nullptr},
                           {fourCC("hide"), 0, "hide"},
                           {fourCC("name"), 0, nullptr}};
    for (const auto& c : kIds) {
        SCOPED_TRACE(c.id);
        String name;
        EXPECT_EQ(manager.getNameForID(c.id, name, c.mask), c.name ? 0 : kErrNotHandled);
        if (c.name) {
            EXPECT_EQ(name, String(c.name));
        }
    }
    // Two rows share this id, with types 0x42 and 0xc2; the first one decides.
    EXPECT_EQ(manager.getType(fourCC("bnds")), InfoType(0x42));
    EXPECT_EQ(manager.getType(fourCC("name")), InfoType(0x21));
    EXPECT_EQ(manager.getType(fourCC("none")), kInfoNone);
    std::vector<std::uint32_t> ids;
    manager.enumerate(ids, 0x20ff0000);
    // 'bnds' is listed once for its two rows, and id 0 is listed like any other. 'name' and 'hide'
    // have no bits in the mask.
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{fourCC("bnds"), 0, fourCC("show")}));
}

TEST(LivePropertyManager, RegisteredRowsAddNamesAndMoveRepublishedOnes) {
    LivePropertyManager manager(kRows);
    std::uint32_t epoch = LivePropertyManager::getEpoch();
    manager.registerProperty("ok", 0x80000010, 0xff0002);
    EXPECT_NE(LivePropertyManager::getEpoch(), epoch);
    // Registering a known name again moves it to the new id. The old id had no other name, so it
    // must be forgotten altogether.
    manager.registerProperty("ok", 0x80000020, 0xff0002);
    std::uint32_t id = 0;
    EXPECT_EQ(manager.getIDForName("ok", id), 0);
    EXPECT_EQ(id, 0x80000020u);
    EXPECT_FALSE(manager.hasID(0x80000010));
    EXPECT_EQ(manager.getIDForName("placement", id), 0); // the others keep their places
    EXPECT_EQ(id, std::uint32_t(fourCC("bnds")));
}

// Names are copied out of the rows: rows given later, and names outside ASCII, keep their text
// while the manager grows.
TEST(LivePropertyManager, NamesKeepTheirTextThroughLaterRegistrations) {
    // The first name is written as UTF-8 bytes. The literal is split before its last letter
    // because "e" is a hexadecimal digit and would otherwise be read as part of the escape.
    const LivePropertyInfo kFew[] = {
        {"gr\xC3\xB6\xC3\x9F"
         "e",
         fourCC("size"), 0xff0002, nullptr},
        {"preferredSize", fourCC("pfsz"), 0xff0002, nullptr},
        {},
    };
    LivePropertyManager manager(kFew);
    std::vector<std::string> added;
    for (int i = 0; i < 100; ++i)
        added.push_back("registeredAtRunTime" + std::to_string(i));
    // A hundred additions make the table grow well past its first two rows, so a name kept as a
    // pointer into storage that has moved would come out wrong.
    for (std::size_t i = 0; i < added.size(); ++i)
        manager.registerProperty(added[i].c_str(), 0x80000100u + std::uint32_t(i), 0xff0002);
    manager.registerProperty("preferredSize", fourCC("pref"), 0xff0002); // moved to a new id
    struct Case {
        String name;
        std::uint32_t id;
    };
    // The name is given here in UTF-16 and must match the row written in UTF-8, in both directions
    // of the look-up.
    const Case kCases[] = {{String(u"gr\u00F6\u00DFe"), fourCC("size")},
                           {String("preferredSize"), fourCC("pref")},
                           {String("registeredAtRunTime0"), 0x80000100u},
                           {String("registeredAtRunTime99"), 0x80000100u + 99}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name.toUTF8());
        std::uint32_t id = 0;
        EXPECT_EQ(manager.getIDForName(c.name, id), 0);
        EXPECT_EQ(id, c.id);
        String name;
        EXPECT_EQ(manager.getNameForID(c.id, name, 0), 0);
        EXPECT_EQ(name, c.name);
    }
    EXPECT_FALSE(manager.hasID(fourCC("pfsz")));
    // Two rows from the table and a hundred added ones. Moving "preferredSize" replaced its row,
    // otherwise this would be 103.
    EXPECT_EQ(manager.getRowCount(), 102);
}

TEST(LivePropertySpec, ReadsPropertyAndMethodSpecifications) {
    // The fields are type, minimum, maximum and default, separated by semicolons, so this text
    // gives number, 0, 1 and 1.
    LivePropertySpec number = LivePropertySpec::parse("number;0;1;1", false);
    EXPECT_EQ(number.type, String("number"));
    EXPECT_EQ(number.minimum, Variant(0));
    EXPECT_EQ(number.maximum, Variant(1));
    EXPECT_EQ(number.defaultValue, Variant(1));
    struct Case {
        const char* text;
        Variant defaultValue;
        bool flag;
    };
    // Empty fields keep their place, so "string;;;center" has a default but no limits, and a fifth
    // field sets the flag. The type steers the conversion: "true" becomes a boolean for a boolean,
    // while "fill" stays text for an array.
    const Case kCases[] = {{"string;;;center", Variant("center"), false},
                           {"boolean;;;true", Variant(true), false},
                           {"number;0", Variant(), false},
                           {"array;;;fill", Variant("fill"), false},
                           {"object;;;;true", Variant(), true},
                           {"Bounds", Variant(), false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        LivePropertySpec spec = LivePropertySpec::parse(c.text, false);
        EXPECT_EQ(spec.defaultValue, c.defaultValue);
        EXPECT_EQ(spec.flag, c.flag);
    }
    // In the form for methods, commas separate the parts: the result type comes first, then one
    // name:type pair for each argument.
    LivePropertySpec add =
        LivePropertySpec::parse("object,type:string,bounds:object,optional:any", true);
    EXPECT_TRUE(add.isMethod);
    EXPECT_EQ(add.type, String("object"));
    ASSERT_EQ(add.arguments.size(), 3u);
    EXPECT_EQ(add.arguments[1].name, String("bounds"));
    EXPECT_EQ(add.arguments[2].type, String("any"));
    LivePropertySpec bare = LivePropertySpec::parse("undefined,ListItem", true);
    ASSERT_EQ(bare.arguments.size(), 1u);
    // An argument without a colon is taken as a type, and its name stays empty.
    EXPECT_TRUE(bare.arguments[0].name.isEmpty());
    EXPECT_EQ(bare.arguments[0].type, String("ListItem"));
}

} // namespace
