// ResourceNameServiceTest.cpp: look-ups over the registered resource dictionaries.
#include "model/ResourceNameService.h"
#include "support/TestDoubles.h"

#include <gtest/gtest.h>

namespace Trelis {
namespace {

// Builds two small static dictionaries and checks how the service searches them for ids, texts and
// named resources. Each dictionary carries a module number, 100 or 200, which a successful look-up
// hands back, so a test can tell which one answered. The service starts from an empty dictionary,
// and the order of the append calls decides who wins when a name occurs twice.
struct NamedEntry {
    const char* name;
    int payload;
};

const NamedEntry kIconEntry = {"Icon", 7};
// The list holds the address of the entry's name pointer. As name is the first member, that is
// also the address of the whole entry.
const char* const* const kResources[] = {&kIconEntry.name, nullptr};
// "Shared" stands in both lists with different ids and values, 1 and 10 against 3 and 30, so the
// result shows which list was used.
const ResourceIdEntry kFirstIds[] = {{"Shared", 1, 10}, {"OnlyFirst", 2, 20}, {}};
const ResourceIdEntry kSecondIds[] = {{"Shared", 3, 30}, {"OnlySecond", 4, 40}, {}};
// clang-format off
const ResourceIdEntry kTexts[] = {
    {"$$$/Hello", std::uintptr_t("Hello"), 0},
    {"$$$/Empty", 0, 0},
    {},
};
// clang-format on
const ResourceDictionary kEmpty = {0, nullptr, nullptr, nullptr};
const ResourceDictionary kFirst = {100, kResources, kFirstIds, kTexts};
const ResourceDictionary kSecond = {200, nullptr, kSecondIds, nullptr};

TEST(ResourceNameService, FirstDictionaryAddedWinsAndCaseCounts) {
    TestResourceNameService service(kEmpty);
    EXPECT_EQ(service.append(kFirst), 0);
    EXPECT_EQ(service.append(kSecond), 0);
    struct Case {
        const char* name;
        bool found;
        std::uintptr_t module, id, value;
    };
    // clang-format off
    const Case kCases[] = {
        {"Shared", true, 100, 1, 10},
        {"OnlySecond", true, 200, 4, 40},
        {"onlyfirst", false, 0, 0, 0},
        {"", false, 0, 0, 0},
        {"Missing", false, 0, 0, 0},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A new record for each case: a miss is then compared with zeros and not with what the hit
        // before it left, such as 200, 4 and 40.
        ResourceRecord record;
        EXPECT_EQ(service.lookup(c.name, record), c.found);
        EXPECT_EQ(record.module, c.module);
        EXPECT_EQ(record.id, c.id);
        EXPECT_EQ(record.value, c.value);
    }
}

TEST(ResourceNameService, TextsAndNamedResources) {
    TestResourceNameService service(kEmpty);
    service.append(kFirst);
    QvCore::String text = "unchanged";
    EXPECT_TRUE(service.getResourceText("$$$/Hello", text));
    EXPECT_EQ(text, QvCore::String("Hello"));
    // Set again after the hit, so that the check below proves that neither failed look-up wrote to
    // the caller's string.
    text = "unchanged";
    EXPECT_FALSE(service.getResourceText("$$$/Empty", text)) << "the conversion refused it";
    EXPECT_FALSE(service.getResourceText("$$$/hello", text));
    EXPECT_EQ(text, QvCore::String("unchanged"));

    const char* const* entry = nullptr;
    std::uintptr_t module = 0;
    EXPECT_TRUE(service.hasResource("Icon", &entry, &module));
    // Compares addresses, not characters: the caller gets the registered entry itself and can
    // reach the data behind the name.
    EXPECT_EQ(entry, &kIconEntry.name);
    EXPECT_EQ(module, 100u);
    EXPECT_FALSE(service.hasResource("icon", &entry, &module));

    QvCore::String name;
    // The id list is passed in, so the search covers that list alone; a null list is a plain miss.
    EXPECT_TRUE(service.getNameForId(kFirstIds, 2, name));
    EXPECT_EQ(name, QvCore::String("OnlyFirst"));
    EXPECT_FALSE(service.getNameForId(nullptr, 2, name));
}

} // namespace
} // namespace Trelis
