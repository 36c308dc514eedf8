/*
 * Starts sequences and loops through a view-bound delay of zero milliseconds. That delay checks
 * the view and the token once; the coroutine it starts is then on its own.
 */
#include "framework/core/tasks/view_thead_extentions.h"

namespace KDX::ViewTheadExtentions {
namespace {

// The steps are taken by value so that the coroutine owns them after the lambda that started it is
// gone.
Task<> RunInOrder(std::vector<StepFunction> steps) {
    for (const StepFunction& step : steps) co_await step();
}

Task<> Repeat(StepFunction step, float pauseSeconds, CancellationToken token) {
    while (!token.IsCancelled()) {
        co_await step();
        // The token is not passed to the pause. With a pause of 2 seconds, a cancel after 0.5
        // seconds ends the loop about 1.5 seconds later, without another step.
        co_await EngineThread::WaitInSecond(pauseSeconds);
    }
}

}  // namespace

void DelayOnUI(Handle<IView> view, int millisecondsDelay, EngineThread::Action action, EngineThread::Action cancel,
               DelayTaskToken token) {
    EngineThread::DelayOnUI(std::move(view), millisecondsDelay, std::move(action), std::move(token), std::move(cancel));
}

Task<> WaitUtil(Handle<IView> view, std::function<bool()> predicate) {
    // The view is tested first, so the predicate is not called once the view is dead.
    return WaitUntil(
        [view = std::move(view), predicate = std::move(predicate)] { return !IsAlive(view) || predicate(); });
}

DelayTaskToken Execute(Handle<IView> view, std::vector<StepFunction> playItems) {
    return EngineThread::DelayOnUI(std::move(view), 0, [steps = std::move(playItems)] { RunInOrder(steps); });
}

DelayTaskToken Execute(Handle<IView> view, const std::vector<FlowItem>& playItems) {
    std::vector<StepFunction> steps;
    for (const FlowItem& item : playItems) {
        if (item.Condition()) steps.push_back(item.TaskFunc());
    }
    return Execute(std::move(view), std::move(steps));
}

DelayTaskToken Loop(Handle<IView> view, float timeSpanSecond, StepFunction func) {
    DelayTaskToken token;
    // Captures copies, because this runs after Loop has returned.
    const auto start = [=] { Repeat(func, timeSpanSecond, token.Token()); };
    EngineThread::DelayOnUI(std::move(view), 0, start, token);
    return token;
}

}  // namespace KDX::ViewTheadExtentions
