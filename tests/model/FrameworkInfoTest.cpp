// FrameworkInfoTest.cpp: the base platform description's layout defaults.
#include "model/FrameworkInfo.h"
#include "model/ElementBase.h"
#include "model/PropertyIds.h"
#include "support/TestDoubles.h"
#include "support/TestElements.h"

#include "qvcore/FourCC.h"
#include "qvcore/LiveArray.h"
#include "qvcore/SparseArray.h"

#include <gtest/gtest.h>

#include <string>

namespace Trelis {
namespace {

// An element whose members are the values a test stores in it.
class StoredElement : public BareElement {
public:
    using BareElement::BareElement;
    using ElementBase::get;
    int get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error = nullptr) override {
        const QvCore::Variant* stored = mStored.find(id);
        if (!stored) return ElementBase::get(id, value, error);
        value = *stored;
        return 0;
    }
    void store(std::uint32_t id, const QvCore::Variant& value) { mStored.set(id, value); }

private:
    QvCore::SparseArray<QvCore::Variant> mStored;
};

struct Element {
    ToolkitModulesListed modules;
    StoredElement* object;
    explicit Element(const char* className, const char* type = nullptr)
        : object(new StoredElement(className)) {
        if (type) object->store(kWzProperty_Type, QvCore::Variant(type));
    }
    ~Element() { object->release(); }
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
};

TEST(FrameworkInfo, DefaultSizesByClass) {
    struct Case {
        const char* className;
        int width, height;
    };
    // clang-format off
    const Case kCases[] = {
        {"Window", 50, 30},
        {"Panel", 1, 1},
        {"Group", 1, 1},
        {"StaticText", 80, 20},
        {"EditText", 80, 20},
        {"Button", 100, 20},
        {"Image", 40, 40},
        {"IconButton", 40, 40},
        {"RadioButton", 80, 20},
        {"Checkbox", 80, 20},
        {"Scrollbar", 120, 16},
        {"Slider", 120, 16},
        {"Progressbar", 120, 16},
        {"ListItem", 80, 20},
        {"DropDownList", 80, 20},
        {"TreeView", 80, 40},
        {"button", 80, 40},
        {"", 80, 40},
    };
    // clang-format on
    const FrameworkInfo info;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.className);
        Element element(c.className);
        int width = 0, height = 0;
        info.getDefaultSize(*element.object, width, height);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
    int width = 0, height = 0;
    info.getListItemDefaultSize(width, height);
    EXPECT_EQ(width * 1000 + height, 80 * 1000 + 20);
}

TEST(FrameworkInfo, ListBoxHeightFollowsItsItemsUpToFourRows) {
    struct Case {
        const char* name;
        int items; // -1: no items property
        int height;
    };
    const Case kCases[] = {{"two items", 2, 40},
                           {"nine items", 9, 80},
                           {"no items property", -1, 80},
                           {"empty items", 0, 20}};
    const FrameworkInfo info;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Element listBox("ListBox");
        if (c.items >= 0) {
            auto* items = new QvCore::LiveArray("Collection", fourCC("lnth"));
            for (int i = 0; i < c.items; ++i)
                items->getArray().append(QvCore::Variant(i));
            QvCore::Variant value;
            value.adoptLiveObject(items);
            listBox.object->store(kWzProperty_Items, value);
        }
        int width = 0, height = 0;
        info.getDefaultSize(*listBox.object, width, height);
        EXPECT_EQ(width, 80);
        EXPECT_EQ(height, c.height);
    }
}

TEST(FrameworkInfo, MarginsAndSpacingByClassAndType) {
    struct Case {
        const char* className;
        const char* type;
        int left, top, right, bottom;
        int spacing;
        const char* orientation;
    };
    const Case kCases[] = {
        {"Window", "dialog", 15, 15, 15, 15, 15, "column"},
        {"Panel", "tab", 5, 5, 5, 5, 5, "column"},
        {"Panel", "tabbedpanel", 0, 0, 0, 0, 10, "column"},
        {"Panel", "panel", 15, 10, 15, 10, 10, "column"},
        {"Group", "group", 0, 0, 0, 0, 10, "row"},
        {"TreeView", "treeview", 0, 0, 0, 0, 0, ""},
        {"Button", nullptr, 0, 0, 0, 0, 0, ""},
    };
    const FrameworkInfo info;
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.className) + " " + (c.type ? c.type : ""));
        Element element(c.className, c.type);
        int left = -1, top = -1, right = -1, bottom = -1;
        info.getDefaultMargins(*element.object, left, top, right, bottom);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(top, c.top);
        EXPECT_EQ(right, c.right);
        EXPECT_EQ(bottom, c.bottom);
        int horizontal = -1, vertical = -1;
        info.getDefaultSpacing(*element.object, horizontal, vertical);
        EXPECT_EQ(horizontal, c.spacing);
        EXPECT_EQ(vertical, c.spacing);
        QvCore::String text = "untouched";
        info.getDefaultOrientation(*element.object, text);
        EXPECT_EQ(text, QvCore::String(c.orientation));
        info.getDefaultAlignment(*element.object, text);
        EXPECT_EQ(text, QvCore::String("center"));
    }
}

TEST(FrameworkInfo, TitleSpacingIsTighterInPalettes) {
    struct Case {
        const char* windowType; // null: no window
        int spacing;
    };
    // clang-format off
    const Case kCases[] = {
        {"palette", 5},
        {"floatingpalette", 5},
        {"dialog", 10},
        {"Palette", 10},
        {nullptr, 10},
    };
    // clang-format on
    const FrameworkInfo info;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.windowType ? c.windowType : "no window");
        Element window("Window", c.windowType);
        Element text("StaticText");
        if (c.windowType) text.object->store(kWzProperty_Window, QvCore::Variant(window.object));
        int horizontal = 0, vertical = 0;
        info.getDefaultTitleSpacing(*text.object, horizontal, vertical);
        EXPECT_EQ(horizontal, c.spacing);
        EXPECT_EQ(vertical, c.spacing);
    }
}

TEST(FrameworkInfo, BaseScreenAndInputAnswers) {
    const FrameworkInfo base;
    QvCore::Rect bounds{1, 2, 3, 4};
    base.getScreenBounds(bounds);
    EXPECT_EQ(bounds, (QvCore::Rect{1, 2, 3, 4})) << "the base leaves the rectangle";
    EXPECT_STREQ(base.getFrameworkName(), "");
    EXPECT_EQ(base.getTextDirection(), 0);
    EXPECT_EQ(base.getLayoutDirection(), 0);
    KeyState state(65, 'a', 1, 0, KeyState::kKeyDown, KeyState::kLocationStandard);
    base.getCurrentKeyState(state);
    EXPECT_EQ(state.getCode(), KeyState::kNoKey);

    const TestFrameworkInfo screen;
    int width = 0, height = 0;
    screen.getScreenSize(width, height);
    EXPECT_EQ(width, 1920);
    EXPECT_EQ(height, 1080);
    QvCore::Rect primary;
    screen.getDefaultScreenBounds(primary);
    EXPECT_EQ(primary, (QvCore::Rect{0, 0, 1920, 1080}));
}

} // namespace
} // namespace Trelis
