// WindowElementBaseTest.cpp: window creation from a type word and a resource specification,
// the dialog flag, the root window and the window list, default and cancel elements, and the
// initial bounds and centring of a window prepared for showing.
#include "support/PropertyComponentFixture.h"

#include "layout/GeometryValue.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "qvcore/ErrorCodes.h"

#include <gtest/gtest.h>

namespace Trelis {

namespace {

// Turns a geometry pair into "first,second" so that a location or size can be compared with a
// plain string. A value that yields no pair falls back to its own string form, which is why an
// unset location reads "undefined" in the tables below.
std::string text(const QvCore::Variant& value) {
    int first = 0, second = 0;
    if (!getGeometryPair(value, first, second)) return value.toString().toUTF8();
    return std::to_string(first) + "," + std::to_string(second);
}

// Builds a script object with a single property. The new object is handed to the variant through
// adoptLiveObject and is not released here, so the returned variant is what holds it.
QvCore::Variant plainObject(const char* name, const QvCore::Variant& value) {
    auto* object = new QvCore::LiveObject("Object");
    object->put(QvCore::String(name), value);
    QvCore::Variant result;
    result.adoptLiveObject(object);
    return result;
}

// Keeps the windows of a test alive until TearDown. A test that releases a window itself must
// first take it out of the list, or it would be released twice.
class WindowElementBaseTest : public PropertyComponentFixture {
protected:
    // A window made from the arguments, released by TearDown.
    TestWindow* make(const QvCore::Array& args) {
        // Stays null unless creation supplies a window. The expectation on the next line is not
        // fatal, so a caller can get null back and should check before using the result.
        TestWindow* window = nullptr;
        EXPECT_EQ(newWindow(args, window, &error), 0) << error.getText().toUTF8();
        if (window) made.push_back(window);
        return window;
    }
    void TearDown() override {
        // The windows go before the base fixture takes down its own state. The base TearDown has
        // to be called by hand because this override replaces it.
        for (TestWindow* window : made)
            window->release();
        PropertyComponentFixture::TearDown();
    }
    std::vector<TestWindow*> made;
};

// Runs creation through its accepted and refused forms. Rows that succeed are checked for dialog
// flag, title and fixed type; rows that fail are checked for code and error text only.
TEST_F(WindowElementBaseTest, CreationFromTypeWords) {
    struct Case {
        const char* label;
        QvCore::Array args;
        // A negative number accepts any failure, as in the "bad bounds" row; zero and positive
        // codes must match exactly.
        int code;
        const char* message; // a part of the error text
        bool dialog;
        // Read only for rows that succeed, so failing rows leave it null.
        const char* title;
    };
    // The dialog flag depends on how the type word ends: "mydialog" counts as a dialog, while
    // "dialogish", which merely contains the word, does not. For the title, a second argument wins
    // over the text in the resource block: 'Hi' together with "Title" gives "Title".
    const Case cases[] = {
        {"dialog", {QvCore::Variant("dialog")}, 0, nullptr, true, "undefined"},
        {"palette", {QvCore::Variant("palette")}, 0, nullptr, false, "undefined"},
        {"registered type ending in dialog",
         {QvCore::Variant("mydialog")},
         0,
         nullptr,
         true,
         "undefined"},
        {"dialog elsewhere in the type",
         {QvCore::Variant("dialogish")},
         0,
         nullptr,
         false,
         "undefined"},
        {"title argument",
         {QvCore::Variant("dialog"), QvCore::Variant("Title")},
         0,
         nullptr,
         true,
         "Title"},
        {"resource block after a blank",
         {QvCore::Variant("dialog { text: 'Hi' }")},
         0,
         nullptr,
         true,
         "Hi"},
        {"resource block without blank",
         {QvCore::Variant("dialog{ text: 'Hi' }")},
         0,
         nullptr,
         true,
         "Hi"},
        {"title argument over the resource",
         {QvCore::Variant("dialog { text: 'Hi' }"), QvCore::Variant("Title")},
         0,
         nullptr,
         true,
         "Title"},
        {"no type", {}, QvCore::kErrMissingArgument, nullptr, false, nullptr},
        {"unknown type",
         {QvCore::Variant("bogus")},
         QvCore::kErrBadArgument,
         "Invalid Window type specification (bogus)",
         false,
         nullptr},
        {"a child type is no window type",
         {QvCore::Variant("button")},
         QvCore::kErrBadArgument,
         "Invalid Window type specification (button)",
         false,
         nullptr},
        {"plain word after the type",
         {QvCore::Variant("dialog plainword")},
         QvCore::kErrBadArgument,
         "Invalid resource format. Error: ",
         false,
         nullptr},
        {"syntax error",
         {QvCore::Variant("dialog { text: 'Hi' ")},
         QvCore::kErrBadArgument,
         "Invalid resource format. Error in line 1, at character offset",
         false,
         nullptr},
        {"bad bounds",
         {QvCore::Variant("dialog"), QvCore::Variant(), QvCore::Variant("wide")},
         -1,
         nullptr,
         false,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The error object is shared by the rows, so without this the text of one failing row
        // could satisfy the check of the next.
        error.clear();
        TestWindow* window = nullptr;
        // Calls newWindow directly, because make() would report the failures wanted here as test
        // failures.
        const int code = newWindow(c.args, window, &error);
        if (c.code < 0) {
            EXPECT_NE(code, 0);
        } else {
            EXPECT_EQ(code, c.code);
        }
        if (c.message) {
            EXPECT_NE(error.getText().toUTF8().find(c.message), std::string::npos)
                << error.getText().toUTF8();
        }
        // A failing row ends here: the returned code must also be the one recorded in the error,
        // and no window is added to the list.
        if (code != 0) {
            EXPECT_EQ(error.getCode(), code);
            continue;
        }
        ASSERT_NE(window, nullptr);
        made.push_back(window);
        EXPECT_EQ(window->isDialog(), c.dialog);
        EXPECT_EQ(get(*window, kWzProperty_Text).toString().toUTF8(), c.title);
        // The type cannot be changed after creation, not even to another valid type word.
        EXPECT_EQ(put(*window, kWzProperty_Type, QvCore::Variant("palette")), QvCore::kErrGeneral);
    }
}

TEST_F(WindowElementBaseTest, BoundsAndCreationPropertiesArguments) {
    // The bounds array holds two corners, not a position and a size: 1,2 to 31,42 gives location
    // 1,2 and size 31-1=30 by 42-2=40. The fourth argument carries the creation properties, here
    // the name.
    TestWindow* window =
        make({QvCore::Variant("dialog"), QvCore::Variant("T"),
              QvCore::Variant(QvCore::Array{QvCore::Variant(1), QvCore::Variant(2),
                                            QvCore::Variant(31), QvCore::Variant(42)}),
              plainObject("name", QvCore::Variant("main"))});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(text(get(*window, kWzProperty_Location)), "1,2");
    EXPECT_EQ(text(get(*window, kWzProperty_Size)), "30,40");
    EXPECT_EQ(window->getName().toUTF8(), "main");
}

TEST_F(WindowElementBaseTest, TheRootListsTheOtherWindows) {
    WindowElementBase* root = WindowElementBase::getRootWindowElement();
    ASSERT_NE(root, nullptr);
    // The root window is the very object registered as the factory for "Window".
    EXPECT_EQ(QvCore::LiveObject::getFactory("Window"), root);
    TestWindow* first = make({QvCore::Variant("dialog")});
    TestWindow* second = make({QvCore::Variant("palette")});
    // The list is in creation order and leaves out the root.
    EXPECT_EQ(WindowElementBase::getWindowList(), (std::vector<WindowElementBase*>{first, second}));
    // The root refuses to create child elements by throwing, not by returning an error code.
    EXPECT_THROW(root->newElement(nullptr, "dialog", QvCore::Array()), RuntimeError);

    // Erased before the release so that TearDown does not release the first window again.
    made.erase(made.begin());
    first->release();
    EXPECT_EQ(WindowElementBase::getWindowList(), std::vector<WindowElementBase*>{second});
}

TEST_F(WindowElementBaseTest, ARestartHasARootWhileOldWindowsLive) {
    TestWindow* old = make({QvCore::Variant("dialog")});
    // Stopping closes the window, but the reference kept in the list keeps the object itself
    // alive, so it can still be asked whether it is valid.
    ASSERT_EQ(global().stop(), 0);
    EXPECT_EQ(WindowElementBase::getRootWindowElement(), nullptr);
    EXPECT_FALSE(old->isValid()); // the exit closed it

    ASSERT_EQ(global().start(), 0);
    // After the restart the test registers a new root itself, as the old one is gone.
    auto* root = new TestWindow();
    ElementBase::registerClass("Window", root);
    root->release(); // the registry holds it
    EXPECT_EQ(WindowElementBase::getRootWindowElement(), root);
    // The two are the new root and the closed window, which is still counted while it is held.
    EXPECT_EQ(WindowElementBase::getWindowCount(), 2);
    QvCore::Variant found;
    // With an invalid window still around, a search that matches nothing must succeed and give
    // null.
    EXPECT_EQ(root->call(kWzProperty_WinFind, {QvCore::Variant("x")}, found), 0);
    EXPECT_TRUE(found.isNull());
}

TEST_F(WindowElementBaseTest, NamedButtonsBecomeDefaultAndCancelElements) {
    TestWindow* dialog = make({QvCore::Variant(
        "dialog { okButton: Button { text: 'OK' }, quit: Button { text: 'Cancel' } }")});
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->getChildren().length(), 2);
    // Creation alone does not pick the buttons; the search is part of prepareShow, so both records
    // are filled only after that call.
    EXPECT_FALSE(dialog->hasDefaultAndCancelElements());
    ASSERT_EQ(dialog->prepareShow(&error), 0) << error.getText().toUTF8();
    EXPECT_EQ(dialog->getDefaultElement(), dialog->getChildren()[0]);
    EXPECT_EQ(dialog->getCancelElement(), dialog->getChildren()[1]);
    EXPECT_TRUE(dialog->hasDefaultAndCancelElements());

    // Removing the buttons clears the records.
    dialog->removeChild(dialog->getChildren()[0]);
    // Removing a child clears just the record that pointed to it; the cancel button is still a
    // child and stays recorded.
    EXPECT_EQ(dialog->getDefaultElement(), nullptr);
    EXPECT_NE(dialog->getCancelElement(), nullptr);

    // Only dialogs search for them.
    TestWindow* palette = make({QvCore::Variant("palette { ok: Button { text: 'OK' } }")});
    ASSERT_EQ(palette->prepareShow(&error), 0);
    EXPECT_EQ(palette->getDefaultElement(), nullptr);
    // Seen from a script, a missing default element is null, not undefined.
    EXPECT_TRUE(get(*palette, kWzProperty_DefaultElement).isNull());
    EXPECT_FALSE(palette->hasDefaultAndCancelElements());
}

TEST_F(WindowElementBaseTest, InitialBoundsAndCentring) {
    struct Case {
        const char* label;
        // Given as array text such as "[5, 6]", which the property put turns into a pair.
        const char* location; // put before showing, or null
        const char* frameLocation;
        const char* size;
        bool askCenter;
        const char* shownLocation;
        const char* shownSize;
        // Expected number of centring calls made by prepareShow.
        int centerCalls;
    };
    // Without widget a window's preferred size is the platform default, 50 x 30.
    const Case cases[] = {
        {"nothing set: preferred size, centred", nullptr, nullptr, nullptr, false, "undefined",
         "50,30", 1},
        {"location set: preferred size there", "[5, 6]", nullptr, nullptr, false, "5,6", "50,30",
         0},
        {"frame location set: not centred", nullptr, "[9, 9]", nullptr, false, "undefined", "50,30",
         0},
        {"bounds set: kept", "[5, 6]", nullptr, "[70, 80]", false, "5,6", "70,80", 0},
        {"bounds set, centring asked", "[5, 6]", nullptr, "[70, 80]", true, "5,6", "70,80", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A static counter that outlives each row's window, so it must start from zero for every
        // row.
        KindProperties::centerCalls = 0;
        TestWindow* window = make({QvCore::Variant("dialog")});
        // The properties have to be put before prepareShow, which decides from what is set whether
        // to size and centre the window.
        if (c.location) put(*window, kWzProperty_Location, QvCore::Variant(c.location));
        if (c.frameLocation)
            put(*window, kWzProperty_FrameLocation, QvCore::Variant(c.frameLocation));
        if (c.size) put(*window, kWzProperty_Size, QvCore::Variant(c.size));
        // An explicit request centres even a window whose bounds are set; without it, a location
        // or a frame location is enough to prevent centring.
        if (c.askCenter) window->requestCenter(QvCore::Variant("parent"));
        ASSERT_EQ(window->prepareShow(&error), 0) << error.getText().toUTF8();
        EXPECT_EQ(text(get(*window, kWzProperty_Location)), c.shownLocation);
        EXPECT_EQ(text(get(*window, kWzProperty_Size)), c.shownSize);
        EXPECT_EQ(KindProperties::centerCalls, c.centerCalls);
        if (c.askCenter) {
            EXPECT_EQ(KindProperties::lastCenterArgument, QvCore::Variant("parent"));
        }
        // prepareShow uses up the request, so a later preparation would not centre again because
        // of it.
        EXPECT_FALSE(window->isCenterRequested());
    }
}

TEST_F(WindowElementBaseTest, ALayoutFailureEndsThePreparation) {
    TestWindow* window = make({QvCore::Variant("dialog")});
    // The put itself is not checked; the wrong value comes to light when prepareShow runs the
    // layout.
    put(*window, kWzProperty_Layout, QvCore::Variant(5)); // no layout object
    error.clear();
    EXPECT_EQ(window->prepareShow(&error), QvCore::kErrNotAnObject);
    EXPECT_EQ(error.getCode(), QvCore::kErrNotAnObject);
    EXPECT_EQ(KindProperties::centerCalls, 0);
    // The failure comes before the preferred size is stored, so the window is left without one.
    EXPECT_FALSE(window->isPropertyDefined(kWzProperty_Size));
}

TEST_F(WindowElementBaseTest, TheWindowWidgetTreeIsTheWindowsOwnWidget) {
    TestWindow* window = make({QvCore::Variant("dialog { b: Button { text: 'B' } }")});
    ASSERT_EQ(window->createWidgetTree(&error), 0);
    EXPECT_TRUE(window->hasWidget());
    // Here only the window gets a widget; creating the tree does not give the button one.
    EXPECT_FALSE(window->getChildren()[0]->hasWidget());
    EXPECT_EQ(window->getAs(ElementBase::kContainerID), static_cast<ElementBase*>(window));
}

} // namespace

} // namespace Trelis
