// ListBoxColumnsTest.cpp: the column arrays of a list box: fixed lengths, values kept, and only
// values of the right type shown by the list widget.
#include "elements/ListBoxColumns.h"

#include "ListFixture.h"
#include "model/PropertyIds.h"
#include "qvcore/LiveArray.h"

#include <string>
#include <vector>

namespace Trelis {
namespace {

// A list widget that shows no columns: the base's answers.
class ColumnlessListWidget : public TestListWidget {
public:
    using TestListWidget::TestListWidget;
    // The base is named outright so that the recording done by TestListWidget is passed by.
    void setColumnTitle(unsigned column, const QvCore::String& title) override {
        UIWidgetListInterface::setColumnTitle(column, title);
    }
};

// The tests work on a list box with three columns, so indexes 0 to 2 are valid in its arrays. The
// arrays are fetched by name for each use and not kept as members.
class ListBoxColumnsTest : public ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        // The undefined first argument stands in the place of the items, so that the creation
        // properties come second.
        listBox = make("ListBox",
                       {QvCore::Variant(), properties({{"numberOfColumns", QvCore::Variant(3)}})});
    }
    QvCore::LiveArray& column(const char* name) {
        QvCore::Variant columns = get(*listBox, kWzProperty_Columns), array;
        EXPECT_EQ(columns.getLiveObject()->get(QvCore::String(name), array), 0);
        // The reference outlives both local variants, because the list box goes on holding its
        // columns and their arrays.
        return *static_cast<QvCore::LiveArray*>(
            array.getLiveObject()->getAs(QvCore::LiveArray::kCollectionID));
    }
    ElementBase* listBox = nullptr;
};

TEST_F(ListBoxColumnsTest, ValuesAreKeptAndShownWhenTheyHaveTheColumnsType) {
    // Storing and showing are separate. A title is shown as text even when it is the number 5. The
    // width "100" and the visible value 1 are stored with code 0 but not pushed, since they are
    // not a number and a boolean. Index 3 is past the three columns, so it gives code 2 and stores
    // nothing.
    struct ColumnCase {
        const char* array;
        unsigned index;
        QvCore::Variant value;
        int code;
        const char* pushed; // "" for none
    };
    // clang-format off: one row per line
    const ColumnCase kCases[] = {
        {"titles", 0, QvCore::Variant("Name"), 0, "title 0 Name"},
        {"titles", 1, QvCore::Variant(5), 0, "title 1 5"},
        {"preferredWidths", 0, QvCore::Variant(100), 0, "width 0 100"},
        {"preferredWidths", 0, QvCore::Variant("100"), 0, ""},
        {"visible", 2, QvCore::Variant(false), 0, "visible 2 0"},
        {"visible", 2, QvCore::Variant(1), 0, ""},
        {"titles", 3, QvCore::Variant("past the end"), 2, ""},
    };
    // clang-format on
    TestListWidget& widget = showList(*listBox);
    for (const ColumnCase& c : kCases) {
        SCOPED_TRACE(std::string(c.array) + " " + c.value.toString().toUTF8());
        // Pushes left from showing the list or from the row before would otherwise be compared
        // too.
        widget.columnPushes.clear();
        QvCore::LiveArray& array = column(c.array);
        EXPECT_EQ(array.putByIndex(c.index, c.value, nullptr), c.code);
        QvCore::Variant stored;
        array.getByIndex(c.index, stored, nullptr);
        // One comparison covers both outcomes: an accepted value reads back equal, and a refused
        // one must not.
        EXPECT_EQ(stored == c.value, c.code == 0);
        EXPECT_EQ(array.getLength(), 3u);
        const std::vector<std::string> expected =
            *c.pushed ? std::vector<std::string>{c.pushed} : std::vector<std::string>{};
        EXPECT_EQ(widget.columnPushes, expected);
    }
}

TEST_F(ListBoxColumnsTest, ArraysStartEmptyAndKeepTheirLength) {
    QvCore::Variant title, width;
    column("titles").getByIndex(2, title, nullptr);
    column("preferredWidths").getByIndex(0, width, nullptr);
    // Titles start as empty text, while widths start undefined.
    EXPECT_EQ(title, QvCore::Variant(""));
    EXPECT_TRUE(width.isUndefined());
    // The put of the length reports success but has no effect, so code 0 does not mean that the
    // array grew.
    EXPECT_EQ(column("titles").put(QvCore::String("length"), QvCore::Variant(10)), 0);
    EXPECT_EQ(column("titles").getLength(), 3u);
    QvCore::Variant columns = get(*listBox, kWzProperty_Columns);
    // The arrays can be filled but not replaced as a whole.
    EXPECT_NE(columns.getLiveObject()->put(QvCore::String("titles"), QvCore::Variant()), 0);
}

TEST_F(ListBoxColumnsTest, ValuesWithoutAListWidgetThatShowsColumnsAreOnlyKept) {
    column("titles").putByIndex(0, QvCore::Variant("before"), nullptr); // no widget yet
    listBox->attachWidget(new ColumnlessListWidget(*listBox));
    // The widget not showing the title is no failure of the put: the value is kept and the code is
    // 0.
    EXPECT_EQ(column("titles").putByIndex(1, QvCore::Variant("unshown"), nullptr), 0);
    QvCore::Variant first, second;
    column("titles").getByIndex(0, first, nullptr);
    column("titles").getByIndex(1, second, nullptr);
    EXPECT_EQ(first, QvCore::Variant("before"));
    EXPECT_EQ(second, QvCore::Variant("unshown"));
}

TEST_F(ListBoxColumnsTest, AnArrayHeldAfterItsListBoxWentStillTakesValues) {
    // This variant keeps the array at hand while its list box goes away below.
    QvCore::Variant titles(&column("titles"));
    showList(*listBox);
    releaseList(listBox);
    auto& array = *static_cast<QvCore::LiveArray*>(
        titles.getLiveObject()->getAs(QvCore::LiveArray::kCollectionID));
    // With the list box gone there is nothing to push to. The put must still store the value and
    // report success, without reaching for the former owner.
    EXPECT_EQ(array.putByIndex(0, QvCore::Variant("late"), nullptr), 0);
}

} // namespace
} // namespace Trelis
