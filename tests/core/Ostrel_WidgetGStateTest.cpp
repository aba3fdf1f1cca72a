// Ostrel_WidgetGStateTest.cpp: the platform graphics state of control adapters: its application
// font, measuring, colour changes passed deepest first, and its life across replaced controls.
#include "core/Ostrel_WidgetGState.h"

#include "graphics/UIBrush.h"
#include "graphics/UIPen.h"
#include "model/DummyWidgetGState.h"
#include "moxui/ui/UI_SubView.h"
#include "support/RuntimeErrorCode.h"
#include "support/TestElements.h"
#include "support/TestGraphics.h"
#include "support/ToolkitFixture.h"
#include "widgets/OstrelWidgetCommons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Trelis {

namespace {

using moxui::ui::UI_SubView;
using Color = UIWidgetGState::Color;

// A window's platform widget; it takes its children's host views and has no state of its own.
class WindowPeer : public IFrameWidget {
public:
    explicit WindowPeer(ElementBase& element) : IFrameWidget(element), view(new UI_SubView) {}
    void ChildPushBack(NodeP node) override { view->ChildPushBack(node); }
    void* getFrameworkControl() const override {
        return static_cast<moxui::ui::UI_Node*>(view.get());
    }
    boost::intrusive_ptr<UI_SubView> view;
};

// One colour hook call: the widget's name, what it was given, and whether its own state already
// held the brush or pen at that moment.
struct Applied {
    std::string widget;
    bool background;
    Color color;
    bool enabled;
    bool stateHeldIt;
};

// An adapter over a host view that logs its colour hooks; replaceControl attaches a new view
// as the scroll bar does for a new orientation.
class ColorAdapter : public OstrelWidgetCommons<UI_SubView> {
public:
    ColorAdapter(ElementBase& element, std::vector<Applied>& log)
        : OstrelWidgetCommons(element), mLog(log) {
        mControl = new UI_SubView;
        attachControl(true);
    }
    void replaceControl() {
        mControl = new UI_SubView;
        attachControl(true);
    }
    UI_SubView& control() { return *mControl; }
    void applyBackgroundColor(Color color, bool enabled) override {
        log(true, color, enabled, getGState().getBackgroundColor(enabled));
    }
    void applyForegroundColor(Color color, bool enabled) override {
        log(false, color, enabled, getGState().getForegroundColor(enabled));
    }

    QvCore::LiveObject* paint = nullptr; // the brush or pen being set, for stateHeldIt

private:
    void log(bool background, Color color, bool enabled, QvCore::LiveObject* held) {
        mLog.push_back(
            {getElement().getName().toUTF8(), background, color, enabled, held == paint});
    }

    std::vector<Applied>& mLog;
};

// A palette window > panel > (group > button, label); the label's widget has no state of its
// own. The window's peer is not a control adapter, so the panel is the top of the colour walk.
class PlatformWidgetGState : public ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        ASSERT_EQ(global().registerApplicationFont("dialog", "Dialog Font", nullptr), 0);
        mWindow = new TestElement("Window", "palette", ElementBase::kAttrTopLevel);
        mWindow->attachWidget(new WindowPeer(*mWindow));
        mPanel = attach(mWindow->addTestChild("Panel", 0, "panel"));
        mGroup = attach(mPanel->addTestChild("Group", 0, "group"));
        mButton = attach(mGroup->addTestChild("Button", 0, "button"));
        TestElement* label = mPanel->addTestChild("StaticText", 0, "label");
        label->attachWidget(new RecordingWidget(*label));
    }
    void TearDown() override {
        mWindow->release();
        ToolkitFixture::TearDown();
    }

    TestElement* attach(TestElement* element) {
        element->attachWidget(new ColorAdapter(*element, mLog));
        return element;
    }
    static ColorAdapter& adapterOf(TestElement* element) {
        return *static_cast<ColorAdapter*>(element->getWidget());
    }
    static UIWidgetGState& stateOf(TestElement* element) {
        return element->getWidget()->getGState();
    }
    void setPaint(QvCore::LiveObject* paint) {
        for (TestElement* element : {mPanel, mGroup, mButton})
            adapterOf(element).paint = paint;
    }

    std::vector<Applied> mLog;
    TestElement* mWindow = nullptr; // held by the fixture
    TestElement* mPanel = nullptr;  // the others are held by their parents
    TestElement* mGroup = nullptr;
    TestElement* mButton = nullptr;
};

using WithoutApplicationFonts = ToolkitFixture;

QvCore::String fontFamilyOf(UIWidgetGState& state) {
    return state.getFontName();
}

} // namespace

TEST_F(PlatformWidgetGState, AWidgetTakesTheApplicationFontOfItsWindowTypeElseTheDialogFont) {
    EXPECT_EQ(fontFamilyOf(stateOf(mButton)), QvCore::String("Dialog Font"));
    ASSERT_EQ(global().registerApplicationFont("palette", "Palette Font", nullptr), 0);
    TestElement* later = attach(mPanel->addTestChild("Button", 0, "later"));
    EXPECT_EQ(fontFamilyOf(stateOf(later)), QvCore::String("Palette Font"));
    EXPECT_EQ(fontFamilyOf(stateOf(mButton)), QvCore::String("Dialog Font")) << "kept";
}

TEST_F(PlatformWidgetGState, WithoutAWindowTheWidgetIsNotMade) {
    auto* loose = new TestElement("Button", "");
    EXPECT_EQ(codeOf([&] { ColorAdapter adapter(*loose, mLog); }), kErrNoPlatformObject);
    loose->release();
}

TEST_F(WithoutApplicationFonts, TheWidgetIsNotMadeAndLeavesNoHostView) {
    auto* window = new TestElement("Window", "dialog", ElementBase::kAttrTopLevel);
    auto* peer = new WindowPeer(*window);
    window->attachWidget(peer);
    TestElement* button = window->addTestChild("Button");
    std::vector<Applied> log;
    EXPECT_EQ(codeOf([&] { ColorAdapter adapter(*button, log); }), kErrNoPlatformObject);
    EXPECT_EQ(peer->view->ChildCount(), 0);
    window->release();
}

TEST_F(PlatformWidgetGState, MeasuringLeavesOutMnemonicMarkers) {
    auto* font = new MeasuringFont(); // 5.5 per code unit, 11.4 high
    stateOf(mButton).setFont(*font);
    font->release();
    struct Case {
        const char* text;
        double width;
        double height;
    };
    // clang-format off
    const Case kCases[] = {
        {"&Save",      4 * 5.5, 11.4},
        {"Save (&S)",  8 * 5.5, 11.4},
        {"Salt && Pepper", 13 * 5.5, 11.4},
        {"",           0,       11.4},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        double width = -1;
        double height = -1;
        stateOf(mButton).measureString(c.text, width, height, false);
        EXPECT_DOUBLE_EQ(width, c.width);
        EXPECT_DOUBLE_EQ(height, c.height);
    }
}

TEST_F(PlatformWidgetGState, AColourChangeReachesTheDeepestDescendantsFirst) {
    struct Case {
        const char* name;
        bool background;
        bool enabled;
        bool themed; // a theme colour id has no colour of its own: the hooks get opaque black
    };
    // clang-format off
    const Case kCases[] = {
        {"background",                 true,  true,  false},
        {"disabled background",        true,  false, false},
        {"background from a theme id", true,  true,  true},
        {"foreground",                 false, true,  false},
        {"disabled foreground",        false, false, false},
        {"foreground from a theme id", false, true,  true},
    };
    // clang-format on
    const QvCore::Array orange{1.0, 0.5, 0.0, 0.75};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        mLog.clear();
        QvCore::LiveObject* paint =
            c.background ? static_cast<QvCore::LiveObject*>(
                               c.themed ? factory().newBrush(267)
                                        : factory().newBrush(QvCore::Array{0, orange}))
                         : static_cast<QvCore::LiveObject*>(
                               c.themed ? factory().newPen(267, 1)
                                        : factory().newPen(QvCore::Array{0, orange, 1}));
        setPaint(paint);
        UIWidgetGState& panel = stateOf(mPanel);
        if (c.background)
            panel.setBackgroundColor(paint, c.enabled);
        else
            panel.setForegroundColor(paint, c.enabled);

        const Color expected = c.themed ? Color{0, 0, 0, 1} : Color{1, 0.5f, 0, 0.75f};
        const char* const kOrder[] = {"button", "group", "panel"};
        ASSERT_EQ(mLog.size(), std::size(kOrder));
        for (std::size_t i = 0; i < mLog.size(); ++i) {
            SCOPED_TRACE(kOrder[i]);
            EXPECT_EQ(mLog[i].widget, kOrder[i]);
            EXPECT_EQ(mLog[i].background, c.background);
            EXPECT_EQ(mLog[i].color, expected);
            EXPECT_EQ(mLog[i].enabled, c.enabled);
            EXPECT_FALSE(mLog[i].stateHeldIt) << "a state stores only after its hook";
        }
        for (TestElement* element : {mPanel, mGroup, mButton}) {
            UIWidgetGState& state = stateOf(element);
            EXPECT_EQ(c.background ? state.getBackgroundColor(c.enabled)
                                   : state.getForegroundColor(c.enabled),
                      paint);
            EXPECT_EQ(c.background ? state.getBackgroundColor(!c.enabled)
                                   : state.getForegroundColor(!c.enabled),
                      nullptr)
                << "the other state is untouched";
        }
        DummyWidgetGState& dummy = DummyWidgetGState::getInstance();
        EXPECT_EQ(dummy.getBackgroundColor(c.enabled), nullptr) << "the shared state stays bare";
        EXPECT_EQ(dummy.getForegroundColor(c.enabled), nullptr);
        // Clear for the next row: the states hold their own references.
        setPaint(nullptr);
        for (TestElement* element : {mPanel, mGroup, mButton}) {
            stateOf(element).setBackgroundColor(nullptr, c.enabled);
            stateOf(element).setForegroundColor(nullptr, c.enabled);
        }
        paint->release();
    }
}

TEST_F(PlatformWidgetGState, AChildWhoseWidgetWasReleasedIsSkipped) {
    UIWidget* const group = mGroup->getWidget();
    mGroup->attachWidget(nullptr); // the element no longer answers a widget
    auto* brush = factory().newBrush(QvCore::Array{0, QvCore::Array{0.0, 0.0, 1.0}});
    stateOf(mPanel).setBackgroundColor(brush, true);
    ASSERT_EQ(mLog.size(), 1u);
    EXPECT_EQ(mLog[0].widget, "panel");
    EXPECT_EQ(stateOf(mButton).getBackgroundColor(true), nullptr) << "its subtree is not reached";
    brush->release();
    mGroup->attachWidget(group); // for the tree's teardown
}

TEST_F(PlatformWidgetGState, AReplacedControlKeepsTheStateWithItsFontAndColours) {
    ColorAdapter& button = adapterOf(mButton);
    UIWidgetGState* const before = &button.getGState();
    auto* font = new MeasuringFont();
    before->setFont(*font);
    font->release();
    auto* pen = factory().newPen(QvCore::Array{0, QvCore::Array{0.0, 1.0, 0.0}, 1});
    before->setForegroundColor(pen, true);
    const boost::intrusive_ptr<UI_SubView> old(&button.control());

    button.replaceControl();

    EXPECT_NE(&button.control(), old.get());
    EXPECT_EQ(&button.getGState(), before);
    EXPECT_EQ(before->getFont(), static_cast<QvCore::LiveObject*>(font));
    EXPECT_EQ(before->getForegroundColor(true), pen);
    pen->release();
}

TEST_F(PlatformWidgetGState, AControlPlacedByItsContainerHasNoStateOfItsOwn) {
    class PlacedAdapter : public OstrelWidgetCommons<UI_SubView> {
    public:
        explicit PlacedAdapter(ElementBase& element) : OstrelWidgetCommons(element) {
            mControl = new UI_SubView;
            attachControl(false);
        }
    };
    TestElement* page = mPanel->addTestChild("TabPage", 0, "page");
    page->attachWidget(new PlacedAdapter(*page));
    EXPECT_TRUE(DummyWidgetGState::isInstance(stateOf(page)));
    auto* brush = factory().newBrush(267);
    stateOf(mPanel).setBackgroundColor(brush, true);
    EXPECT_EQ(DummyWidgetGState::getInstance().getBackgroundColor(true), nullptr);
    brush->release();
}

} // namespace Trelis
