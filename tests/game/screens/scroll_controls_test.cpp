/*
 * Tests the scrolling controls on small scenes built from JSON, without the game's own screens.
 * One scene nests sideways strips in an upright list, the other has pages that turn sideways and
 * scroll upright. Tests drag across the viewport, let the movement end, and read the result from
 * positions and from Contents, which turns a list into a string of marks.
 */
#include <gmock/gmock.h>

#include "game/screens/kit/scrolling/horizontal_scroll_control.h"
#include "game/screens/kit/scrolling/ui_scroll_rect_controller.h"
#include "platform/host/services.h"
#include "platform/templates/template.h"
#include "tests/support/harness.h"

namespace game {
namespace {

using testing::ElementsAre;

// Both viewports are 400 square, in the middle of a screen of 540 by 960.
constexpr Vec2 kMiddle{270, 480};

// Ten rows of 100 stand in a viewport of 400, and each holds a strip 2000 wide that passes upright
// drags to Outer. A deceleration rate of 0 stops the lists on release, so that offsets come from
// the drag alone.
constexpr std::string_view kNestedLists = R"({
  "components": { "Canvas": {} },
  "children": [{
    "name": "Outer", "size": 400,
    "components": { "HitArea": {}, "ScrollView": { "content": "Rows", "decelerationRate": 0 },
      "VerticalScrollControl": { "addVisibleListener": true, "mScrollRect": ".", "viewPort": ".",
                                 "itemsParent": "Rows", "verticalItemHeight": 100 } },
    "children": [{
      "name": "Rows", "anchor": "top", "size": [400, 1000], "components": { "VerticalLayout": {} },
      "children": [{
        "name": "Row{i}", "repeat": 10, "size": [400, 100],
        "children": [{
          "name": "Inner", "anchor": "stretch",
          "components": { "HitArea": {}, "ScrollView": { "content": "Strip", "decelerationRate": 0 },
            "HorizontalScrollControl": { "mScrollRect": ".", "viewPort": ".", "verticalScroll": "Outer" } },
          "children": [{ "name": "Strip", "anchor": "left", "size": [2000, 100] }]
        }]
      }]
    }]
  }]
})";

// Holds a single page and a single marker as samples, from which the control makes the others.
// Twelve items of 100 give a page its height of 1200.
constexpr std::string_view kPages = R"({
  "components": { "Canvas": {} },
  "children": [
    { "name": "View", "size": 400, "components": { "ScrollView": { "content": "Strip" } },
      "children": [{
        "name": "Viewport", "anchor": "stretch",
        "components": { "HitArea": {}, "UIScrollRectController": {
          "containVerticalMove": true, "pageSpace": 20, "mScrollRect": "View", "viewPort": ".",
          "horizontalScrollArea": "Strip", "pageSample": "Page", "verticalItemHeight": 100,
          "togglesLayout": "Markers", "toggleSample": "Marker" } },
        "children": [{
          "name": "Strip", "anchor": "top-left", "size": 400,
          "children": [{
            "name": "Page", "anchor": "top-left", "size": [300, 1200], "components": { "VerticalLayout": {} },
            "children": [{ "name": "Item{i}", "repeat": 12, "children": [{ "name": "Content" }] }]
          }]
        }]
      }] },
    { "name": "Markers", "size": [400, 40], "components": { "HorizontalLayout": {} },
      "children": [{ "name": "Marker", "size": 40, "children": [{ "name": "Mark" }] }] }
  ]
})";

/// A "#" for each active child whose content is shown, a "." for each other active one.
std::string Contents(const Node& list) {
    // Inactive children leave no mark, so the length of the string tells how many are active. An
    // active child must have a child of its own.
    std::string marks;
    for (const Node* item : list.Children()) {
        if (item->IsActive()) marks += item->Child(0).IsActive() ? '#' : '.';
    }
    return marks;
}

class ScrollControls : public testing::Test, public test::Harness {
protected:
    void Build(std::string_view scene) {
        Template(Assets(), "Scrolling", Json::parse(scene)).Instantiate();
        Wait(0.2);
    }

    UIScrollRectController& BuildPages() {
        Build(kPages);
        auto& pager = Get<UIScrollRectController>("Viewport");
        pager.SetMaxPageNum(3);
        return pager;
    }

    // Starts 50 above the middle, which itself lies on the border between the second and the third
    // row. The start is thus 150 below the viewport's top, well inside Row1.
    void Swipe(Vec2 way) {
        Drag(kMiddle + Vec2(0, 50), kMiddle + Vec2(0, 50) + way);
        Wait(1);
    }
};

TEST_F(ScrollControls, ADragStaysWithTheListOfItsFirstDirection) {
    Build(kNestedLists);
    // Four rows fill the viewport, and the fifth counts as shown because it touches the lower
    // edge.
    EXPECT_EQ(Contents(Find("Rows")), "#####.....");

    Swipe({-200, 60});
    const float slid = Find("Row1/Strip").AnchoredPosition().x;
    EXPECT_LT(slid, -150);
    // Although the drag also went up by 60, the outer list must not have moved at all.
    EXPECT_EQ(Find("Rows").AnchoredPosition().y, 0);

    Swipe({-60, 280});
    EXPECT_EQ(Contents(Find("Rows")), "..######..");
    EXPECT_EQ(Find("Row1").FindDescendant("Strip")->AnchoredPosition().x, slid);
}

TEST_F(ScrollControls, ASwipeTurnsOnePageAndAnUprightOneScrollsIt) {
    UIScrollRectController& pager = BuildPages();
    // There is no page before the first, so a swipe back leaves it in place.
    Swipe({80, 0});
    EXPECT_EQ(Contents(Find("Markers")), "#..");

    Swipe({-50, 0});
    EXPECT_EQ(Contents(Find("Markers")), ".#.");
    const Node& page = *pager.GetPages()[1];
    EXPECT_NEAR(page.WorldBounds().Center().x, kMiddle.x, 0.01);

    Swipe({0, 100});
    EXPECT_GT(page.AnchoredPosition().y, 50);
    EXPECT_EQ(pager.CurrentPageIndex(), 1);

    pager.LocateTargetVerticalItem(4, 1, true, false);
    Step(6);
    // With item 4 at the top, items 4 to 7 fill the view, and 3 and 8 touch its edges.
    EXPECT_EQ(Contents(page), "...######...");
}

TEST_F(ScrollControls, AutomaticPagingGoesToAndFro) {
    UIScrollRectController& pager = BuildPages();
    pager.StartAutoScroll(1);
    // Shifts the readings by half an interval, so that each falls between two turns and not on
    // one.
    Wait(0.5);

    std::vector<int> visited;
    while (visited.size() < 5) {
        Wait(1);
        visited.push_back(pager.CurrentPageIndex());
    }
    EXPECT_THAT(visited, ElementsAre(1, 2, 1, 0, 1));
}

TEST_F(ScrollControls, PagesComeAndGoWithTheirMarkers) {
    UIScrollRectController& pager = BuildPages();
    Node& second = *pager.GetPages()[1];
    pager.RemovePage(second);
    const Node& added = pager.AddPage();

    EXPECT_FALSE(second.IsActive());
    // The two remaining pages stand at 0 and 320, as a page takes 300 and a space of 20. The new
    // one follows at 640, and the strip ends at 640 + 300 = 940.
    EXPECT_EQ(added.AnchoredPosition().x, 640);
    EXPECT_EQ(Find("Strip").Size().x, 940);
    EXPECT_EQ(Contents(Find("Markers")), "#..");

    pager.SetPageNum(1);
    EXPECT_EQ(Get<LayoutGroup>("Markers").Padding().x, 170);
}

}  // namespace
}  // namespace game
