#include <gmock/gmock.h>

#include "platform/tasks/waits.h"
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
    co_await platform::WaitUntil([&] { return ++polls < 0; });
}

TEST_F(TasksTest, WaitsNeverEndInsideTheCallAndFollowGameTime) {
    const std::vector instant{WaitSeconds(0), WaitFrames(0), platform::WaitUntil([] { return true; })};
    const Task all = WhenAll<int>({ValueAfter(1, 0.5), ValueAfter(2, 0.1)});
    for (const Task<>& wait : instant) EXPECT_FALSE(wait.IsDone());

    Time().SetScale(0);
    Step(100);
    for (const Task<>& wait : instant) EXPECT_TRUE(wait.IsDone());
    Time().SetScale(1);
    Step(29);
    EXPECT_FALSE(all.IsDone());
    Step();
    EXPECT_THAT(all.Result(), ElementsAre(1, 2));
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
