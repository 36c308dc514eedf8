/*
 * Checks the coroutine and delay helpers, both free ones and those bound to a view. Actions append
 * a letter to a shared trace, so a test can read off what ran and in which order while it steps
 * the runtime. Work bound to a view ends with that view, and a token cancels work that has not
 * started yet.
 */
#include <gmock/gmock.h>

#include "framework/core/tasks/view_thead_extentions.h"
#include "framework/core/view/canvas_view.h"
#include "tests/framework/recording_log.h"
#include "tests/support/test_runtime.h"

namespace KDX {
namespace {

using namespace EngineThread;
using testing::ElementsAre;

struct FrameworkTasks : testing::Test {
    Action Note(char mark) {
        return [this, mark] { trace += mark; };
    }

    // Builds a step that leaves its letter at once and then stays busy for the given seconds, so
    // the trace shows when a step begins, not when it ends.
    StepFunction Step(char mark, float seconds) {
        return [this, mark, seconds] {
            trace += mark;
            return WaitInSecond(seconds);
        };
    }

    test::TestRuntime app;
    Handle<CanvasView> view = &Node::Create("View").AddComponent<CanvasView>();
    std::string trace;
};

// Records which thread runs after each hop: false in the pool twice, then true for the call sent
// to the main thread. The last switch makes the coroutine finish there too.
Task<std::vector<bool>> HopToThePoolAndBack() {
    std::vector<bool> onMain{co_await RunOnTaskPool(IsMainThread)};
    co_await SwitchToThreadPool();
    onMain.push_back(IsMainThread());
    onMain.push_back(co_await RunOnUIThread(IsMainThread));
    co_await SwitchToMainThread();
    co_return onMain;
}

TEST_F(FrameworkTasks, HopToThePoolAndBack) {
    const auto task = HopToThePoolAndBack();
    // Despite its name, the action runs on the main thread, so the trace can be polled below
    // without a lock.
    DelayPool(0, [this] { trace = IsMainThread() ? "main" : "pool"; });
    ASSERT_TRUE(app.WaitUntil([&] { return task.IsDone() && !trace.empty(); }));
    EXPECT_THAT(task.Result(), ElementsAre(false, false, true));
    EXPECT_EQ(trace, "main");
}

TEST_F(FrameworkTasks, GuardedWorkLogsItsErrorAndEnds) {
    const auto log = IoC::Register<test::RecordingLog>();
    // The exception does not reach the caller: it is logged, and the task ends with the default
    // value, 0 for int.
    EXPECT_EQ(RunOnUIThread([]() -> int { throw KDXException("run"); }).Result(), 0);
    // A throwing condition ends the wait instead of being polled forever.
    const Task<> wait = EngineThread::WaitUntil([]() -> bool { throw KDXException("wait"); });
    app.Step();

    EXPECT_TRUE(wait.IsDone());
    EXPECT_EQ(log->Count("KDX.KDXException: "), 2);
}

TEST_F(FrameworkTasks, WaitNotNullSeesALaterValueOrTheOneGiven) {
    Handle<Node> node;
    const Task<> wait = WaitNotNull([&] { return node; });
    const Task<> given = WaitNotNull(view);
    const Task<> none = WaitNotNull(static_cast<Node*>(nullptr));
    // Even a value that is present at the call completes only on the next step. A plain null
    // pointer cannot change later, so that wait stays open.
    EXPECT_FALSE(given.IsDone());
    app.Step();
    EXPECT_TRUE(given.IsDone());
    app.Step();
    EXPECT_FALSE(wait.IsDone());
    node = &view->GetNode();
    app.Step();
    EXPECT_TRUE(wait.IsDone());
    EXPECT_FALSE(none.IsDone());
}

TEST_F(FrameworkTasks, DelaysFollowGameTimeOrFrames) {
    // Stops game time: the delay in seconds makes no progress, while the one in frames still
    // counts down. Once the scale is 1 again, the full half second has to pass.
    Time().SetScale(0);
    DelayOnUIInSecond(0.5F, Note('s'));
    DelayFrame(3, Note('f'));
    DelayOnUI(0, Note('0'));
    EXPECT_EQ(trace, "");
    app.Wait(1);
    EXPECT_EQ(trace, "0f");

    Time().SetScale(1);
    app.Wait(0.5);
    EXPECT_EQ(trace, "0fs");

    DelayOnUI(-1, Note('-'));
    // A negative delay is reported as one exception collected by the runtime, not thrown at the
    // call.
    EXPECT_EQ(app.TakeExceptions().size(), 1U);
}

TEST_F(FrameworkTasks, ABoundDelayRunsItsActionItsCancelOrNothing) {
    ViewTheadExtentions::DelayOnUI(view, 100, Note('a'), Note('!'));
    const DelayTaskToken token = DelayOnUIInSecond(view, 0.1F, Note('!'), Note('c'));
    token.Cancel();
    // This token is already cancelled, so 'C' is noted first. The 'c' of the earlier delay follows
    // later, which shows that Cancel itself does not run the cancel action. The uncancelled delay
    // fires last, after 100 ms.
    DelayOnUI(view, 100, Note('!'), token, Note('C'));
    app.Wait(0.2);
    EXPECT_EQ(trace, "Cca");

    DelayOnUI(view, 100, Note('!'));
    const DelayTaskToken late = DelayOnUIInSecond(view, 0.1F, Note('!'), Note('!'));
    view->GetNode().DestroyImmediately();
    // The view is gone, so neither the action nor the cancel action may run any more.
    late.Cancel();
    app.Wait(0.2);
    EXPECT_EQ(trace, "Cca");
}

TEST_F(FrameworkTasks, ASequenceThatHasStartedRunsToItsEnd) {
    // Cancelled before the first step runs, so no '!' appears; Execute therefore must not start
    // the sequence inside the call.
    ViewTheadExtentions::Execute(view, std::vector{Step('!', 0)}).Cancel();
    // A deferred future runs its function only when someone waits for it, so the sequence has to
    // do so for 'c' to appear.
    const auto standard = [this] { return std::async(std::launch::deferred, Note('c')); };
    // The entry marked false is skipped. Cancelling after 'a' comes too late, and 'c' still
    // follows.
    const DelayTaskToken token =
        ViewTheadExtentions::Execute(view, {{true, Step('a', 0.5F)}, {false, Step('!', 0)}, {true, standard}});
    app.Step();
    EXPECT_EQ(trace, "a");

    token.Cancel();
    app.Wait(1);
    EXPECT_EQ(trace, "ac");
}

TEST_F(FrameworkTasks, ALoopPausesBetweenRoundsUntilCancelled) {
    const DelayTaskToken token = ViewTheadExtentions::Loop(view, 1, Step('x', 0.5F));
    // A round is 0.5 s of step plus 1 s of pause, so 2.9 s has room for two. The 3 s after the
    // cancel would have held more.
    app.Wait(2.9);
    EXPECT_EQ(trace, "xx");
    token.Cancel();
    app.Wait(3);
    EXPECT_EQ(trace, "xx");
}

TEST_F(FrameworkTasks, ABoundWaitEndsWithItsView) {
    // The condition never holds, so only the death of the view can end this wait.
    const Task<> wait = ViewTheadExtentions::WaitUtil(view, [] { return false; });
    view->GetNode().DestroyImmediately();
    app.Step();
    EXPECT_TRUE(wait.IsDone());
}

}  // namespace
}  // namespace KDX
