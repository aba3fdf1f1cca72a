// Ostrel_TitleLayoutManagerTest.cpp: the host title label of a titled control: its text and
// mnemonic, alignment, place and state, and the mnemonic key.
#include "widgets/Ostrel_TitleLayoutManager.h"

#include "ButtonFixture.h"
#include "elements/ImageElement.h"
#include "moxui/controls/UI_StaticImage.h"
#include "moxui/controls/UI_TextEdit.h"
#include "moxui/ui/UI_Container.h"
#include "moxui/ui/UI_NodeManager.h"
#include "widgets/OstrelWidgetCommons.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Trelis {

namespace {

// A titled control as the platform builds one, counting its shortcut keys.
class TitledImage : public OstrelWidgetCommons<moxui::controls::UI_StaticImage>,
                    public Ostrel_TitleLayoutManager {
public:
    // The order matters: the control has to exist before attachControl() deals with it, and
    // attachWidget() comes last because it makes the title label that the tests read straight
    // after construction.
    explicit TitledImage(ElementBase& element)
        : OstrelWidgetCommons(element), Ostrel_TitleLayoutManager(kTitleAndContent) {
        mControl = new moxui::controls::UI_StaticImage();
        attachControl(true);
        attachWidget(this, 0);
    }
    static UIWidget* newWidget(ElementBase& element, void*) { return new TitledImage(element); }

    void setTitle(const QvCore::String& title) override { setTitleText(title); }
    // Counting instead of acting lets a test tell how many key presses got through to the control.
    void handleShortcutKey() override { ++shortcuts; }

    int shortcuts = 0;
};

// Makes image elements whose widget is a TitledImage and gives tests direct access to that widget.
// SetUp() builds an ImageElement around the newWidget factory, and make() then adds an image by
// script and checks that its widget has the expected class.
class TitleLabel : public ButtonFixture {
protected:
    void SetUp() override {
        ButtonFixture::SetUp();
        (new ImageElement(TitledImage::newWidget))->release();
    }
    void TearDown() override {
        // Drops the script's reference to the element while the base fixture's script environment
        // is still there to run the statement.
        run("image = undefined;");
        ButtonFixture::TearDown();
    }
    // The properties are the source text of a script object, pasted in as the last argument; "{}"
    // gives none. The element stays in the script variable image, which later scripts and
    // TearDown() use.
    TitledImage& make(const std::string& properties) {
        run(("var image = dialog.add('image', undefined, undefined, " + properties + ");").c_str());
        ElementBase* element = elementOf("image");
        auto* widget = element ? dynamic_cast<TitledImage*>(element->getWidget()) : nullptr;
        EXPECT_TRUE(widget);
        return *widget;
    }
    // Runs the label's mnemonic handler as the host does for a key down of the character
    // arriving at the node.
    static bool press(TitledImage& widget, moxui::ui::UI_Node& node, char16_t character,
                      unsigned modifiers = 0) {
        // The key code of a letter is its capital: 's' is 115, so the code is 83, 'S'. Other
        // characters pass unchanged, and the event carries the typed character as well.
        const int code = character >= u'a' && character <= u'z' ? character - 32 : character;
        const moxui::ui::KeyboardEvent event(moxui::ui::KeyboardEvent::kActionKeyDown, code,
                                             moxui::ui::KeyboardCode::kPrintable, character,
                                             modifiers, {});
        bool handled = false;
        // The handlers come from the label, but the node they are told about is the one the key
        // arrived at, which may be another control. They share one flag, which stays false unless
        // a handler sets it.
        for (const auto& function : widget.titleLabel()->GetPreKeyboardEventFunctions())
            (*function)(&node, event, handled);
        return handled;
    }
};

} // namespace

TEST_F(TitleLabel, TheLabelShowsTheTitleWithoutItsMarkerAndKeepsTheMnemonic) {
    struct Case {
        const char* title;
        const char* shown;
        char16_t mnemonic; // after a title with mnemonic Q
    };
    // clang-format off
    const Case kCases[] = {
        {"&Size",      "Size",      u'S'},
        {"si&ze",      "size",      u'Z'},
        {"Size&",      "Size",      u'Q'},
        {"plain",      "plain",     u'Q'},
        {"&\u00e9t\u00e9", "\u00e9t\u00e9", u'\u00e9'},
    };
    // clang-format on
    TitledImage& widget = make("{}");
    ASSERT_TRUE(widget.titleLabel());
    EXPECT_TRUE(widget.titleLabel()->UI_IsShown());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.title);
        // Each row starts from mnemonic Q, so a title that brings none of its own shows whether
        // the old one is kept. "Size&" loses its marker but has no character after it, so Q stays;
        // "si&ze" gives a capital Z.
        widget.setTitleText("&Quit");
        widget.setTitleText(QvCore::String::fromUTF8(c.title));
        EXPECT_EQ(widget.titleLabel()->GetValue(),
                  moxcore::utility::WString(QvCore::String::fromUTF8(c.shown).u16()));
        EXPECT_EQ(widget.titleMnemonic(), c.mnemonic);
    }
}

TEST_F(TitleLabel, TheLabelFollowsItsPlaceStateAndJustification) {
    struct Case {
        const char* justify;
        int alignment;
    };
    // clang-format off
    const Case kCases[] = {
        {"left",   0},
        {"center", 1},
        {"right",  2},
    };
    // clang-format on
    TitledImage& widget = make("{}");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.justify);
        run(("image.titleLayout = {justify: '" + std::string(c.justify) + "'};").c_str());
        widget.attachWidget(&widget, 0); // the label is aligned when it is made
        // Attaching has replaced the label, so it is fetched anew in each pass; a pointer from an
        // earlier pass would mean the old one.
        EXPECT_EQ(widget.titleLabel()->GetAlignment(), c.alignment);
    }
    widget.placeTitleLabel(QvCore::Rect{4, 6, 54, 20});
    // The rectangle given is edges and the one read back is a size: 54 - 4 = 50 wide and 20 - 6 =
    // 14 high. Joining the four numbers into one string checks them together.
    const moxui::ui::RectT<float> rect = widget.titleLabel()->UI_GetLocalRectF();
    EXPECT_EQ(std::to_string(rect.x) + " " + std::to_string(rect.y) + " " +
                  std::to_string(rect.width) + " " + std::to_string(rect.height),
              "4.000000 6.000000 50.000000 14.000000");
    widget.setTitleEnabled(false);
    EXPECT_TRUE(widget.titleLabel()->UI_IsDisabled());
    widget.showTitle(false);
    EXPECT_FALSE(widget.titleLabel()->UI_IsShown());
}

TEST_F(TitleLabel, TheMnemonicKeyActivatesTheControlOnlyWhereTheUserCouldMeanIt) {
    using moxui::ui::KeyboardEvent;
    TitledImage& widget = make("{}");
    widget.setTitleText("&Size");
    moxui::ui::OS_NodeManager manager;
    manager.EnableMnemonics();
    moxui::ui::UI_Node& label = *widget.titleLabel();
    boost::intrusive_ptr<moxui::ui::UI_Container> form(new moxui::ui::UI_Container());
    boost::intrusive_ptr<moxui::controls::UI_TextEdit> field(new moxui::controls::UI_TextEdit());
    form->ChildPushBack(field);

    // The lower-case key matches the mnemonic S. The 't' after it is left unhandled and must not
    // raise the count.
    EXPECT_TRUE(press(widget, label, u's'));
    EXPECT_FALSE(press(widget, label, u't'));
    EXPECT_EQ(widget.shortcuts, 1);
    // Typing into an edit field is not a shortcut; with the mnemonic modifier it is.
    EXPECT_FALSE(press(widget, *field, u's'));
    EXPECT_TRUE(press(widget, *field, u's', KeyboardEvent::kModMnemonic));
    EXPECT_EQ(widget.shortcuts, 2);

    widget.setTitleEnabled(false);
    EXPECT_FALSE(press(widget, label, u's'));
    // Enabled again first, so that only the hidden form can account for the next refusal.
    widget.setTitleEnabled(true);
    form->ChildPushBack(widget.titleLabel());
    // The form is hidden, not the label itself, so the handler has to take the label's ancestors
    // into account.
    form->UI_Show(false);
    EXPECT_FALSE(press(widget, label, u's'));
    EXPECT_EQ(widget.shortcuts, 2);
}

TEST_F(TitleLabel, ALabelLeavesItsHostViewWithItsManagerOrWhenReplaced) {
    TitledImage& widget = make("{}");
    boost::intrusive_ptr<moxui::ui::UI_Container> view(new moxui::ui::UI_Container());
    // The view now holds the label as a child, so the label does not leave merely because its
    // manager lets go of it; it has to be removed from the view.
    view->ChildPushBack(widget.titleLabel());
    widget.attachWidget(&widget, 0);
    EXPECT_EQ(view->ChildCount(), 0) << "the replaced label went";
    // A second manager on the same widget makes a label of its own, so destroying this manager
    // tests removal without replacing the widget's own label.
    auto manager = std::make_unique<Ostrel_TitleLayoutManager>(TitleLayoutManager::kTitleOnly);
    manager->attachWidget(&widget, 0);
    view->ChildPushBack(manager->titleLabel());
    manager.reset();
    EXPECT_EQ(view->ChildCount(), 0) << "the label went with its manager";
}

} // namespace Trelis
