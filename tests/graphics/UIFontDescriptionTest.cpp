// UIFontDescriptionTest.cpp: fonts made from newFont's argument forms: description texts,
// description objects, a size, or a style and a size, with the failures of each.
#include "graphics/UIFont.h"
#include "model/RuntimeError.h"
#include "support/RuntimeErrorCode.h"
#include "support/ToolkitFixture.h"

#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Trelis {
namespace {

using FontArguments = ToolkitFixture;

// An unknown style has a code of its own, so the tables can tell it from a bad size or a missing
// family, which give kErrBadArgument.
constexpr int kInvalidStyle = 511;

// A font's values, or the code and text its construction threw.
struct MadeFont {
    QvCore::String family;
    QvCore::String substitute;
    std::uint32_t style = 0;
    double size = 0;
    int code = 0;
    QvCore::String text;
};

// Builds the font from an argument list, the way newFont receives it, and turns a thrown
// RuntimeError into data for the tables. The values are read before release, which gives up the
// test's reference. After a throw, family, style and size keep their defaults.
MadeFont makeFont(const QvCore::Array& arguments) {
    MadeFont made;
    try {
        auto* font = new TestFont(arguments);
        made = {font->getFontName(),
                font->getFontSubstituteName(),
                font->getStyle(),
                font->getFontSize(),
                0,
                {}};
        font->release();
    } catch (const RuntimeError& error) {
        made.code = error.getError();
        made.text = error.getText();
    }
    return made;
}

// An object literal as a live description object.
QvCore::Variant descriptionObject(const char* literal) {
    auto* object = new QvCore::LiveObject("Object");
    QvCore::Variant value;
    // The variant adopts the object before parsing, so the object has an owner even when the
    // literal is refused. A refused literal fails the test here, and the message names it.
    value.adoptLiveObject(object);
    EXPECT_EQ(object->parse(literal, nullptr, 0), 0) << literal;
    return value;
}

// One row of a table. When code isn't 0, family, substitute, style and size are mere fillers that
// checkCases doesn't compare.
struct FontCase {
    const char* name;
    QvCore::Array arguments;
    const char* family;
    const char* substitute;
    std::uint32_t style;
    double size;
    int code;
    const char* text; // the failure's text, when it matters
};

void checkCases(const std::vector<FontCase>& cases) {
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.name);
        const MadeFont made = makeFont(c.arguments);
        EXPECT_EQ(made.code, c.code) << made.text;
        // A null text means the message isn't checked, so a row with a failure can pin down the
        // code alone.
        if (c.text) {
            EXPECT_EQ(made.text, QvCore::String(c.text));
        }
        // A failed construction has no font values, so the comparisons below apply to successful
        // rows.
        if (c.code != 0) continue;
        EXPECT_EQ(made.family, QvCore::String(c.family));
        EXPECT_EQ(made.substitute, QvCore::String(c.substitute));
        EXPECT_EQ(made.style, c.style);
        EXPECT_EQ(made.size, c.size);
    }
}

using QvCore::Variant;
constexpr int kBad = QvCore::kErrBadArgument;

// The text reads as family, then "||" and a substitute, then "-" and a style, then ":" and a size,
// with the parts after the family optional. "Tahoma||Arial-Italic:11" gives Tahoma, substitute
// Arial, style 2 and size 11. Left-out parts fall back to regular and 10. The size is the decimal
// number at the start of its part, so "12pt" gives 12 and "3e+x" gives 3, but it must be finite
// and above 0. Blanks around the family are dropped, whereas those in a style count: " BOLD" is
// unknown. Messages quote the style in upper case.
TEST_F(FontArguments, DescriptionTexts) {
    checkCases({
        {"family only", {Variant("Arial")}, "Arial", "", 0, 10, 0, nullptr},
        {"style and fractional size",
         {Variant("Times New Roman-BoldItalic:9.5")},
         "Times New Roman",
         "",
         3,
         9.5,
         0,
         nullptr},
        {"substitute", {Variant("Tahoma||Arial-Italic:11")}, "Tahoma", "Arial", 2, 11, 0, nullptr},
        {"substitute alone", {Variant("Tahoma||Arial")}, "Tahoma", "Arial", 0, 10, 0, nullptr},
        {"size only", {Variant(":14")}, "", "", 0, 14, 0, nullptr},
        {"blanks around parts",
         {Variant("  Mox Interface :  11 ")},
         "Mox Interface",
         "",
         0,
         11,
         0,
         nullptr},
        {"trailing unit ignored", {Variant("Arial:12pt")}, "Arial", "", 0, 12, 0, nullptr},
        {"exponent", {Variant("Arial:1.2e1")}, "Arial", "", 0, 12, 0, nullptr},
        {"sign and fraction only", {Variant("Arial:+.5e1")}, "Arial", "", 0, 5, 0, nullptr},
        {"exponent without digits", {Variant("Arial:3e+x")}, "Arial", "", 0, 3, 0, nullptr},
        {"empty style", {Variant("Arial-:12")}, "Arial", "", 0, 12, 0, nullptr},
        {"style names ignore case", {Variant("Arial-bOLD")}, "Arial", "", 1, 10, 0, nullptr},
        {"single bar ends the text",
         {Variant("Arial|Bold-Italic:20")},
         "Arial",
         "",
         0,
         10,
         0,
         nullptr},
        {"size zero", {Variant("Arial:0")}, "", "", 0, 0, kBad, nullptr},
        {"size negative", {Variant("Arial:-3")}, "", "", 0, 0, kBad, nullptr},
        {"size not a number", {Variant("Arial:abc")}, "", "", 0, 0, kBad, nullptr},
        {"size missing", {Variant("Arial:")}, "", "", 0, 0, kBad, nullptr},
        {"size infinite", {Variant("Arial:inf")}, "", "", 0, 0, kBad, nullptr},
        {"size out of range", {Variant("Arial:1e999")}, "", "", 0, 0, kBad, nullptr},
        {"size hexadecimal", {Variant("Arial:0x10")}, "", "", 0, 0, kBad, nullptr},
        {"unknown style",
         {Variant("Arial-Heavy")},
         "",
         "",
         0,
         0,
         kInvalidStyle,
         "Invalid font style 'HEAVY'"},
        {"style with spaces",
         {Variant("Arial - Bold")},
         "",
         "",
         0,
         0,
         kInvalidStyle,
         "Invalid font style ' BOLD'"},
    });
}

// With two arguments the second is a size that replaces the one in the description, but the
// description is still parsed in full first: "Arial-Bold:0" fails even though 14 would replace the
// 0. A separate size may be 0, unlike one inside the text. With three arguments style and size
// come from the second and third, so the first is split at bars alone: "Arial-Bold" stays whole as
// a family, and "Tahoma||Arial-Bold:9" has the substitute "Arial-Bold:9".
TEST_F(FontArguments, SizeOrStyleAndSizeBesideTheDescription) {
    checkCases({
        {"size replaces", {Variant("Arial"), Variant(14)}, "Arial", "", 0, 14, 0, nullptr},
        {"size replaces, style stays",
         {Variant("Arial-Bold:9"), Variant(14)},
         "Arial",
         "",
         1,
         14,
         0,
         nullptr},
        {"description checked first",
         {Variant("Arial-Bold:0"), Variant(14)},
         "",
         "",
         0,
         0,
         kBad,
         nullptr},
        {"size zero accepted", {Variant("Arial"), Variant(0)}, "Arial", "", 0, 0, 0, nullptr},
        {"size negative", {Variant("Arial"), Variant(-1)}, "", "", 0, 0, kBad, nullptr},
        {"size infinite",
         {Variant("Arial"), Variant(std::numeric_limits<double>::infinity())},
         "",
         "",
         0,
         0,
         kBad,
         nullptr},
        {"size not a number",
         {Variant("Arial"), Variant("big")},
         "",
         "",
         0,
         0,
         QvCore::kErrWrongType,
         nullptr},
        {"three: only a bar ends the family",
         {Variant("Arial-Bold"), Variant("ITALIC"), Variant(12)},
         "Arial-Bold",
         "",
         2,
         12,
         0,
         nullptr},
        {"three: the substitute runs to the end",
         {Variant("Tahoma||Arial-Bold:9"), Variant(1), Variant(12)},
         "Tahoma",
         "Arial-Bold:9",
         1,
         12,
         0,
         nullptr},
        {"three: empty style",
         {Variant("Arial"), Variant(""), Variant(12)},
         "Arial",
         "",
         0,
         12,
         0,
         nullptr},
        {"three: further arguments ignored",
         {Variant("Arial"), Variant(3), Variant(12), Variant(true)},
         "Arial",
         "",
         3,
         12,
         0,
         nullptr},
        {"three: style number above 3",
         {Variant("Arial"), Variant(4), Variant(12)},
         "",
         "",
         0,
         0,
         kInvalidStyle,
         "Invalid font style '4'"},
        {"three: style number not whole",
         {Variant("Arial"), Variant(1.5), Variant(12)},
         "",
         "",
         0,
         0,
         QvCore::kErrOutOfRange,
         nullptr},
        {"three: style of another kind",
         {Variant("Arial"), Variant(true), Variant(12)},
         "",
         "",
         0,
         0,
         kBad,
         nullptr},
    });
}

// The family is required; a missing style means 0 and a missing size means 10. Style may be a
// number or a name in any case. A size argument beside the object wins, so 14 replaces the
// member's 8. A size member of 'big' gives kErrBadArgument, while the same text as a separate size
// argument gives kErrWrongType.
TEST_F(FontArguments, DescriptionObjects) {
    checkCases({
        {"all members",
         {descriptionObject("{family: 'Verdana', style: 1, size: 8, substitute: 'Arial'}")},
         "Verdana",
         "Arial",
         1,
         8,
         0,
         nullptr},
        {"style by name",
         {descriptionObject("{family: 'Verdana', style: 'italic'}")},
         "Verdana",
         "",
         2,
         10,
         0,
         nullptr},
        {"size beside it",
         {descriptionObject("{family: 'Verdana', size: 8}"), Variant(14)},
         "Verdana",
         "",
         0,
         14,
         0,
         nullptr},
        {"without family", {descriptionObject("{size: 8}")}, "", "", 0, 0, kBad, nullptr},
        {"negative size",
         {descriptionObject("{family: 'Verdana', size: -2}")},
         "",
         "",
         0,
         0,
         kBad,
         nullptr},
        {"size that is no number",
         {descriptionObject("{family: 'Verdana', size: 'big'}")},
         "",
         "",
         0,
         0,
         kBad,
         nullptr},
        {"unknown style",
         {descriptionObject("{family: 'Verdana', style: 'heavy'}")},
         "",
         "",
         0,
         0,
         kInvalidStyle,
         nullptr},
    });
}

// A font can stand in for a description, passing on its family, style and size. The family arrives
// as "times new roman", the spelling the model was built with, and not in the capitalised form
// that its full name uses.
TEST_F(FontArguments, AFontDescribesAnotherFont) {
    auto* model = new TestFont("times new roman", "BoldItalic", 9.5);
    QvCore::Variant holder;
    // The variant now owns the model's reference, so the test must not release it as well.
    holder.adoptLiveObject(model);
    checkCases({{"font", {holder}, "times new roman", "", 3, 9.5, 0, nullptr}});
}

// Here an undefined first argument is a bad one, and just an empty list counts as missing. A call
// through the global newFont answers undefined with kErrMissingArgument instead. Numbers,
// booleans, null and arrays are no descriptions, not even an array that holds a good text.
TEST_F(FontArguments, OtherFirstArguments) {
    checkCases({
        {"nothing", {}, "", "", 0, 0, QvCore::kErrMissingArgument, nullptr},
        {"undefined", {Variant()}, "", "", 0, 0, kBad, nullptr},
        {"boolean", {Variant(true)}, "", "", 0, 0, kBad, nullptr},
        {"number", {Variant(12)}, "", "", 0, 0, kBad, nullptr},
        {"null", {Variant::null()}, "", "", 0, 0, kBad, nullptr},
        {"array", {Variant(QvCore::Array{Variant("Arial")})}, "", "", 0, 0, kBad, nullptr},
    });
}

// The test factory makes application fonts with their whole description as the family.
TEST_F(FontArguments, ApplicationFontNamesStandForTheirFont) {
    // The registered name is replaced by its font's family whatever its case, while style and size
    // still come from the request: "DIALOG-Italic:20" becomes Tahoma, style 2, size 20. At
    // construction a substitute stays as written, so "Arial||dialog" keeps "dialog".
    ASSERT_EQ(global().registerApplicationFont("Dialog", "Tahoma", nullptr), 0);
    checkCases({
        {"the window type", {Variant("dialog")}, "Tahoma", "", 0, 10, 0, nullptr},
        {"any case, own style and size",
         {Variant("DIALOG-Italic:20")},
         "Tahoma",
         "",
         2,
         20,
         0,
         nullptr},
        {"in an object",
         {descriptionObject("{family: 'Dialog'}")},
         "Tahoma",
         "",
         0,
         10,
         0,
         nullptr},
        {"a substitute is not mapped",
         {Variant("Arial||dialog")},
         "Arial",
         "dialog",
         0,
         10,
         0,
         nullptr},
    });
}

// Retrying moves the substitute into the family and empties it, so it works once per font. The new
// family goes through the application fonts at that moment: "Mox Sans||dialog-Bold:9" becomes
// Tahoma, still bold and still size 9. Without a substitute the call returns false and the font
// keeps its name and size.
TEST_F(FontArguments, RetryWithSubstituteSpendsTheSubstitute) {
    ASSERT_EQ(global().registerApplicationFont("Dialog", "Tahoma", nullptr), 0);
    auto* plain = new TestFont(QvCore::Array{Variant("Courier New:14")});
    auto* substituted = new TestFont(QvCore::Array{Variant("Mox Sans||dialog-Bold:9")});
    EXPECT_FALSE(plain->retryWithSubstitute());
    EXPECT_EQ(plain->getFontName(), QvCore::String("Courier New"));
    EXPECT_EQ(plain->getFontSize(), 14);

    ASSERT_TRUE(substituted->retryWithSubstitute());
    EXPECT_EQ(substituted->getFontName(), QvCore::String("Tahoma")) << "mapped, as a family";
    EXPECT_EQ(substituted->getFontSubstituteName(), QvCore::String(""));
    EXPECT_EQ(substituted->getStyle(), UIFont::kBold) << "the mapped style is not taken";
    EXPECT_EQ(substituted->getFontSize(), 9);
    // The substitute is spent by now, so a caller that loops until false comes to an end.
    EXPECT_FALSE(substituted->retryWithSubstitute());
    plain->release();
    substituted->release();
}

TEST_F(FontArguments, ToUIFontTakesOnlyFonts) {
    auto* font = new TestFont(QvCore::Array{Variant("Arial")});
    Variant holder;
    holder.adoptLiveObject(font);
    // The addresses are compared because toUIFont must return the very font in the variant, not a
    // copy.
    EXPECT_EQ(&toUIFont(holder), font);
    auto* other = new QvCore::LiveObject("Object");
    Variant notAFont;
    notAFont.adoptLiveObject(other);
    for (const Variant& value : {notAFont, Variant("Arial"), Variant()}) {
        // Another object, a text and undefined are refused with the same code. Even "Arial", a
        // valid description, is not turned into a font here.
        EXPECT_EQ(codeOf([&] { toUIFont(value); }), QvCore::kErrBadGeometry);
    }
}

TEST_F(FontArguments, AFailedConstructionLeavesNoFont) {
    // The count is compared with its value before the test, so fonts that already exist don't
    // matter. The two failures differ in kind, an unknown style in a text and an object without a
    // family. makeFont doesn't reach its release when the constructor throws, so the count returns
    // to its old value just when construction undoes its own counting.
    const int before = UIFont::getInstanceCount();
    EXPECT_EQ(makeFont({Variant("Arial-Heavy")}).code, kInvalidStyle);
    EXPECT_EQ(makeFont({descriptionObject("{size: 8}")}).code, kBad);
    EXPECT_EQ(UIFont::getInstanceCount(), before);
}

} // namespace
} // namespace Trelis
