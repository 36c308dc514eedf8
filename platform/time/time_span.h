/*
 * Holds a signed 64-bit count of ticks and converts it to and from larger units. The factories
 * that take a double go through Of, which rounds and clamps; the totals go through In, which keeps
 * the fraction; the clock parts use integer division. Arithmetic works on the raw count without
 * clamping, so results must fit in 64 bits.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace platform {

/// A length of time, which may be negative, in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    /// These round to the tick and stop at about ten thousand years; NaN is no time at all.
    static constexpr TimeSpan FromMilliseconds(double count) { return Of(count, kTicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return Of(count, kTicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return Of(count, kTicksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return Of(count, kTicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return Of(count, kTicksPerDay); }

    constexpr std::int64_t Ticks() const { return ticks_; }

    /// The parts of the span, as on a clock; each has the span's sign.
    constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    // Integer division and % both truncate towards zero, so a span of -90 minutes has -1 hour and
    // -30 minutes.
    constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return In(kTicksPerDay); }
    constexpr double TotalHours() const { return In(kTicksPerHour); }
    constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
    constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
    constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    // Adding a half and truncating rounds to the nearest tick: 0.00016 ms is 1.6 ticks, which
    // becomes 2.1 and then 2. A negative count is negated, rounded as a positive one and negated
    // back, giving -2. NaN fails both comparisons and so ends as zero.
    static constexpr TimeSpan Of(double count, std::int64_t unit) {
        // Below the largest std::int64_t, about 9.2e18, so the cast is defined even for infinity,
        // and two clamped spans can still be added or subtracted.
        constexpr double kLongest = 4e18;
        const double ticks = count * static_cast<double>(unit);
        if (ticks > 0) return TimeSpan(static_cast<std::int64_t>(ticks < kLongest ? ticks + 0.5 : kLongest));
        return ticks < 0 ? -Of(-count, unit) : TimeSpan();
    }

    constexpr double In(std::int64_t unit) const { return static_cast<double>(ticks_) / static_cast<double>(unit); }

    std::int64_t ticks_ = 0;
};

}  // namespace platform
