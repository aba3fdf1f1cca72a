// IconButtonElementTest.cpp: the icon button: the toggle value from its creation properties, its
// image argument and its title layout.
#include "ElementKindFixture.h"

#include "elements/IconButtonElement.h"
#include "layout/AlignmentValues.h"
#include "layout/TitleLayout.h"
#include "model/ErrorCodes.h"

#include <gtest/gtest.h>

#include <string>

namespace Trelis {
namespace {

// Adds icon buttons to a dialog by running script text and then checks the members of the
// resulting element. make gives the element, or null with the reason left in lastFailure, which is
// why the assertions print that text. The creation properties decide whether there is a toggle
// value, the image argument goes through the fixture's factory, and the title layout is there
// without being asked for.
class IconButtonElementTest : public ElementKindFixture {};

TEST_F(IconButtonElementTest, OnlyAToggleHasAValue) {
    struct Case {
        const char* properties;
        bool toggle;
    };
    // clang-format off: one row per line
    const Case kCases[] = {
        {"{ toggle: true }", true},  {"{ toggle: 1 }", true}, {"{ toggle: false }", false},
        {"{ name: 'tool' }", false}, {"undefined", false},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.properties);
        // The row's text is pasted in as the fourth argument of add, so "undefined" stands for a
        // button without creation properties.
        ElementBase* button =
            make(std::string("this.add('iconbutton', undefined, undefined, ") + c.properties + ")");
        ASSERT_NE(button, nullptr) << lastFailure;
        EXPECT_EQ(static_cast<IconButtonElement*>(button)->isToggle(), c.toggle);
        // A plain button has no such member at all, rather than one that reads false, so the
        // remaining steps are for toggles.
        EXPECT_EQ(hasMember(*button, "value"), c.toggle);
        if (!c.toggle) continue;
        EXPECT_FALSE(get(*button, "value").getBoolean());
        ASSERT_EQ(button->put(QvCore::String("value"), QvCore::Variant(true)), 0);
        EXPECT_TRUE(get(*button, "value").getBoolean());
        // Applying the properties again attaches nothing twice.
        const int components = button->getComponentCount();
        button->applyCreationProperties();
        // A second toggle value attached by the repeated call would show as a higher component
        // count.
        EXPECT_EQ(button->getComponentCount(), components);
    }
}

TEST_F(IconButtonElementTest, TheImageArgumentIsMadeIntoAnImageOrFailsTheAdd) {
    ElementBase* button = make("this.add('iconbutton', undefined, 'SP_Folder')");
    ASSERT_NE(button, nullptr) << lastFailure;
    EXPECT_NE(get(*button, "image").getLiveObject(), nullptr);

    // From here the factory refuses images, so the same script that worked above must fail.
    factory().refusesImages = true;
    // The count is taken after the first button was added, so an equal count later means that the
    // failed add left no child behind.
    const int children = dialog->getChildren().length();
    EXPECT_EQ(make("this.add('iconbutton', undefined, 'SP_Folder')"), nullptr);
    // The script failure carries the error code as decimal digits within its message.
    EXPECT_NE(lastFailure.find(std::to_string(kErrNoPlatformObject)), std::string::npos)
        << lastFailure;
    EXPECT_EQ(dialog->getChildren().length(), children);
}

TEST_F(IconButtonElementTest, TheTitleGoesBeforeTheImageWithinMarginsOfSix) {
    ElementBase* button = make("this.add('iconbutton')");
    ASSERT_NE(button, nullptr) << lastFailure;
    ASSERT_TRUE(hasMember(*button, "titleLayout"));
    QvCore::LiveObject* value = get(*button, "titleLayout").getLiveObject();
    ASSERT_NE(value, nullptr);
    // A null from getAs stays null through the cast, and the next assertion catches it.
    const auto* layout = static_cast<const TitleLayout*>(value->getAs(TitleLayout::kInterfaceID));
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->getHAlign(), kAlignBefore);
    EXPECT_EQ(layout->getVAlign(), kAlignCenter);
    EXPECT_EQ(layout->getMargins(), (QvCore::Rect{6, 6, 6, 6}));
    EXPECT_EQ(layout->getSpacing(), TitleLayout::kPlatformSpacing);
    EXPECT_EQ(layout->getCharacters(), 0);
    EXPECT_EQ(layout->getJustify(), 0);
    EXPECT_EQ(layout->getTruncate(), 0);
    // The title is put under one name and read under another, since both reach the same text. The
    // ampersand stays in the text, and the letter after it, T, becomes the shortcut key.
    ASSERT_EQ(button->put(QvCore::String("title"), QvCore::Variant("&Tools")), 0);
    EXPECT_EQ(get(*button, "text").toString().toUTF8(), "&Tools");
    EXPECT_EQ(get(*button, "shortcutKey").toString().toUTF8(), "T");
}

} // namespace
} // namespace Trelis
