// Ostrel_TrelisFactoryNewFontTest.cpp: the started toolkit's newFont and application fonts make
// platform fonts from their descriptions, and report bad descriptions.
#include "support/EntryObjectFixture.h"

#include "core/Ostrel_UIFont.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

class PlatformNewFont : public EntryObjectFixture {};

// The platform font in a result, or null.
const Ostrel_UIFont* platformFont(const QvCore::Variant& value) {
    QvCore::LiveObject* object = value.getLiveObject();
    return object ? dynamic_cast<const Ostrel_UIFont*>(object) : nullptr;
}

} // namespace

TEST_F(PlatformNewFont, NewFontMakesAPlatformFontFromTheArguments) {
    Ostrel_Trelis& trelis = startTrelis();
    QvCore::Variant result;
    ASSERT_EQ(trelis.call("newFont", {QvCore::Variant("Tahoma||Arial-Bold:12")}, result), 0);
    const Ostrel_UIFont* font = platformFont(result);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->getFontName(), QvCore::String("Tahoma"));
    EXPECT_EQ(font->getFontSubstituteName(), QvCore::String("Arial"));
    EXPECT_EQ(font->getStyle(), UIFont::kBold);
    EXPECT_EQ(font->getFontSize(), 12);
    EXPECT_EQ(font->getBaseline(), 11) << "the host interface font's size";
}

TEST_F(PlatformNewFont, NewFontReportsABadDescription) {
    Ostrel_Trelis& trelis = startTrelis();
    QvCore::Variant result;
    QvCore::Error error;
    EXPECT_EQ(trelis.call("newFont", {QvCore::Variant("Arial-Heavy:12")}, result, &error), 511);
    EXPECT_EQ(error.getText(), QvCore::String("Invalid font style 'HEAVY'"));
    EXPECT_FALSE(platformFont(result));
}

TEST_F(PlatformNewFont, TheDialogFontStandsForItsWindowType) {
    Ostrel_Trelis& trelis = startTrelis();
    ASSERT_EQ(trelis.registerApplicationFont("dialog", "Mox Interface-Bold:11", nullptr), 0);
    // Palettes take the dialog font.
    const QvCore::LiveObject* dialog = trelis.getApplicationFont("palette");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->toString(), QvCore::String("Mox Interface-Bold:11.0"));

    QvCore::Variant result;
    ASSERT_EQ(trelis.call("newFont", {QvCore::Variant("Dialog-Italic:20")}, result), 0);
    const Ostrel_UIFont* font = platformFont(result);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->getFontName(), QvCore::String("Mox Interface"));
    EXPECT_EQ(font->getStyle(), UIFont::kItalic);
    EXPECT_EQ(font->getFontSize(), 20);
}

TEST_F(PlatformNewFont, ABadApplicationFontFallsBackAndReportsItsCode) {
    Ostrel_Trelis& trelis = startTrelis();
    QvCore::Error error;
    EXPECT_EQ(trelis.registerApplicationFont("dialog", "Mox Interface:0", &error),
              QvCore::kErrBadArgument);
    EXPECT_EQ(error.getCode(), QvCore::kErrBadArgument);
    const QvCore::LiveObject* dialog = trelis.getApplicationFont("dialog");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->toString(), QvCore::String("Courier New:14.0"));
}

} // namespace Trelis
