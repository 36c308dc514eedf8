/*
 * Checks tweens, tween components and animator clips on a small stage where the node "Mover"
 * travels to "Goal", 200 units away. Build writes the stage and a clip as assets, instantiates
 * them and returns the mover's view; the tests then advance the clock and read position, scale or
 * color. Most expected values are halfway points, such as 100 after half of a move. Waits are
 * tasks that must end when a play finishes, is killed or destroys its own node.
 */
#include <gmock/gmock.h>

#include "framework/core/view/canvas_view.h"
#include "framework/views/windows/window.h"
#include "framework/widgets/animation/animation_utils.h"
#include "framework/widgets/animation/tween_animation_to_target.h"
#include "framework/widgets/animation/ui_move_to.h"
#include "platform/templates/template.h"
#include "platform/ui/graphics/image.h"
#include "tests/framework/bundled_app.h"

namespace KDX {
namespace {

// Adds nothing to Window; it turns the stage into a window in which a target can be found by name.
struct BareWindow : Window {};

class Animating : public testing::Test {
protected:
    /// A stage with the node "Mover", which has these components, and the node "Goal" 200 to its right.
    CanvasView& Build(const std::string& components) {
        // The event sits at the very end of the clip, so a listener hears "done" after 1.2345 s at
        // normal speed.
        app.WriteAsset("Hop.json", R"({"length": 1.2345,
            "events": [{"time": 1.2345, "method": "AnimatorStateClipEndFrame", "args": ["done"]}]})");
        // The components are pasted in after a comma, so the string must hold at least one member
        // and no trailing comma.
        app.WriteAsset("Stage.json", R"({"components": {"CanvasView": {}}, "children": [
            {"name": "Goal", "position": [200, 0], "components": {"CanvasView": {}}},
            {"name": "Mover", "components": {"CanvasView": {}, )" +
                                         components + "}}]}");
        Instantiate("Stage", &app.Find("Root"));
        app.Step();
        return app.Get<CanvasView>("Mover");
    }

    float X() const { return app.Find("Mover").LocalPosition().x; }

    test::BundledApp app;
};

TEST_F(Animating, ATokenCompletesAfterItsLoopsOrWhenItIsCancelled) {
    CanvasView& view = Build(R"("Image": {})");
    int calls = 0;
    // Each loop starts over from 0. At 0.3 s the first 0.2 s loop is over and the second is half
    // done, so X is 100; onComplete still comes once, after both.
    const auto move = AnimationUtils::LocalMoveTo(view, app.Get<CanvasView>("Goal"), 0.2F,
                                                  {.onComplete = [&] { ++calls; }, .loop = 2});
    const auto scale = AnimationUtils::ScalTo(view, Vec3(2), 0.6F);
    app.Wait(0.3);
    EXPECT_NEAR(X(), 100, 1);
    EXPECT_FALSE(move->IsComplete() || scale->IsComplete());

    // Cancelling completes the token but leaves the scale where it was: halfway through 0.6 s, so
    // 1.5 on the way from 1 to 2.
    scale->Cancel();
    EXPECT_TRUE(scale->IsComplete());
    app.Await(AnimationExtentions::GetCompleteWaitor(move));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(X(), 200);
    EXPECT_NEAR(view.GetNode().LocalScale().x, 1.5F, 0.01F);
    app.Await(AnimationUtils::WaitComplete(AnimationUtils::RotationToTween(view, {0, 0, 90}, 0.1F)));
    EXPECT_NEAR(view.GetNode().LocalEulerAngles().z, 90, 0.01F);
}

TEST_F(Animating, StepsRunInTurnAndTheWaitEndsHoweverThePlayDoes) {
    // The first step scales and colors without moving; the second has no settings but its time and
    // makes the move. So at 0.1 s the scale is 1.5 while X is still 0.
    CanvasView& view = Build(R"("Image": {}, "TweenAnimationToTarget": {"DSetting": {"Setting": [
        {"TotalTime": 0.2, "Move": {"Enable": false}, "Scale": {"Enable": true, "TargetLocalScale": 2},
         "Color": {"Enable": true, "TargetColor": "#000000"}},
        {"TotalTime": 0.2}]}})");
    auto& animation = app.Get<TweenAnimationToTarget>("Mover");
    const Task<> first = AnimationUtils::PlayTweenAndWaitComplete(&view, &app.Get<CanvasView>("Goal"));
    app.Wait(0.1);
    EXPECT_NEAR(view.GetNode().LocalScale().x, 1.5F, 0.01F);
    EXPECT_EQ(X(), 0);
    // A play that is under way cannot be started again.
    EXPECT_THROW(animation.Play(), KDXEngineException);
    app.Await(first);
    EXPECT_TRUE(animation.IsComplete());
    EXPECT_EQ(X(), 200);
    EXPECT_EQ(app.Get<Image>("Mover").GetColor(), kBlack);

    // Playing anew puts the mover back at 0 at once, though the last play left it at 200. No goal
    // is passed this time.
    const Task<> killed = AnimationUtils::PlayTweenAndWaitComplete(&view);
    EXPECT_FALSE(animation.IsComplete());
    EXPECT_EQ(X(), 0);
    // Killing the tweens must end the wait too; otherwise Await would have nothing to wait for.
    KillTweensOf(animation);
    app.Await(killed);

    animation.DSetting.AutoDestroy = true;
    // The handle goes empty when the node is destroyed. The reference view dangles from then on,
    // so the last check uses "Goal", which has no tween component and therefore throws.
    const Handle mover = &view;
    app.Await(AnimationUtils::PlayTweenAndWaitComplete(&view));
    EXPECT_FALSE(mover);
    EXPECT_THROW(AnimationUtils::PlayTween(&app.Get<CanvasView>("Goal")), KDXEngineException);
}

TEST_F(Animating, AHiddenViewKeepsItsTargetForTheNextPlay) {
    CanvasView& view = Build(R"("TweenAnimationToTarget": {})");
    view.SetVisible(false);
    // The wait must end although the view is hidden. The second play names no goal and still
    // reaches 200, so the goal given here was kept.
    app.Await(AnimationUtils::PlayTweenAndWaitComplete(&view, &app.Get<CanvasView>("Goal")));
    view.SetVisible(true);
    app.Await(AnimationUtils::PlayTweenAndWaitComplete(&view));
    EXPECT_EQ(X(), 200);
}

TEST_F(Animating, ACopyFliesToTheTargetUnderTheRoot) {
    Build(R"("UIMoveTo": {"Target": "Goal", "TotalTime": 0.1})");
    bool arrived = false;
    app.Get<UIMoveTo>("Mover").Play([&] { arrived = true; });
    app.Wait(0.2);

    // The copy is taken to be the last child of "Root", so nothing may be added there after it. It
    // lacks the UIMoveTo component, and the original stays at 0.
    const Node& copy = *app.Find("Root").Children().back();
    EXPECT_TRUE(arrived && !copy.GetComponent<UIMoveTo>());
    EXPECT_EQ(copy.WorldPosition(), app.Find("Goal").WorldPosition());
    EXPECT_EQ(X(), 0);
}

TEST_F(Animating, AClipsEndIsHeardOnceForEachListener) {
    Build(R"("AnimatorStateCompleteHandler": {}, "Animator": {"states": {"Hop": {"clip": "Hop"}}})");
    // The 1.2345 s are reported as 1234 whole milliseconds, and a state that does not exist gives
    // 0.
    EXPECT_EQ(AnimationUtils::GetClipTotalTimeMS(app.Get<Animator>("Mover"), "Hop"), 1234);
    EXPECT_EQ(AnimationUtils::GetClipTotalTimeMS(app.Get<Animator>("Mover"), "Skip"), 0);

    auto& stage = app.Get<CanvasView>("Stage");
    std::string heard;
    const auto hear = [&](IView* view, const std::string& args) { heard += view->UIViewName() + " " + args; };
    // The same listener is handed over twice, yet the text must hold a single "Mover done".
    for (int i = 0; i < 2; ++i) AnimationUtils::PlayAnimator(stage, "Mover", "Hop", {.onClipEnd = {&stage, hear}});
    app.Wait(1.3);
    EXPECT_EQ(heard, "Mover done");
}

TEST_F(Animating, AStateMovesItsNodeToANodeOfTheWindowUntilItIsLeft) {
    // At speed 1.2345 the clip of 1.2345 s lasts 1 s. Leaving the state after 0.5 s therefore
    // stops the move at half of 200, and the second spent in "Rest" adds nothing.
    Build(R"("AnimatorStateCompleteHandler": {}, "MoveToState": {"MoveToTargetName": "Goal"}, "Animator": {"states": {
        "Hop": {"clip": "Hop", "speed": 1.2345, "behaviours": ["."]}, "Rest": {"clip": "Hop"}}})");
    app.Find("Stage").AddComponent<BareWindow>();
    app.Get<Animator>("Mover").Play("Hop");
    app.Wait(0.5);
    app.Get<Animator>("Mover").Play("Rest");
    app.Wait(1);
    EXPECT_NEAR(X(), 100, 1);
}

}  // namespace
}  // namespace KDX
