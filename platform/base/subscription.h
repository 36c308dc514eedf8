#pragma once

#include <functional>
#include <utility>

namespace platform {

/// Keeps a listener attached for as long as it lives. It may outlive what it is attached to.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Cancel();
            cancel_ = std::exchange(other.cancel_, nullptr);
        }
        return *this;
    }
    ~Subscription() { Cancel(); }

    void Cancel() {
        if (const auto cancel = std::exchange(cancel_, nullptr)) cancel();
    }

    /// Leaves the listener attached for good.
    void Detach() { cancel_ = nullptr; }

    explicit operator bool() const { return cancel_ != nullptr; }

private:
    std::function<void()> cancel_;
};

}  // namespace platform
