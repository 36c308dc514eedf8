#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/host/services.h"

namespace platform {

class RoutineRun;

/// A coroutine that belongs to a component and dies with it, so it may use `this` after every wait.
///
/// It does nothing until it is given to `Component::StartRoutine` or awaited by another routine. It can
/// await any `Task`, the waits of waits.h among them, and always resumes on the main thread.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ResumeCaller {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        /// What an awaited task calls when it is done.
        std::function<void()> Continuation(std::coroutine_handle<> frame) const;

        std::weak_ptr<RoutineRun> run;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class RoutineRun;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// A started routine with those that it awaits.
class RoutineRun : public std::enable_shared_from_this<RoutineRun> {
public:
    /// `layer` is asked at each step: the step runs in that layer, and so do the waits that it begins, also when the
    /// answer changes while they wait.
    RoutineRun(Routine routine, std::function<Layer()> layer)
        : routine_(std::make_unique<Routine>(std::move(routine))), layer_(std::move(layer)) {}

    Layer GetLayer() const { return layer_(); }

    void Start();
    /// A routine that stops itself goes on to its next wait.
    void Stop();
    bool IsRunning() const { return routine_ && !stopped_; }
    void Resume(std::coroutine_handle<> frame);

private:
    std::unique_ptr<Routine> routine_;
    std::function<Layer()> layer_;
    bool executing_ = false;
    bool stopped_ = false;
};

/// A weak reference to a started routine. Dropping it leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> run_;
};

}  // namespace platform
