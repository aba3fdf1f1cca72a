// OstrelWindowTest.cpp: the window adapter on the host stand-ins: kinds and style words, the
// modal run's clean-up on failure, the close box, the frame and opacity.
#include "support/EntryObjectFixture.h"

#include "elements/WindowElement.h"
#include "model/PropertyIds.h"
#include "widgets/OstrelWindow.h"

#include "driver/ModalActions.h"
#include "driver/WindowActions.h"
#include "moxui/ui/ModalLoop.h"
#include "moxui/ui/OS_Dialog.h"
#include "qvcore/Array.h"
#include "qvcore/Error.h"
#include "win32/Windows.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Trelis {
namespace {

// Creates "Window" objects through the object model and checks the host window behind each one:
// style words, modal run, closing, geometry and opacity. make() builds the object and hands back
// its element, widgetOf() steps from there to the adapter, and show() calls the element's Show
// method and yields its integer result. The fixture holds one reference per created window and
// gives them up before the base fixture tears down. Modal tests must queue their driver actions
// before show(), because the run takes them while show() is still on the stack.
class OstrelWindowTest : public EntryObjectFixture {
protected:
    void SetUp() override {
        EntryObjectFixture::SetUp();
        startTrelis();
    }
    void TearDown() override {
        for (QvCore::LiveObject* window : mWindows)
            window->release();
        EntryObjectFixture::TearDown();
    }

    // A window of the type word (with an optional resource specification); the fixture holds
    // it until TearDown.
    WindowElement* make(const char* type, const char* title = "T") {
        QvCore::LiveObject* object = nullptr;
        const QvCore::Array args{QvCore::Variant(QvCore::String(type)),
                                 QvCore::Variant(QvCore::String(title))};
        // A nonzero result means that creation failed; the reason stays in the error member and
        // the caller gets null.
        if (QvCore::LiveObject::create("Window", args, object, &error) != 0) return nullptr;
        mWindows.push_back(object);
        // The returned pointer is borrowed: mWindows owns the reference, so tests must not release
        // it.
        return static_cast<WindowElement*>(object->getAs(WindowElementBase::kWindowKindID));
    }
    static OstrelWindow* widgetOf(ElementBase& element) {
        return dynamic_cast<OstrelWindow*>(element.getWidget());
    }
    int show(WindowElement& window) {
        QvCore::Variant result;
        // An exception thrown by a queued action passes out through this call, which the
        // failed-run test relies on.
        window.call(kWzProperty_Show, QvCore::Array(), result, &error);
        return result.getInteger();
    }

    QvCore::Error error;

private:
    std::vector<QvCore::LiveObject*> mWindows;
};

TEST_F(OstrelWindowTest, KindAndStyleWordsFromTypeAndCreationProperties) {
    // Read a row with properties against the plain row of its type. For a dialog, closeButton:
    // false takes 0x00080000 out of the style (0x06C80000 to 0x06C00000), and minimizeButton: true
    // adds 0x00020000. A borderless palette also changes its dialog flags, from 4 to 8.
    struct Case {
        const char* type;
        std::uint32_t style, exStyle, dialogFlags;
    };
    // The simulated system is Windows 10: palettes get 0x80 in their style.
    // clang-format off
    const Case kCases[] = {
        {"dialog",                                            0x06C80000, 0x00010001, 1},
        {"window",                                            0x06CB0000, 0x00050100, 1},
        {"palette",                                           0x06C80080, 0x00010080, 4},
        {"palette { properties: { borderless: true } }",      0x86000080, 0x00010080, 8},
        {"dialog { properties: { closeButton: false } }",     0x06C00000, 0x00010001, 1},
        {"window { properties: { maximizeButton: false } }",  0x06CA0000, 0x00050100, 1},
        {"dialog { properties: { resizeable: true } }",       0x06CC0000, 0x00010001, 1},
        {"dialog { properties: { minimizeButton: true } }",   0x06CA0000, 0x00010001, 1},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.type);
        WindowElement* window = make(c.type);
        // A failed ASSERT leaves the test body, so the rows after it are not tried; the EXPECTs
        // below let the loop go on.
        ASSERT_NE(window, nullptr) << error.getText().toUTF8();
        OstrelWindow* widget = widgetOf(*window);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->getWindowStyle(), c.style);
        EXPECT_EQ(widget->getWindowExStyle(), c.exStyle);
        EXPECT_EQ(widget->getDialogFlags(), c.dialogFlags);
    }
}

TEST_F(OstrelWindowTest, ATypeWordOfNoKindMakesNoWindow) {
    // The word starts with the valid "dialog", so matching by prefix would wrongly make a window
    // here.
    EXPECT_EQ(make("dialogue"), nullptr);
    EXPECT_NE(error.getCode(), 0);
}

TEST_F(OstrelWindowTest, AWindowWithoutPlacementGetsAnEmptyClientAreaAtTheOrigin) {
    WindowElement* window = make("window");
    ASSERT_NE(window, nullptr);
    const moxui::ui::OS_Window* host = widgetOf(*window)->hostWindow();
    ASSERT_NE(host, nullptr);
    const moxui::ui::RectT<int> client = host->UI_GetLocalRect();
    EXPECT_EQ(client.x, 0);
    EXPECT_EQ(client.width, 0);
}

// The owner is the application's main window: disabled for the run, enabled again afterwards,
// also when the run fails.
TEST_F(OstrelWindowTest, AFailedModalRunEnablesTheOwnerAndRestoresTheModalDepth) {
    WindowElement* mainWindow = make("window", "Main");
    ASSERT_NE(mainWindow, nullptr);
    const HWND owner = widgetOf(*mainWindow)->hostWindow()->GetPlatformWindow();
    trelis().registerAppMainWindow(owner);
    WindowElement* dialog = make("dialog", "Run");
    ASSERT_NE(dialog, nullptr);

    // Starts as true so that the check below also fails if the queued action never runs.
    bool ownerEnabledDuringRun = true;
    driver::Queue([&] { ownerEnabledDuringRun = IsWindowEnabled(owner) != FALSE; });
    // Actions run in the order queued: the first notes the owner's state, then this one throws out
    // of the modal loop.
    driver::Queue([] { throw std::runtime_error("the user tripped"); });
    EXPECT_THROW(show(*dialog), std::runtime_error);
    EXPECT_FALSE(ownerEnabledDuringRun);
    EXPECT_NE(IsWindowEnabled(owner), FALSE);
    EXPECT_EQ(trelis().getModalDepth(), 0u);

    // Nothing queued: the starved run names the dialog and cleans up the same way.
    try {
        // The same dialog runs again, so the first failure must have left it usable.
        show(*dialog);
        ADD_FAILURE() << "the starved run returned";
    } catch (const moxui::ui::ModalStarvedError& failure) {
        // The quotes are part of the text searched for: the message must carry the title given to
        // make() in quotation marks.
        EXPECT_NE(std::string(failure.what()).find("\"Run\""), std::string::npos) << failure.what();
    }
    EXPECT_NE(IsWindowEnabled(owner), FALSE);
    EXPECT_EQ(trelis().getModalDepth(), 0u);
}

// One close, one PostClose; the host dialog sees the close message that went through.
TEST_F(OstrelWindowTest, TheCloseBoxEndsTheRunWithOnePostClose) {
    WindowElement* dialog = make("dialog", "Box");
    ASSERT_NE(dialog, nullptr);
    // This extra reference keeps the host dialog alive past the run, so its counters can still be
    // read after show() returns.
    boost::intrusive_ptr<moxui::ui::OS_Dialog> host(
        dynamic_cast<moxui::ui::OS_Dialog*>(widgetOf(*dialog)->hostWindow()));
    ASSERT_NE(host, nullptr);
    driver::Queue([&] { driver::CloseWindow(*host); });
    EXPECT_EQ(show(*dialog), 2);
    EXPECT_EQ(host->GetPostCloseCount(), 1);
    EXPECT_EQ(host->GetMessageCount(WM_CLOSE), 1);
    EXPECT_FALSE(host->UI_IsShown());
}

TEST_F(OstrelWindowTest, FrameBoundsAddTheInsetsOfTheStyleWords) {
    WindowElement* dialog = make("dialog");
    ASSERT_NE(dialog, nullptr);
    OstrelWindow* widget = widgetOf(*dialog);
    widget->setLocation(100, 200);
    widget->setSize(300, 150);
    int x = 0, y = 0;
    widget->getLocation(x, y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 200);
    unsigned width = 0, height = 0;
    widget->getSize(width, height);
    EXPECT_EQ(width, 300u);
    EXPECT_EQ(height, 150u);
    // A captioned dialog: 3 on the sides and bottom, 20 + 3 on top.
    QvCore::Rect frame;
    // Location and size describe the client area, and the frame lies around it: left 100 - 3 = 97,
    // top 200 - 23 = 177, right 100 + 300 + 3 = 403, bottom 200 + 150 + 3 = 353.
    widget->getFrameBounds(frame);
    EXPECT_EQ(frame.left, 97);
    EXPECT_EQ(frame.top, 177);
    EXPECT_EQ(frame.right, 403);
    EXPECT_EQ(frame.bottom, 353);
    // The width and height are the differences of the edges.
    widget->setBounds({10, 20, 110, 70});
    QvCore::Rect bounds;
    widget->getBounds(bounds);
    // The bounds come back as edges: 10 + 100 = 110 and 20 + 50 = 70, not the width 100 and height
    // 50.
    EXPECT_EQ(bounds.right, 110);
    EXPECT_EQ(bounds.bottom, 70);
}

TEST_F(OstrelWindowTest, OpacityReadsBackTheLastValueSetAndLayersTheHostWindow) {
    WindowElement* palette = make("palette");
    ASSERT_NE(palette, nullptr);
    OstrelWindow* widget = widgetOf(*palette);
    const HWND handle = widget->hostWindow()->GetPlatformWindow();
    widget->setOpacity(0.5);
    // Exact comparison works because 0.5 has an exact binary form. It would not survive rounding
    // to a 0 to 255 alpha (128 / 255 is about 0.502).
    EXPECT_EQ(widget->getOpacity(), 0.5);
    EXPECT_NE(GetWindowLongW(handle, GWL_EXSTYLE) & WS_EX_LAYERED, 0);
    widget->setOpacity(1.5); // out of range: ignored
    EXPECT_EQ(widget->getOpacity(), 0.5);
    // Full opacity must take the layered style off again, not just set the highest alpha.
    widget->setOpacity(1.0);
    EXPECT_EQ(GetWindowLongW(handle, GWL_EXSTYLE) & WS_EX_LAYERED, 0);
}

} // namespace
} // namespace Trelis
