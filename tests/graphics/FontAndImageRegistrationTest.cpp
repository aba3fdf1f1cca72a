// FontAndImageRegistrationTest.cpp: `newFont`, `FontStyle` and `newImage` on the global object,
// font styles and application-font mapping, and the exit broadcast.
#include "graphics/UIFont.h"
#include "graphics/UIImage.h"
#include "model/RuntimeError.h"
#include "support/ToolkitFixture.h"

#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"

#include <gtest/gtest.h>

#include <functional>

namespace Trelis {
namespace {

using FontAndImageRegistration = ToolkitFixture;

// newFont checks for a defined first argument before it builds a font, so undefined and an empty
// list give the same code. On success the Error must still read 0, which is why its code is
// compared in every row.
TEST_F(FontAndImageRegistration, NewFontNeedsADefinedFirstArgument) {
    struct Case {
        const char* name;
        QvCore::Array args;
        int code;
    };
    const Case kCases[] = {
        {"a description", {QvCore::Variant("Arial")}, 0},
        {"undefined", {QvCore::Variant()}, QvCore::kErrMissingArgument},
        {"nothing", {}, QvCore::kErrMissingArgument},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        QvCore::Variant result;
        QvCore::Error error;
        EXPECT_EQ(global().call("newFont", c.args, result, &error), c.code);
        EXPECT_EQ(error.getCode(), c.code);
        if (c.code == 0) {
            QvCore::LiveObject* font = result.getLiveObject();
            ASSERT_TRUE(font && font->getAs(UIFont::kInterfaceID));
            QvCore::Variant family;
            EXPECT_EQ(font->get("family", family), 0);
            EXPECT_EQ(family, QvCore::Variant("Arial"));
        }
    }
}

// The argument count is bounded on both sides, and going over it is reported like falling short:
// five arguments give kErrMissingArgument, the same code as none. An undefined first argument also
// counts as missing, even when a defined one follows it.
TEST_F(FontAndImageRegistration, NewImageTakesOneToFourArguments) {
    const QvCore::Variant png("icon");
    struct Case {
        const char* name;
        QvCore::Array args;
        int code;
    };
    const Case kCases[] = {
        {"one", {png}, 0},
        {"four", {png, png, png, png}, 0},
        {"five", {png, png, png, png, png}, QvCore::kErrMissingArgument},
        {"undefined first", {QvCore::Variant(), png}, QvCore::kErrMissingArgument},
        {"nothing", {}, QvCore::kErrMissingArgument},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        QvCore::Variant result;
        EXPECT_EQ(global().call("newImage", c.args, result), c.code);
        if (c.code == 0) {
            ASSERT_TRUE(result.getLiveObject());
            EXPECT_TRUE(result.getLiveObject()->getAs(UIImage::kInterfaceID));
        }
    }
}

TEST_F(FontAndImageRegistration, FontStyleConstants) {
    QvCore::Variant holder;
    ASSERT_EQ(global().get("FontStyle", holder), 0);
    QvCore::LiveObject* styles = holder.getLiveObject();
    ASSERT_TRUE(styles);
    struct Case {
        const char* name;
        int value;
    };
    // The values combine as bits: BOLD 1 and ITALIC 2 give BOLDITALIC 3. Font styles elsewhere in
    // these tests use the same numbers.
    for (const Case& c :
         {Case{"REGULAR", 0}, Case{"BOLD", 1}, Case{"ITALIC", 2}, Case{"BOLDITALIC", 3}}) {
        SCOPED_TRACE(c.name);
        QvCore::Variant value;
        EXPECT_EQ(styles->get(c.name, value), 0);
        EXPECT_EQ(value, QvCore::Variant(c.value));
    }
    QvCore::Variant value;
    // Reading by index one past the highest style value must be refused as not handled, not
    // answered with undefined and success.
    EXPECT_EQ(styles->get(std::uint32_t(4), value), QvCore::kErrNotHandled);
}

// A font built from family, style name and size, or the code its construction threw.
struct MadeFont {
    QvCore::String family;
    std::uint32_t style = 0;
    double size = 0;
    int code = 0;
};

// Turns a throwing constructor into plain data, so that a table can list good and bad inputs side
// by side. Just RuntimeError is caught; another exception type would fail the test. After a throw,
// code is set and the other fields keep their defaults.
MadeFont makeFont(const char* family, const char* style, double size) {
    MadeFont made;
    try {
        auto* font = new TestFont(family, style, size);
        // The values are copied out before release, because that drops the test's reference and
        // the font may be gone afterwards.
        made = {font->getFontName(), font->getStyle(), font->getFontSize(), 0};
        font->release();
    } catch (const RuntimeError& error) {
        made.code = error.getError();
    }
    return made;
}

TEST_F(FontAndImageRegistration, StyleNamesAndApplicationFontsResolve) {
    // Registered in lower case, yet the rows below find it as "Dialog" as well as "dialog", so the
    // lookup ignores case.
    ASSERT_EQ(global().registerApplicationFont("dialog", "Tahoma", nullptr), 0);
    struct Case {
        const char* family;
        const char* style;
        double size;
        const char* resultFamily;
        std::uint32_t resultStyle;
        double resultSize;
        int code;
    };
    // An empty style means regular and a size of 0 means the default 10 with this constructor, so
    // "Dialog" with "" and 0 becomes Tahoma, style 0, size 10. Style names ignore case but not
    // blanks: "BoldItalic" gives 3, while "Bold Italic" throws 511.
    const Case kCases[] = {
        {"Arial", "bold", 12, "Arial", 1, 12, 0},
        {"Arial", "BoldItalic", 9.5, "Arial", 3, 9.5, 0},
        {"Arial", "", 0, "Arial", 0, 10, 0},
        {"Dialog", "", 0, "Tahoma", 0, 10, 0},
        {"dialog", "Italic", 20, "Tahoma", 2, 20, 0},
        {"Arial", "Heavy", 12, "", 0, 0, 511},
        {"Arial", "Bold Italic", 12, "", 0, 0, 511},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.family) + "-" + c.style);
        const MadeFont made = makeFont(c.family, c.style, c.size);
        EXPECT_EQ(made.code, c.code);
        if (c.code != 0) continue;
        EXPECT_EQ(made.family, QvCore::String(c.resultFamily));
        EXPECT_EQ(made.style, c.resultStyle);
        EXPECT_EQ(made.size, c.resultSize);
    }
}

TEST_F(FontAndImageRegistration, FontTextForms) {
    // The family goes in as lower case and the full name comes out as "Times New Roman", so the
    // display form is not simply the text that was passed. The text form appends the size after a
    // colon, the same layout that a font description uses.
    auto* font = new TestFont("times new roman", "BoldItalic", 9.5);
    EXPECT_EQ(font->getFontStyle(), QvCore::String("BoldItalic"));
    EXPECT_EQ(font->getFullName(), QvCore::String("Times New Roman-BoldItalic"));
    EXPECT_EQ(font->toString(), QvCore::String("Times New Roman-BoldItalic:9.5"));
    QvCore::Variant style;
    EXPECT_EQ(font->get("style", style), 0);
    EXPECT_EQ(style, QvCore::Variant("BoldItalic"));
    // A name that the font doesn't know must give a nonzero code; style still holds the value read
    // before, so it isn't checked again.
    EXPECT_NE(font->get("weight", style), 0);
    font->release();
}

TEST_F(FontAndImageRegistration, ExitBroadcastStopsFontsAndImagesListening) {
    auto* font = new TestFont("Arial", "", 12);
    auto* image = new TestImage();
    EXPECT_TRUE(font->isListeningTo(global()));
    EXPECT_TRUE(image->isListeningTo(global()));
    // Fonts and images listen to the global object from construction on, and the exit message must
    // end that. The broadcast does not take over the test's references, so both objects are still
    // released below.
    global().broadcast(TrelisBase::kMsgExit);
    EXPECT_FALSE(font->isListeningTo(global()));
    EXPECT_FALSE(image->isListeningTo(global()));
    font->release();
    image->release();
}

} // namespace
} // namespace Trelis
