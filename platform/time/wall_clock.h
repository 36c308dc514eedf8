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
    explicit ManualClock(DateTime local_now = {2025, 6, 15, 12}, TimeSpan utc_offset = {})
        : utc_offset_(utc_offset), utc_ticks_((local_now - utc_offset).Ticks()) {}

    DateTime UtcNow() const override { return DateTime::FromTicks(utc_ticks_); }
    TimeSpan UtcOffset(DateTime /*utc*/) const override { return utc_offset_; }

    void SetNow(DateTime local) { utc_ticks_ = ToUtc(local).Ticks(); }
    void Advance(TimeSpan span) { utc_ticks_ += span.Ticks(); }

private:
    const TimeSpan utc_offset_;
    std::atomic<std::int64_t> utc_ticks_;
};

}  // namespace platform
