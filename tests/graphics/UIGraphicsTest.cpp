// UIGraphicsTest.cpp: the graphics object of an element: its creation, colours and their theme
// defaults, fonts, paths, measuring, and its detachment from an invalidated element.
#include "GraphicsFixture.h"

#include "model/ErrorCodes.h"
#include "model/PropertyIds.h"
#include "qvcore/ErrorCodes.h"

#include <gtest/gtest.h>

namespace Trelis {
namespace {

using QvCore::Array;
using QvCore::Variant;

// One row of a script table: the script and the text its last expression must give. Numbers and
// codes are compared as text too.
struct ScriptCase {
    const char* script;
    const char* expected;
};

// Script-driven tests go through expectResults(); tests of ids, ownership and widget state call
// the graphics object or the widget directly.
class Graphics : public GraphicsFixture {
protected:
    // Takes the array by reference so that N is deduced and tables need no end marker. Rows run in
    // order in one engine and build on each other: a variable, colour or font set by one row is
    // still there for the next, so reordering or removing rows can change later results.
    template <std::size_t N> void expectResults(const ScriptCase (&cases)[N]) {
        for (const ScriptCase& c : cases) {
            SCOPED_TRACE(c.script);
            EXPECT_EQ(run(c.script), c.expected);
        }
    }
};

// The plain element is created without the graphics bit, so attaching a widget leaves its graphics
// property undefined.
TEST_F(Graphics, ElementsWithTheGraphicsBitGetOneWhenTheirWidgetIsAttached) {
    auto* plain = window->addTestChild("Plain");
    plain->attachWidget(new GraphicsWidget(*plain));
    Variant value;
    plain->getPropertyValue(kWzProperty_Graphics, value);
    EXPECT_TRUE(value.isUndefined()) << "no graphics bit";

    UIGraphics& first = graphicsOf(*button);
    EXPECT_EQ(first.getOwner(), button);
    EXPECT_EQ(first.getClassName(), QvCore::String("TrelisGraphics"));
    // Equality holds for the same object and fails between the graphics objects of two elements.
    EXPECT_TRUE(first == first);
    EXPECT_FALSE(first == graphicsOf(*panel));

    // Detaching keeps it; a widget attached again brings a new one.
    GraphicsWidget* widget = &widgetOf(*button);
    button->attachWidget(nullptr);
    EXPECT_EQ(&graphicsOf(*button), &first);
    button->attachWidget(widget);
    // Attaching has replaced the element's graphics object, so `first` serves here for its address
    // alone.
    EXPECT_NE(&graphicsOf(*button), &first);
}

// The window's red reaches the button through the panel, and the panel's disabled blue reaches the
// button as well, while the panel's own background still reads the window's red. Nothing flows
// upwards: a foreground set on the button leaves the panel's undefined. A brush already serving as
// the window's colour is refused with 515; a pen, number or string in place of a brush or pen
// gives 47.
TEST_F(Graphics, ColoursAreStoredInTheWidgetStateAndInheritedFromTheParents) {
    const ScriptCase kCases[] = {
        {"typeof button.graphics.backgroundColor", "undefined"},
        {"window.graphics.backgroundColor = window.graphics.newBrush(0, [1, 0, 0]);"
         "button.graphics.backgroundColor.color",
         "1,0,0,1"},
        {"panel.graphics.disabledBackgroundColor = panel.graphics.newBrush(0, [0, 0, 1]);"
         "button.graphics.disabledBackgroundColor.color + ' ' + "
         "panel.graphics.backgroundColor.color",
         "0,0,1,1 1,0,0,1"},
        {"codeOf(function () { button.graphics.backgroundColor = window.graphics.backgroundColor; "
         "})",
         "515"},
        {"codeOf(function () { panel.graphics.backgroundColor = 5; })", "47"},
        {"codeOf(function () { panel.graphics.backgroundColor = panel.graphics.newPen(0, [0, 0, "
         "0], 1); })",
         "47"},
        {"button.graphics.foregroundColor = button.graphics.newPen(0, [0, 1, 0], 2);"
         "button.graphics.foregroundColor.lineWidth + ' ' + typeof panel.graphics.foregroundColor",
         "2 undefined"},
        {"codeOf(function () { button.graphics.disabledForegroundColor = 'blue'; })", "47"},
        {"var g = button.graphics; g.BrushType.SOLID_COLOR + ' ' + g.PenType.THEME_COLOR", "0 1"},
        {"codeOf(function () { button.graphics.BrushType = 3; })", "2"},
    };
    expectResults(kCases);
    EXPECT_NE(widgetOf(*window).state.getBackgroundColor(true), nullptr);
    // Pointers are compared: the button's state answers the window's very brush, not an equal one.
    EXPECT_EQ(widgetOf(*button).state.getBackgroundColor(true),
              widgetOf(*window).state.getBackgroundColor(true));
}

TEST_F(Graphics, ParentGraphicsObjectAnswersWhenTheWidgetStateDoesNotInherit) {
    // With inheritance off the button's widget state answers null, as the last check confirms, so
    // the colour the script reads has to come from the panel's graphics object.
    widgetOf(*button).state.setColorInheritance(false, false);
    EXPECT_EQ(run("panel.graphics.backgroundColor = panel.graphics.newBrush(0, [0, 1, 0]);"
                  "button.graphics.backgroundColor.color"),
              "0,1,0,1");
    EXPECT_EQ(widgetOf(*button).state.getBackgroundColor(true), nullptr);
}

TEST_F(Graphics, NullColoursTakeTheMostSpecificThemeOfTheElement) {
    // Each row registers one more theme; the most specific one registered wins.
    struct Case {
        const char* kind;
        // Themes stay registered from row to row, so each added name competes with those before
        // it. Null registers nothing.
        const char* registered;
        const char* script;
        const char* expected;
    };
    // Reading `theme` fails with 2 when no theme matched, so the script asks for the code first
    // and reads the name just when that is 0. Without a match the last part is empty, which gives
    // "1 2 " with its trailing space.
    const char* const brushRead = "panel.graphics.backgroundColor = null;"
                                  "var b = panel.graphics.backgroundColor;"
                                  "b.type + ' ' + codeOf(function () { b.theme; }) + ' ' +"
                                  "(codeOf(function () { b.theme; }) ? '' : b.theme)";
    // Uses the disabled foreground, so the row registering plain "foreground" still expects no
    // match; "disabledForeground" is the name that answers.
    const char* const penRead = "panel.graphics.disabledForegroundColor = null;"
                                "var p = panel.graphics.disabledForegroundColor;"
                                "p.type + ' ' + codeOf(function () { p.theme; }) + ' ' +"
                                "(codeOf(function () { p.theme; }) ? '' : p.theme + ' ' + p.color)";
    // clang-format off: one row per line
    const Case kCases[] = {
        {"brush", nullptr, brushRead, "1 2 "},
        {"brush", "background", brushRead, "1 0 background"},
        {"brush", "Panel.background", brushRead, "1 0 Panel.background"},
        {"brush", "Panel.panel.background", brushRead, "1 0 Panel.panel.background"},
        {"pen", nullptr, penRead, "1 2 "},
        {"pen", "foreground", penRead, "1 2 "},
        {"pen", "disabledForeground", penRead, "1 0 disabledForeground 0,0,1,1"},
    };
    // clang-format on
    widgetOf(*panel).state.setDefaultThemeBGColor(11, 12);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.registered ? c.registered : "nothing registered");
        // Brushes and pens are registered under separate kinds, which is why the brush themes of
        // the earlier rows do not affect the pen rows.
        if (c.registered) global().registerTheme(c.kind, c.registered, Array{0.0, 0.0, 1.0});
        EXPECT_EQ(run(c.script), c.expected);
    }
    // Without a theme, the brush names the state's default theme colour.
    int themeID = 0;
    // Registers a number in place of a colour array under the most specific name. getThemeID()
    // then answers that number, 20005, and not the 11 or 12 given to the widget state above.
    global().registerTheme("brush", "Panel.panel.background", Variant(20005));
    // Null is assigned again after the registration, as the row scripts do, before the brush is
    // fetched.
    run("panel.graphics.backgroundColor = null;");
    // The cast is unchecked and relies on the state holding a UIBrush for a background.
    auto* brush = static_cast<UIBrush*>(widgetOf(*panel).state.getBackgroundColor(true));
    ASSERT_NE(brush, nullptr);
    EXPECT_TRUE(brush->getThemeID(themeID));
    EXPECT_EQ(themeID, 20005);
}

// A string goes through the font factory, while a font object is kept as it is, so reading it back
// gives the identical object. A refused name and undefined both give 19, and the last row shows
// that a failed assignment leaves the former font in place.
TEST_F(Graphics, FontsAreFontObjectsOrWhatNewFontMakesOfAValue) {
    // Must be set before the rows run: it makes the factory refuse this one name.
    factory().failingFont = "Nothing";
    const ScriptCase kCases[] = {
        {"typeof button.graphics.font", "undefined"},
        {"button.graphics.font = 'Courier New:14'; button.graphics.font.family", "Courier New:14"},
        {"panel.graphics.font = measuringFont; panel.graphics.font === measuringFont", "true"},
        {"codeOf(function () { button.graphics.font = 'Nothing'; })", "19"},
        {"codeOf(function () { button.graphics.font = undefined; })", "19"},
        {"button.graphics.font.family", "Courier New:14"},
    };
    expectResults(kCases);
    // Setting the font also reaches the widget state, which answers the name of the font object.
    EXPECT_EQ(widgetOf(*panel).state.getFontName(), QvCore::String("Measured"));
}

// The first row creates the global `g` that later rows use. lineTo needs a current point: it fails
// with 32 on a new path and again after rectPath, which leaves none, while after closePath it
// works. Reading currentPoint without a point gives 2. Among bad arguments, a missing one gives
// 20, Infinity 19 and a text that is no number 21.
TEST_F(Graphics, PathsFollowTheirOpenSubpath) {
    const ScriptCase kCases[] = {
        {"var g = button.graphics; g.newPath(); codeOf(function () { g.lineTo(10, 10); })", "32"},
        {"g.moveTo(0, 0); g.lineTo(10, 10).toString() + ' ' + g.currentPoint", "10,10 10,10"},
        {"g.rectPath(0, 0, 10, 10).toString()", "0,0"},
        {"codeOf(function () { g.lineTo(1, 1); }) + ' ' + codeOf(function () { g.currentPoint; })",
         "32 2"},
        {"g.newPath(); g.moveTo(5, 5); g.lineTo(9, 9); g.closePath();"
         "g.currentPoint + ' ' + codeOf(function () { g.lineTo(1, 1); })",
         "0,0 0"},
        {"g.ellipsePath(1, 2, 3, 4) + ' ' + codeOf(function () { g.currentPoint; })", "1,2 2"},
        {"codeOf(function () { g.moveTo(1); })", "20"},
        {"codeOf(function () { g.moveTo(Infinity, 1); })", "19"},
        {"codeOf(function () { g.moveTo('left', 1); })", "21"},
        {"codeOf(function () { g.rectPath(0, 0, 1); })", "20"},
    };
    expectResults(kCases);
}

// All of this runs outside onDraw, where drawing calls fail with 32. Without any font the size is
// 0x0. A width limit of 20 holds the longer text to 20 and makes it taller, 23 against 11. In the
// last row the object's own font stands in for the missing argument, so the width is 11 and not 0.
TEST_F(Graphics, MeasuringNeedsNoDrawAndRoundsTheSize) {
    const ScriptCase kCases[] = {
        {"var m = button.graphics.measureString('abc'); m.width + 'x' + m.height", "0x0"},
        {"m = button.graphics.measureString('abc', measuringFont); m.width + 'x' + m.height",
         "17x11"},
        {"m = button.graphics.measureString('abcdef', measuringFont, 20); m.width + 'x' + m.height",
         "20x23"},
        {"codeOf(function () { button.graphics.measureString('a', measuringFont, -1); })", "41"},
        {"codeOf(function () { button.graphics.measureString('a', 'Tahoma'); })", "47"},
        {"button.graphics.font = measuringFont; m = button.graphics.measureString('ab'); m.width",
         "11"},
    };
    expectResults(kCases);
}

// A fourth colour part is kept as alpha. Type 2 is refused with 41, and a pen without its line
// width counts as a missing argument, 20.
TEST_F(Graphics, NewBrushesAndPensComeFromTheFactoryWithItsChecks) {
    const ScriptCase kCases[] = {
        {"button.graphics.newBrush(0, [1, 0, 0, 0.5]).color", "1,0,0,0.5"},
        {"button.graphics.newPen(0, [0, 0, 0], 3).lineWidth", "3"},
        {"codeOf(function () { button.graphics.newBrush(2, [0, 0, 0]); })", "41"},
        {"codeOf(function () { button.graphics.newPen(0, [0, 0, 0]); })", "20"},
    };
    expectResults(kCases);
}

TEST_F(Graphics, DetachedFromAnInvalidatedOrDestroyedElementEveryMemberFails) {
    run("var kept = button.graphics;");
    // Holds a reference to the graphics object, so `graphics` below stays valid after the element
    // has let go of it.
    Variant kept(static_cast<QvCore::LiveObject*>(&graphicsOf(*button)));
    QvCore::LiveObject& graphics = *kept.getLiveObject();
    panel->removeChild(button); // invalidates it; the script still holds it
    button = nullptr;
    Variant value;
    EXPECT_EQ(graphics.get(UIGraphics::kBackgroundColor, value), kErrNoPlatformObject);
    // Even the table of brush types, which depends on no element state, is refused: the check for
    // an owner comes before the member is looked at.
    EXPECT_EQ(graphics.get(UIGraphics::kBrushType, value), kErrNoPlatformObject);
    EXPECT_EQ(graphics.put(UIGraphics::kFont, Variant("Tahoma")), kErrNoPlatformObject);
    EXPECT_EQ(graphics.call(UIGraphics::kMoveTo, Array{0, 0}, value), kErrNoPlatformObject);
    // The script sees the same code as the C++ caller.
    EXPECT_EQ(run("codeOf(function () { kept.newPath(); })"), std::to_string(kErrNoPlatformObject));

    // Destroyed outright: the object outlives the element without reaching it.
    auto* element = new TestElement("Panel", "panel", kColoured);
    element->attachWidget(new GraphicsWidget(*element));
    // Must be taken before the release below, while the element can still hand out its graphics
    // object.
    Variant survivor(static_cast<QvCore::LiveObject*>(&graphicsOf(*element)));
    // Drops the reference from new, which destroys the element, as no parent or script holds it.
    element->release();
    EXPECT_EQ(survivor.getLiveObject()->get(UIGraphics::kFont, value), kErrNoPlatformObject);
    // The owner pointer has been cleared rather than left pointing at the destroyed element.
    EXPECT_EQ(static_cast<UIGraphics*>(survivor.getLiveObject())->getOwner(), nullptr);
}

TEST_F(Graphics, EveryRowIsAnsweredUnderItsName) {
    UIGraphics& graphics = graphicsOf(*button);
    // On an empty path the getter of currentPoint fails with 2, and the loop expects 0 from each
    // property.
    run("button.graphics.moveTo(0, 0);"); // so that currentPoint has a point
    // The table ends with a row whose name is null.
    for (const QvCore::LivePropertyInfo* row = UIGraphics::kRows; row->name; ++row) {
        SCOPED_TRACE(row->name);
        std::uint32_t id = 0;
        ASSERT_EQ(graphics.getIDForName(row->name, id, QvCore::kLookupOnly), 0);
        EXPECT_EQ(id, row->id);
        Variant value;
        // The low three bits of the flags tell the kind of member. Methods are called without
        // arguments and may well fail for that; what counts is that the id is known as a method.
        if ((row->flags & 7) == QvCore::kInfoMethod)
            EXPECT_NE(graphics.call(id, Array(), value), QvCore::kErrNotAFunction);
        else
            EXPECT_EQ(graphics.get(id, value), 0);
    }
}

TEST_F(Graphics, UnknownMembersAreNotTheirs) {
    Variant value;
    UIGraphics& graphics = graphicsOf(*button);
    // Reading a method or writing the read-only currentPoint is left unhandled, whereas calling a
    // property, or an id that is no method, gives the code for something that is not a function.
    EXPECT_EQ(graphics.get(UIGraphics::kNewPath, value), QvCore::kErrNotHandled);
    EXPECT_EQ(graphics.put(UIGraphics::kCurrentPoint, value), QvCore::kErrNotHandled);
    EXPECT_EQ(graphics.call(UIGraphics::kFont, Array(), value), QvCore::kErrNotAFunction);
    EXPECT_EQ(graphics.call(24, Array(), value), QvCore::kErrNotAFunction);
}

} // namespace
} // namespace Trelis
