// OstrelListBoxTest.cpp: the list box and tree row adapters on the host tree: columns with
// headers and growing widths, row heights from cell measures, check boxes and images placed in
// their cells, writes for rows and columns the list does not hold, and the user's double clicks
// and wheel turns.
#include "widgets/OstrelListBox.h"

#include "support/EntryObjectFixture.h"

#include "core/Ostrel_TrelisFactory.h"
#include "driver/MouseInput.h"
#include "driver/WindowActions.h"
#include "graphics/UIImage.h"
#include "inkrig/DrawingInterface.h"
#include "inkrig/Inkrig.h"
#include "model/ElementBase.h"
#include "model/PropertyIds.h"
#include "moxui/controls/UI_StaticImage.h"
#include "moxui/controls/UI_StaticText.h"
#include "moxui/ui/Theme.h"
#include "qvscript/Engine.h"
#include "support/ScriptRun.h"
#include "widgets/OstrelTreeItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Trelis {
namespace {

using moxui::controls::UI_MultiColumnTree;
using moxui::controls::UI_MultiColumnTreeRow;
using moxui::controls::UI_MultiColumnTreeRowP;
using Size = std::pair<unsigned, unsigned>;

// PNG image data of the size: the signature and the header chunk, as one code unit per byte.
QvCore::Variant pngData(std::uint32_t width, std::uint32_t height) {
    // The length 13 covers what is appended below: two sizes of four bytes each and five more
    // bytes. The data stops there, with no checksum and no pixels, so it serves tests that need a
    // picture's size and not its content.
    std::vector<unsigned char> bytes = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A,
                                        0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    // Each size goes in with its high byte first, as the shift runs 24, 16, 8, 0; the cast keeps
    // the low eight bits. A width of 300 becomes 0, 0, 1, 44.
    for (std::uint32_t value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<unsigned char>(value >> shift));
    bytes.insert(bytes.end(), {8, 6, 0, 0, 0});
    // The bytes are unsigned, so 0x89 becomes the code unit 0x0089 and is not sign-extended. They
    // are appended one at a time, so the zero bytes among them do not end the text.
    QvCore::String text;
    for (unsigned char byte : bytes)
        text += static_cast<char16_t>(byte);
    return QvCore::Variant(text);
}

// The toolkit started with its dialog font; `p` is a script palette, `log` a script array.
class ListBoxTest : public EntryObjectFixture {
protected:
    // The font is registered before a window is made, because the widths and heights the tests
    // expect are worked out from its measures.
    void SetUp() override {
        EntryObjectFixture::SetUp();
        startTrelis();
        QvCore::Error error;
        ASSERT_EQ(trelis().registerApplicationFont("dialog", "Mox Interface:11", &error), 0);
        mEngine = std::make_unique<QvScript::Engine>("lists");
        run("var log = []; var p = new Window('palette', 'Lists');");
    }
    // The order matters: the script that hides the palette and drops it needs the engine, so the
    // engine goes after it. The images' references are given back next, and the base fixture is
    // torn down last.
    void TearDown() override {
        run("p.hide(); p = undefined;");
        mEngine.reset();
        for (UIImage* image : mImages)
            image->release();
        EntryObjectFixture::TearDown();
    }

    QvCore::Variant run(const std::string& text) { return runScript(*mEngine, text); }
    // Evaluates the script expression and takes the model element behind its result. An expression
    // that yields something else is reported with its text.
    ElementBase& element(const std::string& expression) {
        auto* found = dynamic_cast<ElementBase*>(run(expression).getLiveObject());
        EXPECT_NE(found, nullptr) << expression;
        return *found;
    }
    // Serves tree views as well as list boxes: list("tv") below gets the widget of a 'treeview' in
    // the same way.
    OstrelListBox& list(const std::string& expression) {
        return *dynamic_cast<OstrelListBox*>(element(expression).getWidget());
    }
    OstrelTreeItem& item(const std::string& expression) {
        return *dynamic_cast<OstrelTreeItem*>(element(expression).getWidget());
    }
    // The cast takes two steps, first to the node type and then down to the tree, so that the
    // compiler can adjust the address between base and derived class.
    static UI_MultiColumnTree& tree(OstrelListBox& widget) {
        return *static_cast<UI_MultiColumnTree*>(
            static_cast<moxui::ui::UI_Node*>(widget.getFrameworkControl()));
    }
    // Goes by the number of columns the host tree really has and not by the number asked for in
    // the script, so a comparison with the expected vector checks the count too.
    static std::vector<float> widths(OstrelListBox& widget) {
        std::vector<float> result;
        for (unsigned c = 0; c < tree(widget).GetNumberOfColumns(); ++c)
            result.push_back(tree(widget).GetColumnWidth(c));
        return result;
    }
    // Asked of the item's widget, as the layout does.
    Size preferred(const std::string& itemExpression) {
        Size size;
        item(itemExpression).getPreferredSize(size.first, size.second);
        return size;
    }
    // An image whose states are PNG data of the sizes; held until TearDown.
    UIImage* image(const std::vector<std::pair<int, int>>& sizes) {
        // One array entry per state, in the order given. The new image's reference belongs to the
        // fixture, so a test must not release it itself.
        QvCore::Array arguments;
        for (const auto& [width, height] : sizes)
            arguments.append(pngData(width, height));
        UIImage* made = Ostrel_TrelisFactory::getPlatformInstance()->newImage(arguments);
        mImages.push_back(made);
        return made;
    }
    // Sets the icon on the model element and not on the row, so the way from the property to the
    // row's cell is tested along with the drawing.
    void setImage(const std::string& expression, UIImage* picture) {
        element(expression)
            .put(kWzProperty_Icon, QvCore::Variant(static_cast<QvCore::LiveObject*>(picture)));
    }

private:
    std::unique_ptr<QvScript::Engine> mEngine;
    // Holds one reference for each call of image(), released in TearDown after the engine is gone.
    std::vector<UIImage*> mImages;
};

// "X" is 5.5 wide and a line 12 high: a text of n characters measures ceil(5.5 n) + 8 wide,
// 16 high.

TEST_F(ListBoxTest, HeaderTitlesGiveTheColumnWidthsAndCellsOnlyWidenThem) {
    // Header widths are the column widths plus 1 each: 'Name' and 'Size' measure 22 + 8 = 30 and
    // 'X' 6 + 8 = 14, so the header is 31 + 31 + 15 = 77. The frame is the wider of the header and
    // the content plus 4, so 18 gives way to 20 + 4 = 24. Without headers the titles do not count
    // and a column starts at 4. A request for 2000 columns is expected to end in a single column.
    struct Case {
        const char* properties;
        unsigned headerWidth;
        std::vector<float> widths;
        unsigned frameWidth; // of content 20 wide
    };
    // clang-format off
    const Case kCases[] = {
        {"{numberOfColumns: 3, showHeaders: true, columnTitles: ['Name', 'Size', 'X']}",
         31 + 31 + 15, {30, 30, 14}, 77},
        {"{numberOfColumns: 2, showHeaders: true, columnTitles: ['Name', 'Size'],"
         " columnWidths: [50, 60]}",                                   112, {50, 60},     112},
        {"{numberOfColumns: 2, showHeaders: true}",                    18,  {8, 8},       24},
        {"{numberOfColumns: 2, columnTitles: ['Name', 'Size']}",       0,   {4, 4},       24},
        {"{numberOfColumns: 2000}",                                    0,   {4},          24},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.properties);
        // Each case gets a list of its own, which is removed at the end of the pass. Columns only
        // grow, so a list used again would carry widths over from the case before.
        run(std::string("var lb = p.add('listbox', undefined, undefined, ") + c.properties +
            "); p.show();");
        OstrelListBox& widget = list("lb");
        EXPECT_EQ(widget.getHeaderWidth(), c.headerWidth);
        EXPECT_EQ(widths(widget), c.widths);
        unsigned frameWidth = 0, frameHeight = 0;
        // Only the width is checked here; the content height of 40 is just a value to pass.
        widget.getFrameSize(20, 40, frameWidth, frameHeight);
        EXPECT_EQ(frameWidth, c.frameWidth);
        run("p.remove(lb); lb = undefined;");
    }

    // The steps below build on each other in this one list, so their order matters. Sub-item 0 is
    // column 1, since column 0 holds the item's own text. '12 KB' measures 28 + 8 = 36, 'a longer
    // name' 72 + 8 = 80 and 'far' 17 + 8 = 25, each wider than the title above it.
    run("var lb = p.add('listbox', undefined, undefined, {numberOfColumns: 3, showHeaders: true,"
        "  columnTitles: ['Name', 'Size', 'X']});"
        "var file = lb.add('item', 'file'); p.show();");
    OstrelListBox& widget = list("lb");
    const std::vector<std::pair<const char*, std::vector<float>>> kSteps = {
        {"file.subItems[0].text = '12 KB';", {30, 36, 14}},
        {"file.subItems[0].text = '1';", {30, 36, 14}}, // shorter: the column stays
        {"file.text = 'a longer name';", {80, 36, 14}},
        {"file.subItems[1].text = 'far';", {80, 36, 25}},
    };
    for (const auto& [script, expected] : kSteps) {
        SCOPED_TRACE(script);
        run(script);
        EXPECT_EQ(widths(widget), expected);
    }
    run("p.remove(lb); lb = undefined;");

    // An item's width: its columns' content, else their titles, else 9 (7 for the last) with
    // headers and 5 without; a preferred width of 0 or more is taken as it is.
    struct Empty {
        // The leading 8 in most sums is the measure of the item's own empty text, 0 + 8, and not a
        // default. In the last case the preferred width 0 replaces even that, while -1 counts as
        // not given and leaves the 5 of a column without headers: 0 + 5 + 12 = 17.
        const char* properties;
        unsigned width;
    };
    // clang-format off
    const Empty kEmpty[] = {
        {"{numberOfColumns: 3, showHeaders: true}",                           8 + 9 + 7},
        {"{numberOfColumns: 3}",                                              8 + 5 + 5},
        {"{numberOfColumns: 3, showHeaders: true, columnTitles: ['', 'Size', '']}", 8 + 30 + 7},
        {"{numberOfColumns: 3, columnWidths: [0, -1, 12]}",                   0 + 5 + 12},
    };
    // clang-format on
    for (const Empty& c : kEmpty) {
        SCOPED_TRACE(c.properties);
        run(std::string("var lb = p.add('listbox', undefined, undefined, ") + c.properties +
            "); var it = lb.add('item', ''); p.show();");
        EXPECT_EQ(preferred("it").first, c.width);
        run("p.remove(lb); lb = undefined; it = undefined;");
    }
}

TEST_F(ListBoxTest, RowHeightsAndFirstColumnsFollowTextCheckBoxImageAndIndent) {
    // The second image has a height but no width. It must add nothing at all, so its row stays 16
    // high and does not become 34.
    UIImage* picture = image({{20, 30}});
    UIImage* flat = image({{0, 30}});
    run("var lb = p.add('listbox', undefined, ['abc', 'abd', 'abe', 'abf']);"
        "var tv = p.add('treeview');"
        "var top = tv.add('item', 'abc'); var node = tv.add('node', 'n');"
        "var child = node.add('item', 'abc'); p.show();");
    // Each size starts from a text of three characters, 17 + 8 = 25 by 16. A check box adds 15 to
    // the width and needs a row of 17; it appears once `checked` is set, even to false. A picture
    // 20 x 30 adds 20 + 2 to the width and makes the row 30 + 4 = 34 high. In the tree each level
    // adds an indent of 10, so the child of a node gets 20.
    struct Case {
        const char* item;
        const char* change;
        UIImage* picture;
        Size size;
    };
    // clang-format off
    const Case kCases[] = {
        {"lb.find('abc')", "",                                nullptr, {25, 16}},
        {"lb.find('abd')", "lb.find('abd').checked = false;", nullptr, {25 + 15, 17}},
        {"lb.find('abe')", "",                                picture, {25 + 22, 34}},
        {"lb.find('abf')", "",                                flat,    {25, 16}},
        {"top",            "",                               nullptr, {25 + 10, 16}},
        {"child",          "",                               nullptr, {25 + 20, 16}},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.change);
        // The change is made before the size is asked for; an empty one runs as an empty script.
        run(c.change);
        if (c.picture) setImage(c.item, c.picture);
        EXPECT_EQ(preferred(c.item), c.size);
    }
    // The tree's column 0 and row height grew to the widest and highest cell measured.
    EXPECT_EQ(tree(list("lb")).GetRowHeight(), 34);
    // The widest cell is the one with the picture, 25 + 22 = 47; the one with the check box has
    // only 40.
    EXPECT_EQ(tree(list("lb")).GetColumnWidth(0), 47);
}

TEST_F(ListBoxTest, CheckBoxAndImageSitInTheCellBeforeTheText) {
    UIImage* picture = image({{16, 16}});
    // The row is made 30 high, enough to centre both the box and the picture. The second item is
    // disabled for the colour checks at the end and does not take part in the placing.
    run("var lb = p.add('listbox', undefined, ['abc', 'def']); p.show();"
        "var a = lb.find('abc'); a.checked = true; lb.itemSize = [100, 30];"
        "var d = lb.find('def'); d.enabled = false;");
    setImage("a", picture);
    OstrelListBox& widget = list("lb");
    OstrelTreeItem& row = item("a");
    // The box starts at 2 and is 13 wide, and the picture follows after a gap of 2, at 17. In a
    // row of 16 neither is centred any more: the picture moves up to 2, while the box keeps its
    // 7.5 from the pass before, so the order of the cases matters.
    struct Case {
        float rowHeight;
        moxui::ui::RectT<float> box, picture;
    };
    // clang-format off
    const Case kCases[] = {
        {30, {2, 7.5f, 13, 13}, {17, 7, 16, 16}}, // centred in a row taller than each plus 4
        {30, {2, 7.5f, 13, 13}, {17, 7, 16, 16}}, // and there they stay
        {16, {2, 7.5f, 13, 13}, {17, 2, 16, 16}}, // a low row keeps the box where it was
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.rowHeight);
        // The height is set on the tree and also passed in the cell's rectangle, so the two agree.
        tree(widget).SetRowHeight(c.rowHeight);
        // A new recording for each pass, so the operations counted below are those of this one
        // cell. It is declared before the context that draws into it and therefore outlives it.
        inkrig::DrawingInterface drawing;
        inkrig::Inkrig context(nullptr, &drawing);
        widget.drawCell(context, row.getHostTreeRow(), 0, {0, 0, 100, c.rowHeight});
        EXPECT_EQ(row.getItemCheckbox()->UI_GetLocalRectF(), c.box);
        IFrameWidget::StaticImageP node;
        int width = 0, height = 0;
        row.getCellImage(0, node, width, height);
        ASSERT_TRUE(node);
        EXPECT_EQ(node->UI_GetLocalRectF(), c.picture);
        moxui::ui::UI_Container* cell = row.getHostTreeRow()->GetCellView(0);
        EXPECT_EQ(cell->ChildCount(), 2) << "the box and the image, each once";
        ASSERT_EQ(drawing.GetOps().size(), 1u);
        // The text begins where the picture ends, at 17 + 16 = 33.
        EXPECT_EQ(drawing.GetOps()[0].rect.x, 33) << "the text after box and image";
        EXPECT_EQ(drawing.GetOps()[0].text, u"abc");
    }

    // Texts take the text colour; a disabled item's, or all of a disabled list's, the disabled.
    const moxui::ui::Theme& theme = *moxui::ui::Theme::Get();
    // Draws the item's first cell into a recording of its own and gives the colour of the first
    // operation. If nothing was drawn it gives a default colour instead of reading past the end of
    // the list.
    const auto colourOf = [&](const char* name) {
        inkrig::DrawingInterface drawing;
        inkrig::Inkrig context(nullptr, &drawing);
        widget.drawCell(context, item(name).getHostTreeRow(), 0, {0, 0, 100, 30});
        return drawing.GetOps().empty() ? moxui::ui::ColorRGBA{} : drawing.GetOps()[0].color;
    };
    EXPECT_EQ(colourOf("a"), theme.GetColor(2));
    EXPECT_EQ(colourOf("d"), theme.GetColor(3));
    // The first item itself stays enabled, so its change of colour below comes from the list's
    // state alone.
    run("lb.enabled = false;");
    EXPECT_EQ(colourOf("a"), theme.GetColor(3));
}

TEST_F(ListBoxTest, WritesForRowsItDoesNotHoldAndColumnsPastTheLastAreIgnored) {
    // Large enough to show if a write got through: a picture 40 high would raise the row height
    // well above that of a line of text.
    UIImage* picture = image({{40, 40}});
    run("var lb = p.add('listbox', undefined, undefined, {numberOfColumns: 2});"
        "var kept = lb.add('item', 'kept'); var gone = lb.add('item', 'gone'); p.show();");
    OstrelListBox& widget = list("lb");
    // Both rows are fetched while their items are still in the list, so that the removed one can
    // be handed in afterwards.
    const IFrameWidget::TreeRowP keptRow = item("kept").getHostTreeRow();
    const IFrameWidget::TreeRowP goneRow = item("gone").getHostTreeRow();
    const IFrameWidget::TreeRowP strangerRow(new UI_MultiColumnTreeRow(false));
    run("lb.remove(gone);");
    // Taken after the removal, so a difference later can only come from the writes.
    const std::vector<float> before = widths(widget);
    const float rowHeight = tree(widget).GetRowHeight();
    struct Case {
        const char* name;
        IFrameWidget::TreeRowP row;
        int column;
    };
    // Each case is wrong in one respect only: the foreign rows come with a valid column, and the
    // bad columns with a row the list does hold. With two columns, 2 is the first index past the
    // end.
    const Case kCases[] = {
        {"removed row", goneRow, 1},          {"row never added", strangerRow, 0},
        {"column past the last", keptRow, 2}, {"far column", keptRow, 100000},
        {"negative column", keptRow, -1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        widget.setRowCellText(c.row, "a text wide enough to widen any column", c.column);
        widget.setRowCellImage(c.row, picture, c.column);
        EXPECT_EQ(widths(widget), before);
        EXPECT_EQ(tree(widget).GetRowHeight(), rowHeight);
        inkrig::DrawingInterface drawing;
        inkrig::Inkrig context(nullptr, &drawing);
        // The cast turns -1 into the largest unsigned value, so for drawing the negative column is
        // one far past the last.
        widget.drawCell(context, c.row, static_cast<unsigned>(c.column), {0, 0, 50, 16});
        EXPECT_TRUE(drawing.GetOps().empty());
    }
    // The row the list holds takes the same write.
    widget.setRowCellText(keptRow, "wide", 1);
    // 'wide' measures 22 + 8 = 30. This shows that the writes above had no effect because of their
    // row or column, and not because such writes never work.
    EXPECT_EQ(widths(widget)[1], 30);
    // Only the kept row is counted, so no write has brought the removed or the foreign row into
    // the list.
    EXPECT_EQ(tree(widget).CountRows(false), 1);
}

TEST_F(ListBoxTest, DoubleClicksAndWheelTurnsOnRows) {
    // Builds the entries of a script array, 'row 0' to 'row 9', with a comma before each but the
    // first.
    std::string rows;
    for (int i = 0; i < 10; ++i)
        rows += (i ? ", 'row " : "'row ") + std::to_string(i) + "'";
    // A height of 50 leaves room for three whole rows, on which the scroll positions expected
    // below depend.
    run("var lb = p.add('listbox', undefined, [" + rows +
        "]); lb.preferredSize = [80, 50];"
        "lb.onChange = function () { log.push('change ' + lb.selection.text); };"
        "lb.onDoubleClick = function () { log.push('double ' + arguments.length); };"
        "p.show();");
    UI_MultiColumnTree& host = tree(list("lb"));
    const float rowHeight = host.GetRowHeight();
    // One and a half row heights down is the middle of the second row, 'row 1'. The selection
    // changes once, before the double click is reported, and the handler gets no arguments.
    driver::DoubleClick(host, 5, rowHeight * 1.5f);
    EXPECT_EQ(run("log.join(', ')").toString().toUTF8(), "change row 1, double 0");
    // A wheel step of 1 moves three rows, and the position carries over from case to case: 0, 3,
    // 6, then 7 instead of 9, as ten rows with three shown end at 7. Going back, 7 - 3 = 4, and
    // two steps from 4 stop at 0.
    struct Case {
        float delta;
        const char* chosen; // by a click on the first row shown
    };
    // clang-format off
    const Case kCases[] = {
        {-1, "row 3"}, {-1, "row 6"}, {-1, "row 7"},  // the last page ends the scrolling
        {1,  "row 4"}, {2,  "row 0"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.delta);
        driver::Wheel(host, 5, 5, c.delta);
        // A click just below the top edge selects the first row shown, so the selection tells how
        // far the list has scrolled.
        driver::Click(host, 5, 1);
        EXPECT_EQ(run("lb.selection.text").toString().toUTF8(), c.chosen);
    }
    // A paint pass draws the cells of the rows shown, top down.
    driver::Wheel(host, 5, 5, -1);
    // The whole window is painted from its root, so the loop below keeps the operations of this
    // list and, of those, the drawn strings.
    const inkrig::DrawingInterface& painted = driver::Paint(*host.UI_GetRootNode());
    std::vector<std::pair<std::u16string, float>> texts;
    for (const inkrig::DrawOp& op : painted.GetOpsOf(&host))
        if (op.kind == inkrig::DrawOp::kDrawString) texts.emplace_back(op.text, op.rect.y);
    // The list was at row 0 and one step took it to row 3. The vectors are compared in order,
    // which checks that the rows are painted top down as well as their positions.
    const std::vector<std::pair<std::u16string, float>> shown = {
        {u"row 3", 0}, {u"row 4", rowHeight}, {u"row 5", 2 * rowHeight}};
    EXPECT_EQ(texts, shown);
}

TEST_F(ListBoxTest, AClickOnTheTriangleOfANodeOpensOrClosesItAndElsewhereSelects) {
    // The handlers log the item's `expanded` as it is when they are called, and the expected log
    // shows that it already has its new value by then.
    run("var tv = p.add('treeview'); var n = tv.add('node', 'n'); n.add('item', 'c');"
        "tv.onExpand = function (i) { log.push('expand ' + i.text + ' ' + i.expanded); };"
        "tv.onCollapse = function (i) { log.push('collapse ' + i.text + ' ' + i.expanded); };"
        "tv.onChange = function () { log.push('change ' + tv.selection.text); };"
        "p.show();");
    UI_MultiColumnTree& host = tree(list("tv"));
    const float middle = host.GetRowHeight() / 2;
    // The top-level triangle takes the first indent (10); the text starts after it.
    driver::Click(host, 5, middle);
    // The second click at the same place closes the node again. Neither click on the triangle
    // selects the node, as the log has a single change, from the click at 15.
    driver::Click(host, 5, middle);
    driver::Click(host, 15, middle);
    EXPECT_EQ(run("log.join(', ')").toString().toUTF8(),
              "expand n true, collapse n false, change n");
}

TEST_F(ListBoxTest, RowPicturesByHostStateAndNoneForOtherNodes) {
    // The four states have widths of their own, 10 to 13, so the width of a supplied picture tells
    // which state was chosen.
    UIImage* states = image({{10, 10}, {11, 11}, {12, 12}, {13, 13}});
    UIImage* sub = image({{20, 20}});
    UIImage* second = image({{21, 21}});
    run("var lb = p.add('listbox', undefined, undefined, {numberOfColumns: 2});"
        "var a = lb.add('item', 'a'); p.show();");
    setImage("a", states);
    OstrelTreeItem& row = item("a");
    // The node the row made for its first cell. It is asked for pictures directly below, without a
    // paint pass.
    IFrameWidget::StaticImageP own;
    int width = 0, height = 0;
    row.getCellImage(0, own, width, height);
    ASSERT_TRUE(own);
    // Where flags are combined, 0x4 goes before 0x1 and 0x1 before 0x2: 0x4 | 0x1 still gives the
    // picture 11 wide.
    struct Case {
        unsigned flags;
        int width; // of the state supplied
    };
    // clang-format off
    const Case kCases[] = {
        {0, 10}, {0x4, 11}, {0x4 | 0x1, 11}, {0x1, 12}, {0x1 | 0x2, 12}, {0x2, 13},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.flags);
        const inkrig::ImageP picture = own->SupplyPicture(*own, c.flags);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->GetWidth(), c.width);
    }
    // A request from a node that is no image node supplies nothing and throws nothing.
    moxui::ui::UI_NodeP stranger(new moxui::controls::UI_StaticText);
    moxui::controls::UI_PictureSupplyMessage message(stranger.get(), 0);
    row.imageSupplyCallback(message);
    EXPECT_FALSE(message.GetImage());

    // A sub-item's image replaces the one before it and holds one reference.
    ElementBase& subItem = *dynamic_cast<ElementBase*>(run("a.subItems[0]").getLiveObject());
    // The count already includes the fixture's own reference, so the test looks for exactly one
    // more after the row has taken the image.
    const int references = second->getRefCount();
    row.subItemSetImage(subItem, *sub);
    row.subItemSetImage(subItem, *second);
    EXPECT_EQ(second->getRefCount(), references + 1);
    IFrameWidget::StaticImageP node;
    // The first sub-item is column 1. A width of 21 means that the second image is in place; the
    // one it replaced is 20 wide.
    row.getCellImage(1, node, width, height);
    ASSERT_TRUE(node);
    EXPECT_EQ(width, 21);
    EXPECT_EQ(node->SupplyPicture(*node, 0)->GetWidth(), 21);
    // Cleared first, since the node of column 1 would otherwise still be in it if the call leaves
    // its argument untouched. With two columns, 2 is the first index without a cell.
    node = nullptr;
    row.getCellImage(2, node, width, height);
    EXPECT_FALSE(node) << "no column past the sub-items";
}

} // namespace
} // namespace Trelis
