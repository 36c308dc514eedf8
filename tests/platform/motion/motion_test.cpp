/*
 * Checks that tweens, sequences, paths, clips and animators reach the right pose and make their
 * calls on the right frame. A test starts some motion, moves time on with Step, Wait or Tick, and
 * then reads the node's state, the counts that its callbacks kept or the journal of Probe. Clips
 * are JSON assets, written before the node that names them is built; the calls they make appear in
 * the journal as the node's name and the argument. Taking the journal empties it, so several tests
 * take it once beforehand to drop what building the nodes has noted.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/motion/animator.h"
#include "platform/motion/clip_player.h"
#include "platform/motion/tween_path.h"
#include "platform/motion/tweens.h"
#include "platform/templates/template.h"
#include "tests/platform/scene/probe.h"
#include "tests/support/test_runtime.h"

namespace platform {
namespace {

using testing::ElementsAre;

class MotionTest : public testing::Test, public test::TestRuntime {
protected:
    // The node is named "n", which is why most journal entries expected below begin with that
    // letter.
    static Node& Build(const char* json) { return Template(Assets(), "n", Json::parse(json)).Instantiate(); }

    // Base classes are constructed before members, so the runtime is there by the time
    // Node::Create runs.
    Node& node_ = Node::Create("node");
};

TEST_F(MotionTest, TheLaterTweenWinsAndAllCompleteInOrderOnAHiddenNode) {
    std::vector<int> completed;
    node_.SetActive(false);
    // The second tween does not cancel the first, which still completes, but the second one's
    // value is the one that stays.
    TweenAnchoredPosition(node_, {100, 0}, 0.3F).OnComplete([&] { completed.push_back(1); });
    TweenAnchoredPosition(node_, {0, 50}, 0.3F).OnComplete([&] { completed.push_back(2); });
    Node& doomed = Node::Create("doomed");
    // Destroying the node ends its tween without a completion, so 3 must not show up in the list.
    TweenScale(doomed, 2, 0.3F).OnComplete([&] { completed.push_back(3); });
    doomed.Destroy();

    // At 60 frames a second, 0.3 s is 18 frames, so a tween that ended a frame late would fail
    // here.
    Step(18);

    EXPECT_EQ(node_.AnchoredPosition(), Vec2(0, 50));
    EXPECT_THAT(completed, ElementsAre(1, 2));
}

TEST_F(MotionTest, AnEndlessTurnCompletesAtOnce) {
    const Tween turn = TweenRotation(node_, {0, 0, -360}, 1, Turn::ByWorldAxes).SetEase(Ease::Linear).SetLoops(-1);
    Wait(1.25);
    // After 1.25 s the turn stands at -360 * 1.25 = -450 degrees, which is -90 within one circle
    // and reads back as 270.
    EXPECT_NEAR(node_.LocalEulerAngles().z, 270, 0.1);
    // An endless tween never comes to an end by itself. Once completed and killed, its handle can
    // still be asked: complete, but no longer active.
    turn.Kill(true);
    EXPECT_TRUE(turn.IsComplete());
    EXPECT_FALSE(turn.IsActive());
}

TEST_F(MotionTest, AKeptSequencePlaysBackToItsStart) {
    int calls = 0;
    // The timeline is a pause up to 0.5 s, the move and the scaling side by side up to 1 s, the
    // callback at 1 s, and the linear move up to 2 s. At 1.5 s that last move is half done, hence
    // (10, 10). SetAutoKill(false) keeps the sequence after its end, which playing it backwards
    // relies on.
    const Tween sequence = Sequence(node_)
                               .AppendInterval(0.5F)
                               .Append(TweenAnchoredPosition(node_, {10, 0}, 0.5F))
                               .Join(TweenScale(node_, 3, 0.5F))
                               .AppendCallback([&] { ++calls; })
                               .Append(TweenAnchoredPosition(node_, {10, 20}, 1).SetEase(Ease::Linear))
                               .SetAutoKill(false);
    Wait(1.5);
    EXPECT_LT(glm::distance(node_.AnchoredPosition(), Vec2(10, 10)), 1e-3);
    Wait(1);
    EXPECT_TRUE(sequence.IsComplete());

    // The way back takes the same 2 s, so 2.1 s reaches the start. It passes the callback's place
    // at 1 s again without calling it, so the count stays at 1.
    sequence.PlayBackwards();
    Wait(2.1);
    EXPECT_EQ(node_.AnchoredPosition(), Vec2(0, 0));
    EXPECT_EQ(node_.LocalScale(), Vec3(1));
    EXPECT_EQ(calls, 1);
}

TEST_F(MotionTest, AStepThatTakesNoTimeIsUndoneToo) {
    // A scaling of no duration has no span in which a backwards run could meet it half done; it
    // must be undone as its place at 0.1 s is passed.
    const Tween sequence = Sequence(node_).AppendInterval(0.1F).Append(TweenScale(node_, 3, 0)).SetAutoKill(false);
    Wait(0.2);
    EXPECT_EQ(node_.LocalScale(), Vec3(3));

    sequence.PlayBackwards();
    Wait(0.2);
    EXPECT_EQ(node_.LocalScale(), Vec3(1));
}

TEST_F(MotionTest, ACallbackMayCompleteItsOwnTween) {
    int completions = 0;
    const Tween tween = TweenScale(node_, 2, 1).OnComplete([&] { ++completions; });
    // Complete is called here from within the tween's own update, and must still report the
    // completion just once: with the sequence below, the count has to be exactly 2.
    tween.OnUpdate([&] { tween.Complete(); });
    const Sequence sequence(node_);
    // The callback stands at time 0, ahead of a tween of 1 s, so completing there has to carry the
    // position to its end although only two frames pass. It holds the sequence by reference, so
    // the sequence must outlive the steps.
    sequence.AppendCallback([&] { sequence.Complete(); }).Append(TweenAnchoredPosition(node_, {10, 0}, 1));
    sequence.SetAutoKill(false).OnComplete([&] { ++completions; });

    Step(2);

    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(tween.IsComplete() && sequence.IsComplete());
    EXPECT_EQ(node_.AnchoredPosition(), Vec2(10, 0));
}

TEST_F(MotionTest, WhatACallbackHoldsMayStartATweenAsItDies) {
    // The subscription runs its function when it is destroyed, and the callback holds the only
    // reference to it. The scaling therefore starts when the finished call lets go of its
    // callback, not when the call is made.
    DelayedCall(node_, 0, [held = std::make_shared<Subscription>([this] { TweenScale(node_, 2, 0.1F); })] {});
    // Still pending when the first call dies, so that happens with another call waiting.
    DelayedCall(node_, 1, [] {});

    Wait(0.2);

    EXPECT_EQ(node_.LocalScale(), Vec3(2));
}

TEST_F(MotionTest, APathIsWalkedAtAnEvenSpeed) {
    Node& runner =
        Build(R"({"components": {"TweenPath": {"points": [[0,0], [10,0], [30,0], [100,0]], "duration": 2}}})");
    auto& path = runner.RequireComponent<TweenPath>();
    // The path is 100 long and takes 2 s. Going to 0.5 s and playing for another 0.5 s makes half
    // the time, hence x = 50. If the three stretches took equal times, x would be near 20, the
    // middle of the second.
    path.GetTween().Goto(0.5F);
    path.Play();
    Wait(0.5);
    EXPECT_NEAR(runner.LocalPosition().x, 50, 0.1);
}

TEST_F(MotionTest, AClipBlendsAndMakesItsCallsOnAHiddenNode) {
    // The scale track runs from a single number to a pair: y goes from 1 to 5 and is 3 halfway,
    // where x would be 2.
    WriteAsset("Grow.json", R"({"tracks": [{"property": "Probe.amount", "keys": [[0, 2], [1, 4]]},
        {"property": "scale", "keys": [[0, 1], [1, [3, 5]]]}], "events": [{"time": 1, "method": "Note", "args": ["end"]}]})");
    Node& node = Build(R"({"active": false, "components": {"Probe": {}, "ClipPlayer": {"clips": ["Grow"]}}})");
    auto& player = node.RequireComponent<ClipPlayer>();

    ASSERT_TRUE(player.Play("Grow"));
    Wait(0.5);
    EXPECT_NEAR(node.RequireComponent<Probe>().amount, 3, 1e-3);
    EXPECT_NEAR(node.LocalScale().y, 3, 1e-3);
    Wait(2);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("n end"));
}

TEST_F(MotionTest, ALongTweenOrClipEndsOnTheFrameThatItsLengthSays) {
    WriteAsset("Long.json", R"({"length": 600, "events": [{"time": 300, "method": "Note", "args": ["half"]}]})");
    // The main loop's frame is a whole number of nanoseconds, and so a little short of a 60th of a second.
    const double mainLoopFrame =
        std::chrono::duration<double>(std::chrono::nanoseconds(std::chrono::seconds(1)) / 60).count();
    // 600 s is 36,000 frames of either length, but that many of the shorter frames fall about 24
    // microseconds short of 600 s. The end must not slip to the next frame for that.
    for (const double frame : {1.0 / 60, mainLoopFrame}) {
        SCOPED_TRACE(fmt::format("{} s a frame", frame));
        struct Case {
            const char* kind;
            double seconds;
            // 0 means not ended yet, which works because frames are counted from 1.
            long ended = 0;
        };
        std::vector<Case> cases{{"tween", 170}, {"tween", 600}, {"delay", 600}, {"clip's call", 300}, {"clip", 600}};
        // The index is a case's place in the list above, so the two must be changed together.
        const auto end = [&cases](std::size_t index, long frames) {
            if (cases[index].ended == 0) cases[index].ended = frames;
        };
        long frames = 0;
        DelayedCall(node_, 170, [&] { end(0, frames); });
        DelayedCall(node_, 600, [&] { end(1, frames); });
        // Here the 600 s come from SetDelay, not from the call's own time.
        DelayedCall(node_, 0, [&] { end(2, frames); }).SetDelay(600);
        Node& clipped = Build(R"({"components": {"Probe": {}, "ClipPlayer": {"clips": ["Long"]}}})");
        auto& player = clipped.RequireComponent<ClipPlayer>();
        ASSERT_TRUE(player.Play());
        Probe::TakeJournal();
        // The bound stops the loop if the clip never ends; it lies well above the 36,000 frames
        // due.
        for (frames = 1; player.IsPlaying() && frames <= 100'000; ++frames) {
            GetRuntime().Tick(frame);
            // Taken after each tick, so that the entry is tied to the frame that made it.
            if (std::ranges::count(Probe::TakeJournal(), "n half") > 0) end(3, frames);
        }
        // The loop adds one more after the tick in which the clip ended.
        end(4, frames - 1);
        for (const Case& each : cases) {
            EXPECT_EQ(each.ended, std::lround(each.seconds / frame))
                << "a " << each.kind << " of " << each.seconds << " s";
        }
        clipped.Destroy();
    }
}

TEST_F(MotionTest, AClipPlayerThatHasFinishedPlaysAgainInItsPlace) {
    WriteAsset("Tick.json", R"({"length": 0.5, "events": [{"time": 0.25, "method": "Note", "args": ["tick"]}]})");
    const auto build = [](const char* name) -> ClipPlayer& {
        const Json json = Json::parse(R"({"components": {"Probe": {}, "ClipPlayer": {"clips": ["Tick"]}}})");
        return Template(Assets(), name, json).Instantiate().RequireComponent<ClipPlayer>();
    };
    ClipPlayer& first = build("first");
    ClipPlayer& second = build("second");
    Step();
    Probe::TakeJournal();
    first.Play();
    Wait(1);
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("first tick"));

    // The first one to play makes its calls first, also when another started in between.
    second.Play();
    first.Play();
    // Exactly the clip's length, so the player must have stopped on the last of these frames.
    Wait(0.5);
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("first tick", "second tick"));
    EXPECT_FALSE(first.IsPlaying());
}

TEST_F(MotionTest, AHiddenLoopStandsStillTillShown) {
    WriteAsset("Spin.json",
               R"({"length": 0.5, "loop": true, "events": [{"time": 0.25, "method": "Note", "args": ["tick"]}]})");
    Node& node = Build(R"({"components": {"Probe": {}, "ClipPlayer": {"clips": ["Spin"]}}})");
    Step();
    Probe::TakeJournal();
    node.RequireComponent<ClipPlayer>().Play();
    // The call at 0.25 s is made, and the loop is then hidden at 0.4 s. Had it run on, the 2 s of
    // hiding would have brought four more ticks.
    Wait(0.4);
    node.SetActive(false);
    Wait(2);
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("n tick", "n disable"));

    // On from where it stood: its call is 0.35 s away.
    node.SetActive(true);
    // What remains is 0.1 s of this round and 0.25 s of the next, so 0.3 s is too short and 0.4 s
    // is enough.
    Wait(0.3);
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("n enable"));
    Wait(0.1);
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("n tick"));
}

TEST_F(MotionTest, AnAnimatorReportsItsStateAtOnceAndFollowsTriggers) {
    WriteAsset("Half.json", R"({"length": 0.5})");
    // Open names no next state and so stays current after its clip's end, while Pop goes on to
    // Idle.
    auto& animator = Build(R"({"components": {"Animator": {"states": {"Idle": {"initial": true},
        "Open": {"clip": "Half"}, "Pop": {"clip": "Half", "trigger": "pop", "next": "Idle"},
        "Glow": {"clip": "Half", "layer": 1}}}}})")
                         .RequireComponent<Animator>();
    EXPECT_EQ(animator.CurrentState().name, "Idle");

    animator.Play("Open");
    Wait(0.5);
    EXPECT_GE(animator.CurrentState().normalizedTime, 1);
    // No step follows, so the restart has to show in the state straight away.
    animator.Play("Open");
    EXPECT_EQ(animator.CurrentState().normalizedTime, 0);

    animator.Play("Glow", 1);
    // The trigger moves layer 0 alone; Glow stays current on layer 1, even past its clip's end.
    animator.SetTrigger("pop");
    EXPECT_EQ(animator.CurrentState().name, "Pop");
    Wait(0.5);
    EXPECT_EQ(animator.CurrentState().name, "Idle");
    EXPECT_EQ(animator.CurrentState(1).name, "Glow");
}

TEST_F(MotionTest, AMirroredAnimatorTakesPlacesAndTurnsTheOtherWayAtOnce) {
    WriteAsset("Swing.json", R"({"tracks": [
        {"node": "Arm", "property": "position", "keys": [[0, [0, 0]], [1, [120, 40]]]},
        {"node": "Arm", "property": "angle", "keys": [[0, 0], [1, 30]]},
        {"node": "Arm", "property": "size", "keys": [[0, [10, 10]], [1, [50, 20]]]}]})");
    Node& root = Build(R"({"components": {"Animator": {"states": {"Swing": {"clip": "Swing"}}}},
        "children": [{"name": "Arm"}]})");
    auto& animator = root.RequireComponent<Animator>();
    const Node& arm = root.Child(0);

    animator.Play("Swing");
    // Longer than the clip's 1 s, so the turn below comes from SetMirrored and not from another
    // frame of the clip.
    Wait(2);
    EXPECT_EQ(arm.AnchoredPosition(), Vec2(120, 40));
    // The pose that the clip has reached turns round as soon as the animator does; sizes do not.
    animator.SetMirrored(true);
    EXPECT_EQ(arm.AnchoredPosition(), Vec2(-120, 40));
    EXPECT_NEAR(arm.LocalEulerAngles().z, 330, 1e-3);  // -30, which reads back as 330.
    EXPECT_EQ(arm.SizeDelta(), Vec2(50, 20));

    animator.Play("Swing");
    // Halfway through, the clip gives x = 60 and 15 degrees. Mirrored that is x = -60, and
    // switching back gives the clip's own values without a step.
    Wait(0.5);
    EXPECT_NEAR(arm.AnchoredPosition().x, -60, 1e-3);
    animator.SetMirrored(false);
    EXPECT_NEAR(arm.AnchoredPosition().x, 60, 1e-3);
    EXPECT_NEAR(arm.LocalEulerAngles().z, 15, 1e-3);
}

TEST_F(MotionTest, AMirrorWrittenByAClipOrByNameTurnsThePlayingClipToo) {
    WriteAsset("Slide.json",
               R"({"tracks": [{"node": "Arm", "property": "position", "keys": [[0, [0, 0]], [1, [120, 40]]]}]})");
    // The track writes the animator's property, so a clip on one player turns the pose that
    // another component plays.
    WriteAsset("Flip.json", R"({"length": 0.1, "tracks": [{"property": "Animator.mirrored", "keys": [[0, true]]}]})");
    Node& root = Build(R"({"components": {"Animator": {"states": {"Slide": {"clip": "Slide"}}},
        "ClipPlayer": {"clips": ["Flip"]}}, "children": [{"name": "Arm"}]})");
    auto& animator = root.RequireComponent<Animator>();
    const Node& arm = root.Child(0);
    animator.Play("Slide");
    Wait(0.5);

    ASSERT_TRUE(root.RequireComponent<ClipPlayer>().Play("Flip"));
    Step();
    EXPECT_TRUE(animator.IsMirrored());
    // x was 60 at 0.5 s; one more frame takes it to about 62, which turned round is below -60.
    EXPECT_LT(arm.AnchoredPosition().x, -60);
    Wait(1);
    EXPECT_EQ(arm.AnchoredPosition(), Vec2(-120, 40));

    // Written through reflection after the clip has ended, the value must still turn the pose
    // without a further step.
    animator.GetType().FindMember("mirrored")->Set(animator, Value(false));
    EXPECT_EQ(arm.AnchoredPosition(), Vec2(120, 40));
}

}  // namespace
}  // namespace platform
