/*
 * Checks where rows, columns and grids put their children and how they share out room. Show runs
 * one frame, in which the layout must settle completely. Later changes are followed either by
 * RebuildLayout, which arranges a node at once, or by Step, which leaves the work to the next
 * frame. Boxes anchored at the bottom left start at (0, 0), so expected positions are plain sums
 * of padding, sizes and spacing.
 */
#include "platform/ui/layout/layout.h"

#include "platform/ui/graphics/text.h"
#include "platform/ui/layout/grid_layout.h"
#include "platform/ui/layout/linear_layout.h"
#include "tests/platform/ui/ui_fixture.h"

namespace test {
namespace {

using namespace platform;
using Layout = UiTest;

TEST_F(Layout, ARowAlignsReversesAndSkips) {
    Show(R"({"name": "Row", "anchor": "bottom-left", "size": [500, 200], "components": {
             "HorizontalLayout": {"padding": [10, 20, 30, 0], "spacing": 10, "alignment": "bottom-right"}},
             "children": [{"name": "A"}, {"name": "Hidden", "active": false}, {"name": "B", "size": 50, "pivot": 0},
                          {"name": "Free", "components": {"LayoutElement": {"ignoreLayout": true}}}]})");
    // The padding runs left, bottom, right, top. B ends at 500 - 30 = 470 and so starts at 420,
    // and A ends one spacing before it, at 410. Hidden takes neither room nor spacing, and B's
    // pivot doesn't shift it. Free ignores the row and stays in its middle.
    EXPECT_THAT(BoundsOf("A"), IsRect(310, 20, 100, 100));
    EXPECT_THAT(BoundsOf("B"), IsRect(420, 20, 50, 50));
    EXPECT_THAT(BoundsOf("Free"), IsRect(200, 50, 100, 100));

    Get<LinearLayout>("Row").SetReversed(true);
    RebuildLayout(Find("Row"));
    // A is now the last in the row and ends at 470.
    EXPECT_THAT(BoundsOf("A"), IsRect(370, 20, 100, 100));
}

TEST_F(Layout, AGridFillsItsRowsFromEitherSideAndKeepsTheirOrderDownwards) {
    Show(R"({"name": "Grid", "anchor": "bottom-left", "size": [200, 130], "components": {
             "GridLayout": {"cellSize": 60, "spacing": 10, "columns": 3}},
             "children": [{"name": "Cell{i}", "repeat": 5}]})");
    const auto columnsOf = [this] {
        std::vector<float> x(5);
        for (int i = 0; i < 5; ++i) x[i] = BoundsOf("Cell" + std::to_string(i)).x;
        return x;
    };
    // Three cells of 60 and two gaps of 10 fill the 200 exactly, so columns start at 0, 70 and
    // 140.
    EXPECT_THAT(columnsOf(), testing::ElementsAre(0, 70, 140, 0, 70));
    EXPECT_GT(BoundsOf("Cell0").y, BoundsOf("Cell3").y);

    Get<GridLayout>("Grid").SetRightToLeft(true);
    RebuildLayout(Find("Grid"));
    // Only the columns are mirrored: the short second row starts at the right too, and rows still
    // run downwards.
    EXPECT_THAT(columnsOf(), testing::ElementsAre(140, 70, 0, 140, 70));
    EXPECT_GT(BoundsOf("Cell0").y, BoundsOf("Cell3").y);
}

TEST_F(Layout, RoomGoesToMinimumsThenPreferencesThenWeights) {
    Show(R"({"name": "Row", "components": {"HorizontalLayout": {"controlWidth": true}}, "children": [
        {"name": "A", "components": {"LayoutElement": {"minWidth": 50, "preferredWidth": 150, "flexibleWidth": 1}}},
        {"name": "B", "components": {"LayoutElement": {"preferredWidth": 100, "flexibleWidth": 3}}}]})");
    // Each case is the room, then the widths of A and B. At 20, A keeps its minimum of 50 and the
    // row overflows. At 150, the 100 above the minimum meets a shortfall of 200, so each gets half
    // of what it lacks. At 450, the 200 beyond the preferences is split 1 to 3.
    const std::array<float, 3> cases[] = {{20, 50, 0}, {150, 100, 50}, {450, 200, 250}};
    for (const auto& [room, a, b] : cases) {
        Find("Row").SetSizeDelta({room, 100});
        Step();
        EXPECT_FLOAT_EQ(Find("A").Size().x, a);
        EXPECT_FLOAT_EQ(Find("B").Size().x, b);
    }
}

TEST_F(Layout, NestedFittersAndWrappedTextSettleInOneFrame) {
    Show(R"({"name": "Column", "size": 220, "components": {
             "VerticalLayout": {"controlWidth": true, "expandWidth": true, "padding": 10},
             "ContentSizeFitter": {"vertical": true}}, "children": [
        {"name": "Words", "components": {"Text": {"text": "Several words that must wrap"},
                                         "ContentSizeFitter": {"vertical": true}}},
        {"name": "Grid", "components": {"GridLayout": {"cellSize": 60, "spacing": 10},
                                        "ContentSizeFitter": {"vertical": true}},
         "children": [{"name": "Cell{i}", "repeat": 5}]},
        {"name": "Picture", "components": {"AspectRatioFitter": {"ratio": 4}}}]})");

    EXPECT_GT(Get<Text>("Words").GetLayout().lineCount, 1);
    // The padding leaves a width of 200. That sets how the words wrap, gives the grid three
    // columns and so two rows (130), and makes the picture 200 / 4 = 50 high. Widths must be
    // settled before heights, or the sum would be wrong in this first frame.
    EXPECT_EQ(Find("Column").Size().y, 20 + Get<Text>("Words").PreferredHeight() + 130 + 50);
    // Cell4 is second in the second row: 160 for the column's left edge, 10 of padding and 70 for
    // one cell and gap.
    EXPECT_THAT(BoundsOf("Cell4"), IsRect(240, BoundsOf("Grid").y, 60, 60));
}

}  // namespace
}  // namespace test
