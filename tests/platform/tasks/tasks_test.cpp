/*
 * Runs coroutine tasks and routines through simulated frames and checks on which frame, on which
 * thread and with what outcome they end. The small coroutines at the top are the material for the
 * tests. Game time advances as a test calls Step or Tick, so the expected ends are exact frame
 * numbers. The hop to the worker depends on another thread instead, and is polled until it is
 * done.
 */
#include <array>
#include <chrono>
#include <cmath>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/tasks/waits.h"
#include "platform/time/frame_clock.h"
#include "tests/platform/scene/probe.h"
#include "tests/support/test_runtime.h"

namespace platform {
namespace {

using testing::ElementsAre;

class TasksTest : public testing::Test, public test::TestRuntime {};

Task<int> ValueAfter(int value, double seconds) {
    co_await WaitSeconds(seconds);
    co_return value;
}

Task<bool> HopToWorkerAndBack() {
    co_await SwitchToWorker();
    // Read before hopping back, because IsMainThread answers for the thread that is running at
    // that moment.
    const bool wasOnWorker = !IsMainThread();
    co_await SwitchToMainThread();
    co_return wasOnWorker&& IsMainThread();
}

Task<> FailLater() {
    co_await WaitNextFrame();
    throw std::runtime_error("late");
}

Routine Tick(int& ticks) {
    co_await WaitSeconds(0.5);
    ++ticks;
}

Routine TickTwiceThenPoll(int& ticks, int& polls) {
    co_await Tick(ticks);
    co_await Tick(ticks);
    // The count is raised before it is compared, so the condition stays false and the routine ends
    // only by being stopped.
    co_await platform::WaitUntil([&] { return ++polls < 0; });
}

TEST_F(TasksTest, WaitsNeverEndInsideTheCallAndFollowGameTime) {
    const std::vector instant{WaitSeconds(0), WaitFrames(0), platform::WaitUntil([] { return true; })};
    // Results keep the order of the list, not of finishing: the second task ends first, at 0.1 s.
    const Task all = WhenAll<int>({ValueAfter(1, 0.5), ValueAfter(2, 0.1)});
    for (const Task<>& wait : instant) EXPECT_FALSE(wait.IsDone());

    // With game time frozen, 100 steps end the instant waits but bring the 0.5 s wait no nearer.
    // At scale 1 it then needs 30 frames of a 60th of a second.
    Time().SetScale(0);
    Step(100);
    for (const Task<>& wait : instant) EXPECT_TRUE(wait.IsDone());
    Time().SetScale(1);
    Step(29);
    EXPECT_FALSE(all.IsDone());
    Step();
    EXPECT_THAT(all.Result(), ElementsAre(1, 2));
}

TEST_F(TasksTest, ATimedWaitEndsOnTheFrameThatItsTimeSays) {
    // The main loop's frame is a whole number of nanoseconds, and so a little short of a 60th of a second.
    const double mainLoopFrame =
        std::chrono::duration<double>(std::chrono::nanoseconds(std::chrono::seconds(1)) / 60).count();
    constexpr std::array kSeconds{1.0, 10.0, 45.0, 52.0, 60.0, 300.0, 600.0};
    for (const double frame : {1.0 / 60, 1.0 / 30, 0.01, 0.02, 0.04, 0.05, 0.1, mainLoopFrame}) {
        for (const float scale : {1.0F, 2.0F}) {
            SCOPED_TRACE(fmt::format("{} s a frame, time scale {}", frame, scale));
            Time().SetScale(scale);
            struct Case {
                Task<> wait;
                double seconds;
                long expected;
                const char* kind;
                long ended = 0;
            };
            std::vector<Case> cases;
            for (const double seconds : kSeconds) {
                // Rounding also settles quotients that are not whole: 1 s at 0.04 s a frame and
                // scale 2 is 12.5 frames, so 13, since 12 reach only 0.96 s. At 16,666,666 ns a
                // frame, 60 frames fall 40 ns short of a second, yet frame 60 is expected.
                cases.push_back({WaitSeconds(seconds), seconds, std::lround(seconds / (frame * scale)), "scaled"});
                cases.push_back({WaitUnscaledSeconds(seconds), seconds, std::lround(seconds / frame), "unscaled"});
            }
            // Frames count from 1, which leaves 0 in ended to mean still waiting. The longest
            // wait, 600 s at 0.01 s, takes 60,000 frames, so the cap only stops a wait that hangs.
            for (long frames = 1, left = static_cast<long>(cases.size()); left > 0 && frames <= 100'000; ++frames) {
                GetRuntime().Tick(frame);
                for (Case& each : cases) {
                    if (each.ended != 0 || !each.wait.IsDone()) continue;
                    each.ended = frames;
                    --left;
                }
            }
            for (const Case& each : cases) {
                EXPECT_EQ(each.ended, each.expected) << "a " << each.kind << " wait of " << each.seconds << " s";
            }
        }
    }
}

TEST_F(TasksTest, AWaitOfMoreThanAMillionFramesEndsNoMoreThanHalfAFrameEarly) {
    // Its tolerance is then more than a frame.
    const double mainLoopFrame =
        std::chrono::duration<double>(std::chrono::nanoseconds(std::chrono::seconds(1)) / 60).count();
    constexpr long kFrames = 1'200'000;
    const Task exact = WaitSeconds(20'000);
    // Adds 0.6 of a frame. After 1,200,000 frames the clock lags by 0.8 ms, about 0.05 of a frame,
    // so exact may end there, while longer still lacks about 0.65 and takes one more.
    const Task longer = WaitSeconds(20'000 + (0.6 / 60));
    long exactEnd = 0;
    long longerEnd = 0;
    for (long frames = 1; longerEnd == 0 && frames <= kFrames + 10; ++frames) {
        GetRuntime().Tick(mainLoopFrame);
        if (exactEnd == 0 && exact.IsDone()) exactEnd = frames;
        if (longerEnd == 0 && longer.IsDone()) longerEnd = frames;
    }
    EXPECT_EQ(exactEnd, kFrames) << "on the frame of its time";
    EXPECT_EQ(longerEnd, kFrames + 1) << "more than half a frame after it";
}

TEST_F(TasksTest, ATaskHopsToThePoolAndBack) {
    const Task task = HopToWorkerAndBack();
    ASSERT_TRUE(WaitUntil([&] { return task.IsDone(); }));
    EXPECT_TRUE(task.Result());
}

TEST_F(TasksTest, OnlyErrorsThatNobodySeesAreReported) {
    const CancellationSource source;
    const Task cancelled = WaitSeconds(9, source.Token());
    const Task watched = FailLater();
    FailLater();
    ValueAfter(1, 99);  // Still waiting at the end of the run, which must free it.
    source.Cancel();

    Step();

    EXPECT_THROW(cancelled.Result(), Cancelled);
    EXPECT_THROW(watched.Result(), std::runtime_error);
    EXPECT_EQ(TakeExceptions().size(), 1);
}

TEST_F(TasksTest, ARoutineAndItsWaitDieWithTheirOwner) {
    int ticks = 0;
    int polls = 0;
    Node& node = Node::Create("owner");
    const RoutineHandle routine = node.AddComponent<Probe>().StartRoutine(TickTwiceThenPoll(ticks, polls));
    // Two half-second ticks fill 60 frames; the wait that follows first asks its condition on
    // frame 61.
    Step(61);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(polls, 1);

    node.DestroyImmediately();
    Step(5);
    EXPECT_EQ(polls, 1);
    EXPECT_FALSE(routine.IsRunning());
}

}  // namespace
}  // namespace platform
