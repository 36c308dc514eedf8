/*
 * Exercises dragging, dropping, pinching, overlap and line drawing on one token node. Some tests
 * call the handlers directly with made-up pointer events, while others send presses and drags
 * through the harness. The fixture puts the token at (200, 200) beside a second node, and the
 * expected places are worked out from there.
 */
#include <gmock/gmock.h>

#include "framework/core/view/canvas_view.h"
#include "framework/widgets/touch/line_utils.h"
#include "framework/widgets/touch/rect_transform_extensions.h"
#include "framework/widgets/touch/touch_zoom_drag.h"
#include "framework/widgets/touch/ui_touch_utils.h"
#include "platform/input/event_system.h"
#include "platform/ui/graphics/hit_area.h"
#include "tests/support/harness.h"

namespace KDX {
namespace {

struct Token : CanvasView {
    static void Describe(TypeBuilder<Token>& type) {
        type.Base<CanvasView>();
        // Both names lead to the same list, so a drop and a cancelled drag run the same handlers.
        type.Field("OnEndDragEvent", &Token::dropped).Mark<Transient>();
        type.Field("OnCancelDragEvent", &Token::dropped).Mark<Transient>();
    }
    TouchDelegates dropped;
};

class Touching : public testing::Test {
protected:
    // The member initialisers have already created the token when this body runs, so the token is
    // sibling 0 and Other is sibling 1.
    Touching() {
        Node::Create("Other", &parent);
        node.SetLocalPosition({200, 200, 0});
    }

    static PointerEvent At(Vec2 position, Vec2 delta = {}) { return {.position = position, .delta = delta}; }
    Vec2 Place() const { return node.LocalPosition(); }

    // Members are initialised in order of declaration, so the harness has to stay ahead of the
    // nodes.
    test::Harness app;
    Node& parent = Node::Create("Parent");
    Node& node = Node::Create("Token", &parent);
    Token& token = node.AddComponent<Token>();
};

TEST_F(Touching, ADragAlongOneAxisNeedsAFirstMovementAlongIt) {
    // Without a begin there is no drag to continue.
    EXPECT_FALSE(UITouchUtils::DragHandler(token, At({0, 0})));
    // The first movement is horizontal, so the vertical drag does nothing. The horizontal one
    // moves x by 260 - 210 = 50, and the free one also moves y by 280 - 210 = 70.
    UITouchUtils::BeginDragHandler(token, At({210, 210}, {3, 0}));
    UITouchUtils::DragHandler(token, At({260, 280}), TouchHandleType::V);
    EXPECT_EQ(Place(), Vec2(200, 200));
    UITouchUtils::DragHandler(token, At({260, 280}), TouchHandleType::H);
    EXPECT_EQ(Place(), Vec2(250, 200));
    UITouchUtils::DragHandler(token, At({260, 280}));
    EXPECT_EQ(Place(), Vec2(250, 270));
}

TEST_F(Touching, ARefusedDropFliesBackUnlessItHasAnotherParent) {
    int reports = 0;
    // The second handler counts its calls and returns false, since the count is above zero. The
    // token still flies back, so one handler returning true does not settle the drop.
    token.dropped.list = {[](IView&, const PointerEvent&) { return true; },
                          [&](IView&, const PointerEvent&) { return ++reports < 0; }};
    const auto lift = [&] {
        UITouchUtils::BeginDragHandler(token, At({200, 200}));
        UITouchUtils::DragHandler(token, At({400, 200}));
        // Moves the token behind its sibling in the order, so the later check for index 0 proves
        // that the old place was restored.
        node.SetAsLastSibling();
    };
    std::vector<float> progress;
    lift();
    EXPECT_TRUE(UITouchUtils::EndDragHandler(token, At({400, 200}), false,
                                             {.duration = 0.3F, .onMove = [&](float p) { progress.push_back(p); }}));
    // Half of the 0.3 seconds brings the token halfway from 400 to 200, at 300. The next wait
    // takes it past the end.
    app.Wait(0.15);
    EXPECT_NEAR(Place().x, 300, 1);
    app.Wait(0.2);
    EXPECT_EQ(Place(), Vec2(200, 200));
    EXPECT_EQ(node.SiblingIndex(), 0);
    EXPECT_TRUE(progress.size() > 10 && std::ranges::is_sorted(progress) && progress.back() == 1);
    // The drag has already ended, so this call returns false and is not counted among the two
    // reports.
    EXPECT_FALSE(UITouchUtils::EndDragHandler(token, At({400, 200})));

    lift();
    // A token that has changed parents stays where it was dropped, though the handlers still run.
    node.SetParent(&app.Find("Other"));
    UITouchUtils::CancelDragHandler(token, At({400, 200}));
    EXPECT_EQ(Place(), Vec2(400, 200));
    EXPECT_EQ(reports, 2);
}

TEST_F(Touching, APinchZoomsWithinItsLimitsAndLeavesTheButtonWorking) {
    node.SetSize({300, 300});
    node.AddComponent<HitArea>();
    node.AddComponent<TouchZoomDrag>();
    int clicks = 0;
    node.AddComponent<Button>().onClick.Add(node, [&] { ++clicks; });
    app.Step();

    const auto pinch = [&](float from, float to) {
        // Each pinch starts from scale 1, so the results do not build on each other.
        node.SetLocalScale(Vec3(1));
        app.Press({150, 200}, 0);
        app.Press({150 + from, 200}, 1);
        app.Move({150 + to, 200}, 1);
        app.Release(0);
        app.Release(1);
        return node.LocalScale().x;
    };
    // Fingers spreading from 100 to 150 would give 1.5, but the zoom is held at 1.1. Closing to 85
    // gives 0.85. Fingers starting at the same point give no ratio, and the scale stays at 1.
    EXPECT_FLOAT_EQ(pinch(100, 150), 1.1F);
    EXPECT_FLOAT_EQ(pinch(100, 85), 0.85F);
    EXPECT_FLOAT_EQ(pinch(0, 50), 1);

    app.Drag({200, 200}, {300, 200}, 0.1);
    EXPECT_GT(Place().x, 280);
    // Neither the pinches nor the drag may count as clicks, while the plain tap after them must.
    EXPECT_EQ(clicks, 0);
    app.Tap(node);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Touching, AltAndTheMousePinchInTheEditor) {
    Device().system = OperatingSystem::Editor;
    node.AddComponent<HitArea>();
    node.AddComponent<TouchZoomDrag>();
    app.Step();

    // With Alt down, a drag that would otherwise move the node scales it instead, and its position
    // stays put.
    Input().Deliver(input::Key{input::KeyCode::LeftAlt});
    app.Drag({200, 200}, {180, 180}, 0.1);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 0.9F);
    EXPECT_EQ(Place().x, 200);
}

TEST_F(Touching, AMirroredNodeOverlapsOnlyWhenThatIsAllowed) {
    Node& other = app.Find("Other");
    other.SetLocalPosition({300, 200, 0});
    // With centres 100 apart the edges merely touch, which is no overlap; at 99 they do overlap.
    EXPECT_FALSE(RectTransformExtensions::Overlaps(node, other));
    other.SetLocalPosition({299, 200, 0});
    EXPECT_TRUE(RectTransformExtensions::Overlaps(node, other));
    other.SetLocalScale({-1, 1, 1});
    EXPECT_FALSE(RectTransformExtensions::Overlaps(node, other));
    // The same mirrored pair overlaps here, because the overload for views accepts mirrored nodes.
    EXPECT_TRUE(RectTransformExtensions::Overlaps(&token, &other.AddComponent<CanvasView>()));
}

TEST_F(Touching, ALineEndsOnItsTarget) {
    auto& target = app.Find("Other").AddComponent<CanvasView>();
    for (const Vec3 place : {Vec3(200, 500, 0), Vec3(50, 100, 0)}) {
        target.GetNode().SetLocalPosition(place);
        LineUtils::LineTo(token, 100, target);
        // The point 100 along the token's own x axis must land on the target. The targets lie 300
        // and about 180 away, so turning the token is not enough and it has to be stretched too.
        EXPECT_LT(glm::distance(node.LocalToWorld({100, 0, 0}), place), 0.01F);
    }
}

}  // namespace
}  // namespace KDX
