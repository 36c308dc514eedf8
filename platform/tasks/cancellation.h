#pragma once

#include <atomic>
#include <memory>
#include <stdexcept>

namespace platform {

/// Tells a wait or a piece of work that it is no longer wanted. A default token is never cancelled.
class CancellationToken {
public:
    bool IsCancelled() const { return flag_ && *flag_; }
    bool operator==(const CancellationToken&) const = default;

private:
    friend class CancellationSource;
    std::shared_ptr<const std::atomic<bool>> flag_;
};

/// Copies share one state, which any thread may cancel, once and for good.
class CancellationSource {
public:
    void Cancel() const { *flag_ = true; }
    bool IsCancelled() const { return *flag_; }

    CancellationToken Token() const {
        CancellationToken token;
        token.flag_ = flag_;
        return token;
    }

private:
    std::shared_ptr<std::atomic<bool>> flag_ = std::make_shared<std::atomic<bool>>(false);
};

/// Ends a cancelled wait. It is not reported when nobody catches it.
class Cancelled : public std::runtime_error {
public:
    explicit Cancelled(CancellationToken cause) : std::runtime_error("cancelled"), token(std::move(cause)) {}

    CancellationToken token;
};

}  // namespace platform
