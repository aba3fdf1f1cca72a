// UIWidgetGStateTest.cpp: the widget graphics state: inheritance of brushes, pens, fonts and theme
// ids from the parent, the colour records, held references, delegation, the dummy state and the
// list item's state.
#include "model/UIWidgetGState.h"
#include "model/DummyWidgetGState.h"
#include "model/UIWidgetListItemGState.h"
#include "support/RuntimeErrorCode.h"
#include "support/TestGraphics.h"
#include "support/ToolkitFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace Trelis {
namespace {

using QvCore::Array;
using Color = UIWidgetGraphicsInterface::Color;
using Brush = UIWidgetGraphicsInterface::Brush;
using Pen = UIWidgetGraphicsInterface::Pen;

// window > panel > button, each with a GraphicsWidget.
class WidgetGState : public ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        window = new TestElement("Window", "dialog");
        panel = window->addTestChild("Panel");
        button = panel->addTestChild("Button");
        for (TestElement* element : {window, panel, button})
            element->attachWidget(new GraphicsWidget(*element));
    }
    void TearDown() override {
        window->release();
        ToolkitFixture::TearDown();
    }

    static GraphicsWidget& widgetOf(ElementBase& element) {
        return *static_cast<GraphicsWidget*>(element.getWidget());
    }
    static TestWidgetGState& stateOf(ElementBase& element) { return widgetOf(element).state; }

    static TestBrush* solidBrush(double red, double green, double blue) {
        return new TestBrush(Array{0, Array{red, green, blue}});
    }
    static TestPen* solidPen(double red, double green, double blue) {
        return new TestPen(Array{0, Array{red, green, blue}, 1});
    }

    TestElement* window = nullptr;
    TestElement* panel = nullptr;
    TestElement* button = nullptr;
};

TEST_F(WidgetGState, BrushesAndPensComeFromTheParentOnlyWithInheritance) {
    // Each kind of paint: how it is stored and read, and which inheritance governs it.
    struct Kind {
        const char* name;
        void (*set)(UIWidgetGState&, QvCore::LiveObject*);
        QvCore::LiveObject* (*get)(UIWidgetGState&);
        bool background;
    };
    const Kind kKinds[] = {
        {"background",
         [](UIWidgetGState& s, QvCore::LiveObject* o) { s.setBackgroundColor(o, true); },
         [](UIWidgetGState& s) { return s.getBackgroundColor(true); }, true},
        {"disabled background",
         [](UIWidgetGState& s, QvCore::LiveObject* o) { s.setBackgroundColor(o, false); },
         [](UIWidgetGState& s) { return s.getBackgroundColor(false); }, true},
        {"focus ring", [](UIWidgetGState& s, QvCore::LiveObject* o) { s.setFocusRingColor(o); },
         [](UIWidgetGState& s) { return s.getFocusRingColor(); }, true},
        {"foreground",
         [](UIWidgetGState& s, QvCore::LiveObject* o) { s.setForegroundColor(o, true); },
         [](UIWidgetGState& s) { return s.getForegroundColor(true); }, false},
    };
    enum Expected { kOwn, kParent, kGrandparent, kNone };
    struct Case {
        const char* name;
        bool own;
        bool parent;
        bool grandparent;
        bool inherit;
        Expected expected;
    };
    // clang-format off: one row per line
    const Case kCases[] = {
        {"own wins over the parent's", true, true, false, true, kOwn},
        {"the parent's with inheritance", false, true, false, true, kParent},
        {"through a parent without one", false, false, true, true, kGrandparent},
        {"none without inheritance", false, true, false, false, kNone},
        {"own without inheritance", true, true, false, false, kOwn},
        {"none anywhere", false, false, false, true, kNone},
    };
    // clang-format on
    for (const Kind& kind : kKinds) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.name);
            QvCore::LiveObject* paints[3] = {};
            ElementBase* holders[3] = {button, panel, window};
            const bool present[3] = {c.own, c.parent, c.grandparent};
            for (int i = 0; i < 3; ++i) {
                if (kind.background)
                    paints[i] = solidBrush(0.1 * i, 0, 0);
                else
                    paints[i] = solidPen(0.1 * i, 0, 0);
                kind.set(stateOf(*holders[i]), present[i] ? paints[i] : nullptr);
            }
            stateOf(*button).setColorInheritance(!kind.background || c.inherit,
                                                 kind.background || c.inherit);
            QvCore::LiveObject* const expected = c.expected == kNone ? nullptr : paints[c.expected];
            EXPECT_EQ(kind.get(stateOf(*button)), expected);
            for (QvCore::LiveObject* paint : paints)
                paint->release();
        }
    }
}

TEST_F(WidgetGState, BackgroundRecordsFromOwnInheritedThemeOrDefaultColours) {
    global().registerTheme("brush", "background", Array{0.5, 0.25, 0.0});
    enum Source { kNoBrush, kSolid, kThemeID, kThemeColor };
    struct Case {
        const char* name;
        Source own;
        Source parent;
        bool inherit;
        bool enabled;
        bool result;
        Color color;
        int themeID;
    };
    // clang-format off: one row per line
    const Case kCases[] = {
        {"own solid brush", kSolid, kNoBrush, true, true, true, {0.2f, 0.4f, 0.6f, 1}, -1},
        {"own theme id brush", kThemeID, kNoBrush, true, true, true, {0.3f, 0, 0, 1}, 30},
        {"own theme given as a colour draws it",
         kThemeColor,
         kNoBrush,
         true,
         true,
         true,
         {0.5f, 0.25f, 0, 1},
         -1},
        {"the parent's brush", kNoBrush, kSolid, true, true, false, {0.2f, 0.4f, 0.6f, 1}, -1},
        {"the parent's theme id brush", kNoBrush, kThemeID, true, true, false, {0.3f, 0, 0, 1}, 30},
        {"the default id without inheritance",
         kNoBrush,
         kSolid,
         false,
         true,
         false,
         {0.2f, 0, 0, 1},
         20},
        {"the default id without any brush",
         kNoBrush,
         kNoBrush,
         true,
         true,
         false,
         {0.2f, 0, 0, 1},
         20},
        {"the disabled brush and id", kSolid, kNoBrush, true, false, false, {0.21f, 0, 0, 1}, 21},
    };
    // clang-format on
    auto makeBrush = [](Source source) -> UIBrush* {
        switch (source) {
        case kNoBrush: return nullptr;
        case kSolid: return solidBrush(0.2, 0.4, 0.6);
        case kThemeID: return new TestBrush(30);
        case kThemeColor: return new TestBrush(Array{1, "background"});
        }
        return nullptr;
    };
    stateOf(*button).setDefaultThemeBGColor(20, 21);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        UIBrush* own = makeBrush(c.own);
        UIBrush* parent = makeBrush(c.parent);
        stateOf(*button).setBackgroundColor(own, true);
        stateOf(*panel).setBackgroundColor(parent, true);
        stateOf(*button).setColorInheritance(c.inherit, true);
        Brush out;
        out.hasColor = false;
        EXPECT_EQ(stateOf(*button).getBGColor(c.enabled, out), c.result);
        EXPECT_EQ(out.color, c.color);
        EXPECT_EQ(out.themeID, c.themeID);
        EXPECT_TRUE(out.hasColor) << "the state writes a colour";
        for (UIBrush* brush : {own, parent})
            if (brush) brush->release();
    }
}

TEST_F(WidgetGState, TextRecordsFromOwnThemeOrDefaultColours) {
    struct Case {
        const char* name;
        bool ownPen;
        bool themePen;
        bool result;
        Color color;
        int themeID;
    };
    // clang-format off: one row per line
    const Case kCases[] = {
        {"own solid pen", true, false, true, {0, 0, 1, 1}, -1},
        {"own theme id pen", true, true, true, {0, 0.4f, 0, 1}, 40},
        {"no pen: the default text id", false, false, false, {0, 0.2f, 0, 1}, 20},
    };
    // clang-format on
    stateOf(*button).setDefaultThemeTextColor(20, 21);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        UIPen* pen = nullptr;
        if (c.ownPen) pen = c.themePen ? new TestPen(40, 1.0) : solidPen(0, 0, 1);
        stateOf(*button).setForegroundColor(pen, true);
        Pen out;
        EXPECT_EQ(stateOf(*button).getTextColor(true, out), c.result);
        EXPECT_EQ(out.color, c.color);
        EXPECT_EQ(out.themeID, c.themeID);
        if (pen) pen->release();
    }
}

TEST_F(WidgetGState, ParentBackgroundRecordIsTheParentStatesOwn) {
    Brush out;
    out.color = {0.9f, 0.9f, 0.9f, 1};
    EXPECT_FALSE(stateOf(*window).getParentBGColor(true, out)) << "the window has no parent";
    EXPECT_EQ(out.color, (Color{0.9f, 0.9f, 0.9f, 1})) << "untouched";

    // Without a brush, the parent's default id in the parent's theme colours.
    stateOf(*panel).setDefaultThemeBGColor(50, 51);
    stateOf(*panel).green = 0.5f;
    EXPECT_FALSE(stateOf(*button).getParentBGColor(true, out));
    EXPECT_EQ(out.color, (Color{0.5f, 0.5f, 0, 1}));
    EXPECT_EQ(out.themeID, 50);

    UIBrush* brush = solidBrush(0, 1, 0);
    stateOf(*panel).setBackgroundColor(brush, true);
    brush->release();
    EXPECT_TRUE(stateOf(*button).getParentBGColor(true, out));
    EXPECT_EQ(out.color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(out.themeID, -1);
}

TEST_F(WidgetGState, ThemeIdsInheritWhileUndefined) {
    UIWidgetGState& parent = stateOf(*panel);
    parent.setDefaultThemeBGColor(1, 2);
    parent.setDefaultThemeTextColor(3, 4);
    parent.setSelectedThemeBGColor(5, 6);
    parent.setSelectedThemeTextColor(7, 8);
    UIWidgetGState& child = stateOf(*button);
    child.setSelectedThemeTextColor(9, -1);
    struct Case {
        const char* name;
        bool inheritBackground;
        int expected[8]; // default BG, default text, selected BG, selected text; enabled, disabled
    };
    // clang-format off: one row per line
    const Case kCases[] = {
        {"both inherited", true, {1, 2, 3, 4, 5, 6, 9, 8}},
        {"background not inherited", false, {-1, -1, 3, 4, -1, -1, 9, 8}},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        child.setColorInheritance(c.inheritBackground, true);
        const int ids[8] = {
            child.getDefaultThemeBGColor(true),    child.getDefaultThemeBGColor(false),
            child.getDefaultThemeTextColor(true),  child.getDefaultThemeTextColor(false),
            child.getSelectedThemeBGColor(true),   child.getSelectedThemeBGColor(false),
            child.getSelectedThemeTextColor(true), child.getSelectedThemeTextColor(false),
        };
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(ids[i], c.expected[i]) << "id " << i;
    }
    EXPECT_EQ(child.getUndefinedThemeID(), -1);
}

TEST_F(WidgetGState, HeldObjectsAreReplacedWithoutLosingTheSameOne) {
    UIWidgetGState& state = stateOf(*button);
    // The state holds the only reference when the same brush, pen or font is stored again.
    UIBrush* first = solidBrush(1, 0, 0);
    state.setBackgroundColor(first, true);
    first->release();
    state.setBackgroundColor(first, true);
    EXPECT_EQ(first->getRefCount(), 1) << "held once, and alive";
    UIBrush* second = solidBrush(0, 1, 0);
    state.setBackgroundColor(second, true);
    EXPECT_EQ(second->getRefCount(), 2) << "the first one is released in its place";
    state.setBackgroundColor(nullptr, true);
    EXPECT_EQ(second->getRefCount(), 1);
    second->release();

    UIPen* pen = solidPen(0, 0, 1);
    state.setForegroundColor(pen, false);
    pen->release();
    state.setForegroundColor(pen, false);
    EXPECT_EQ(pen->getRefCount(), 1);

    auto* font = new TestFont("Tahoma", "Bold", 12);
    state.setFont(*font);
    font->release();
    state.setFont(*font);
    EXPECT_EQ(font->getRefCount(), 1);
    EXPECT_EQ(codeOf([&] { state.setForegroundColor(font, true); }), kErrNoPlatformObject)
        << "only brushes and pens carry colours";
    EXPECT_EQ(state.getForegroundColor(true), nullptr);
}

TEST_F(WidgetGState, FontMembersAreReadFromTheFont) {
    UIWidgetGState& state = stateOf(*button);
    EXPECT_EQ(state.getFont(), nullptr);
    EXPECT_EQ(state.getFontName(), QvCore::String());
    EXPECT_EQ(state.getFontStyle(), QvCore::String());
    EXPECT_EQ(state.getFontSize(), 0);

    auto* font = new TestFont("Tahoma", "Bold", 12);
    state.setFont(*font);
    font->release();
    EXPECT_EQ(state.getFontName(), QvCore::String("Tahoma"));
    EXPECT_EQ(state.getFontStyle(), QvCore::String("Bold"));
    EXPECT_EQ(state.getFontSize(), 12);
    EXPECT_EQ(stateOf(*panel).getFont(), nullptr) << "fonts are not inherited by the base state";
}

TEST_F(WidgetGState, BossAnswersThroughItsDelegateButKeepsItsOwnFont) {
    GraphicsWidget& widget = widgetOf(*button);
    auto boss = std::make_unique<TestWidgetGState>(widget);
    auto delegate = std::make_unique<TestWidgetGState>(widget);
    delegate->becomeDelegate(*boss);
    EXPECT_TRUE(delegate->isDelegate());
    EXPECT_FALSE(boss->isDelegate());
    EXPECT_EQ(boss->getDelegate(), delegate.get());
    EXPECT_EQ(&boss->delegateTo(), delegate.get());
    EXPECT_EQ(delegate->getMyBossGState(), boss.get());

    auto* font = new TestFont("Courier New", "", 14);
    boss->setFont(*font);
    font->release();
    EXPECT_EQ(boss->getFontName(), QvCore::String("Courier New"));
    EXPECT_EQ(boss->getFont(), nullptr);
    EXPECT_EQ(delegate->getFont(), font);

    delegate.reset();
    EXPECT_EQ(boss->getDelegate(), nullptr) << "a deleted delegate unlinks itself";
    EXPECT_EQ(boss->getFontName(), QvCore::String());

    auto second = std::make_unique<TestWidgetGState>(widget);
    second->becomeDelegate(*boss);
    boss.reset();
    EXPECT_EQ(second->getMyBossGState(), nullptr) << "a deleted boss unlinks its delegate";
}

TEST_F(WidgetGState, DelegateWidgetStateBecomesTheBossStatesDelegate) {
    GraphicsWidget& boss = widgetOf(*button);
    auto* delegate = new GraphicsWidget(*button); // the boss owns it from here on
    delegate->becomeDelegate(boss);
    EXPECT_EQ(boss.state.getDelegate(), &delegate->state);
    UIBrush* brush = solidBrush(1, 1, 0);
    boss.state.setBackgroundColor(brush, true);
    brush->release();
    EXPECT_EQ(delegate->state.getBackgroundColor(true), brush);
}

TEST_F(WidgetGState, WidgetsWithoutStateShareTheDummyAndNeverLinkIt) {
    auto* bare = new TestElement("Bare");
    bare->attachWidget(new BareWidget(*bare));
    auto* delegate = new BareWidget(*bare);
    delegate->becomeDelegate(*bare->getWidget());
    UIWidgetGState& dummy = bare->getWidget()->getGState();
    EXPECT_EQ(&dummy, &DummyWidgetGState::getInstance());
    EXPECT_EQ(&delegate->getGState(), &dummy);
    EXPECT_FALSE(dummy.isDelegate());
    EXPECT_EQ(dummy.getDelegate(), nullptr);

    Color color{0.1f, 0.2f, 0.3f, 0.4f};
    dummy.getThemeBGColor(7, color);
    dummy.getThemeTextColor(7, color);
    EXPECT_EQ(color, (Color{0.1f, 0.2f, 0.3f, 0.4f})) << "left as given";
    EXPECT_EQ(dummy.getWidget(), nullptr);
    double width = 0, height = 0;
    EXPECT_EQ(codeOf([&] { dummy.measureString("text", width, height, false); }), kErrNotProvided);
    bare->release();
}

TEST_F(WidgetGState, ListItemStateTakesFontAndThemeColoursFromTheList) {
    auto* font = new TestFont("Courier New", "", 14);
    stateOf(*panel).setFont(*font);
    font->release();
    stateOf(*panel).green = 0.5f;

    UIWidgetListItemGState item(widgetOf(*button));
    EXPECT_EQ(item.getListWidget(), panel->getWidget());
    EXPECT_EQ(item.getFontName(), QvCore::String("Courier New"));
    EXPECT_EQ(item.getFontSize(), 14);
    double width = 0, height = 0;
    item.measureString("abc", width, height, false);
    EXPECT_EQ(width, 18);
    EXPECT_EQ(height, 12);
    item.setDefaultThemeBGColor(40, 41);
    Brush out;
    EXPECT_FALSE(item.getBGColor(true, out));
    EXPECT_EQ(out.color, (Color{0.4f, 0.5f, 0, 1})) << "the list's theme colours";

    // At the top there is no list: the item's own answers.
    UIWidgetListItemGState top(widgetOf(*window));
    EXPECT_EQ(top.getListWidget(), nullptr);
    EXPECT_EQ(top.getFontName(), QvCore::String());
    EXPECT_EQ(codeOf([&] { top.measureString("abc", width, height, false); }), kErrNotProvided);
}

} // namespace
} // namespace Trelis
