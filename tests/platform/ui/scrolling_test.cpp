/*
 * Scrolls a plain view and a recycling list by drag, wheel, bar and code, and checks that content,
 * bar and reports agree. The view covers x from 70 to 470 and y from 280 to 680. Its offset is 0
 * at the top and grows downwards through the content, while the normalized position falls to 0 at
 * the bottom. Glides and springs take time, so the tests wait before they read a resting place.
 */
#include "platform/ui/controls/button.h"
#include "platform/ui/scrolling/recycling_list.h"
#include "tests/platform/ui/ui_fixture.h"

namespace test {
namespace {

using namespace platform;

/// Twenty buttons of 100 in a view of 400.
class Scrolling : public UiTest {
protected:
    Scrolling() {
        Show(R"({"name": "List", "size": 400, "components": {
                 "RectMask": {}, "HitArea": {}, "ScrollView": {"content": "Content", "verticalScrollbar": "Bar"}},
                 "children": [
            {"name": "Content", "anchor": "stretch-top", "components": {
             "VerticalLayout": {"alignment": "top"}, "ContentSizeFitter": {"vertical": true}},
             "children": [{"name": "Row{i}", "repeat": 20, "components": {"Image": {}, "Button": {}}}]},
            {"name": "Bar", "anchor": "stretch-right", "size": [20, 0], "components": {
             "HitArea": {}, "Scrollbar": {"handle": "Handle"}}, "children": [{"name": "Handle", "anchor": "stretch"}]}]})");
    }

    ScrollView& View() const { return Get<ScrollView>("List"); }
    float Scrolled() const { return Find("Content").AnchoredPosition().y; }
};

TEST_F(Scrolling, ADragGlidesOnAndIsNoClick) {
    int clicks = 0;
    Get<Button>("Row3").onClick.Add(View(), [&] { ++clicks; });
    // The drag starts on Row3, which covers y from 280 to 380, so a click would be counted if
    // scrolling didn't cancel the press.
    Drag({270, 330}, {270, 450});
    const float released = Scrolled();
    EXPECT_NEAR(released, 120, 20);
    Wait(3);
    EXPECT_GT(Scrolled(), released + 100);
    EXPECT_EQ(View().Velocity(), Vec2(0));
    EXPECT_EQ(clicks, 0);

    View().CenterOn(Find("Row3"));
    // The middle of Row3 is 350 below the top of the content. Less half the view, 200, that leaves
    // 150.
    EXPECT_FLOAT_EQ(Scrolled(), 150);
    Tap("Row3");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, TheEndsGiveAndSpringBackOrHold) {
    Drag({270, 600}, {270, 300});
    // The content is already at its top, so it follows the pull of 300 only in part, then returns
    // to exactly 0.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    Wait(1);
    EXPECT_EQ(Scrolled(), 0);

    View().SetMovement(ScrollMovement::Clamped);
    Drag({270, 600}, {270, 300});
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(Scrolling, WheelSetterAndBarAgree) {
    Scroll(Find("List"), -1);
    Wait(1);
    EXPECT_NEAR(Scrolled(), 240, 0.01);
    Scroll(Find("List"), -50);
    Wait(1);
    EXPECT_NEAR(View().NormalizedPosition().y, 0, 1e-4);

    std::vector<float> reports;
    const Subscription listener = View().onValueChanged.Subscribe([&](Vec2 at) { reports.push_back(at.y); });
    View().SetNormalizedPosition(Axis::Vertical, 0.5F);
    Step(3);
    // One report in three frames: the bar follows the view without setting it again.
    EXPECT_THAT(reports, testing::ElementsAre(0.5F));
    // The view shows 400 of 2000, so the handle is a fifth of the bar, 80 high, and stands in the
    // middle at 280 + 160.
    EXPECT_THAT(BoundsOf("Handle"), IsRect(450, 440, 20, 80));

    // The handle can travel 400 - 80 = 320. Moving it up by 80 is a quarter of that, hence 400 of
    // the 1600 that can be scrolled, from 800 back to 400.
    Drag({460, 480}, {460, 560});
    EXPECT_NEAR(Scrolled(), 400, 0.1);

    // The two rows left are shorter than the view, so the content returns to the top and the bar
    // hides.
    for (int row = 2; row < 20; ++row) Find("Row" + std::to_string(row)).Destroy();
    Wait(1);
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_FALSE(IsShown("Bar"));
}

using Recycling = UiTest;

TEST_F(Recycling, AGridKeepsOnlyWhatIsInView) {
    Show(R"({"name": "Grid", "size": 400, "components": {"HitArea": {}, "RecyclingList": {
             "content": "Content", "itemTemplates": ["Cell"], "lanes": 2, "spacing": 20, "padding": [20, 0, 0, 0]}},
             "children": [{"name": "Content", "children": [{"name": "Cell", "anchor": "stretch-top", "size": [0, 80]}]}]})");
    auto& grid = Get<RecyclingList>("Grid");
    grid.Init(1001, [](RecyclingList& list, int) { return &list.NewItem("Cell"); });
    // Two lanes share 400 - 20 - 20, so cells are 180 wide and rows start 100 apart. Item 3 is
    // second in the second row. Item 8 would begin exactly at the lower edge, at 280, and so isn't
    // made.
    EXPECT_THAT(grid.ShownItem(3)->GetNode().WorldBounds(), IsRect(290, 500, 180, 80));
    EXPECT_EQ(grid.ShownItem(8), nullptr);

    Scroll(Find("Grid"), -20);
    Wait(1);
    // The offset scrolls 10 past the item, whose top edge is then at 690, above the view's 680.
    // The last item can't reach the top and rests on the lower edge instead.
    grid.MoveToItem(500, 10);
    EXPECT_THAT(grid.ShownItem(500)->GetNode().WorldBounds(), IsRect(90, 610, 180, 80));
    grid.MoveToItem(1000);
    EXPECT_THAT(grid.ShownItem(1000)->GetNode().WorldBounds(), IsRect(90, 280, 180, 80));
    // At most five rows of two cells overlap the view, and the template is one more child.
    EXPECT_LE(Find("Content").ChildCount(), 11);

    grid.SetItemCount(3, false);
    EXPECT_THAT(grid.ShownItem(0)->GetNode().WorldBounds(), IsRect(90, 600, 180, 80));
    // Cells left over from the longer list must not stay active.
    EXPECT_EQ(Find("Content").Subtree(Search::ActiveOnly).size(), 4U);
    EXPECT_THROW(grid.NewItem("Nothing"), std::invalid_argument);
}

}  // namespace
}  // namespace test
