// PropertyIdsTest.cpp: symbolic names of element member ids.
#include "model/PropertyIds.h"

#include <gtest/gtest.h>

namespace Trelis {
namespace {

// Checks the look-up from a packed four-character id to its symbolic name, and the packing itself.
// The look-up is tried with ids that have a name and with ids that must not get one.
TEST(PropertyIds, NamesKnownIdsAndNothingElse) {
    struct Case {
        PropertyID id;
        const char* name;
    };
    // Case counts: "Text" packs to 0x54657874 and "text" to 0x74657874, so only the second is a
    // known id.
    const Case kCases[] = {
        {fourCC("text"), "kWzProperty_Text"},
        {fourCC("bnds"), "kWzProperty_Bounds"},
        {fourCC("frmw"), "kWzProperty_WinUIFrameworkName"},
        {fourCC("imag"), "kWzProperty_Icon"},
        {fourCC("2src"), "kWzProperty_ToSource"},
        {fourCC("rmnm"), "kWzProperty_RemoveNamedChild"},
        {fourCC("Text"), ""},
        {0, ""},
        {0x2000, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(propertyIdToName(c.id), QvCore::String(c.name));
    }
}

TEST(PropertyIds, FourCCPutsTheFirstCharacterInTheHighByte) {
    // 't' is 0x74 and lands in bits 24 to 31, then 'e' 0x65, 'x' 0x78 and 't' again.
    EXPECT_EQ(fourCC("text"), 0x74657874u);
    EXPECT_EQ(fourCC("add "), 0x61646420u);
}

} // namespace
} // namespace Trelis
