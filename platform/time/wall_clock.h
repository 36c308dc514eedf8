#pragma once

#include <atomic>
#include <cstdint>

#include "platform/time/date_time.h"

namespace platform {

/// The date, the time of day and the time zone. Safe to use from any thread.
class WallClock {
public:
    virtual ~WallClock() = default;

    virtual DateTime UtcNow() const = 0;

    /// How far local time is ahead of UTC at that instant.
    virtual TimeSpan UtcOffset(DateTime utc) const = 0;

    DateTime Now() const { return ToLocal(UtcNow()); }
    DateTime Today() const { return Now().Date(); }

    /// Whole units since 1970-01-01 00:00 UTC.
    std::int64_t UnixSeconds() const { return SinceEpoch().Ticks() / TimeSpan::kTicksPerSecond; }
    std::int64_t UnixMilliseconds() const { return SinceEpoch().Ticks() / TimeSpan::kTicksPerMillisecond; }

    DateTime ToLocal(DateTime utc) const { return utc + UtcOffset(utc); }
    DateTime ToUtc(DateTime local) const { return local - UtcOffset(local - UtcOffset(local)); }
    DateTime LocalFromUnixSeconds(double seconds) const { return ToLocal(DateTime::UnixEpoch().AddSeconds(seconds)); }

private:
    TimeSpan SinceEpoch() const { return UtcNow() - DateTime::UnixEpoch(); }
};

class SystemClock final : public WallClock {
public:
    DateTime UtcNow() const override;
    TimeSpan UtcOffset(DateTime utc) const override;
};

/// Stands still until it is moved.
class ManualClock final : public WallClock {
public:
    explicit ManualClock(DateTime localNow = {2025, 6, 15, 12}, TimeSpan utcOffset = {})
        : utcOffset_(utcOffset), utcTicks_((localNow - utcOffset).Ticks()) {}

    DateTime UtcNow() const override { return DateTime::FromTicks(utcTicks_); }
    TimeSpan UtcOffset(DateTime /*utc*/) const override { return utcOffset_; }

    void SetNow(DateTime local) { utcTicks_ = ToUtc(local).Ticks(); }
    void Advance(TimeSpan span) { utcTicks_ += span.Ticks(); }

private:
    const TimeSpan utcOffset_;
    std::atomic<std::int64_t> utcTicks_;
};

}  // namespace platform
