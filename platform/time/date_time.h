#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/time_span.h"

namespace platform {

/// A reading of calendar and clock in the years 1 to 9999; arithmetic stops at those ends. It knows no time zone:
/// it is local time unless its source says UTC, and `WallClock` converts between the two.
class DateTime {
public:
    /// 0001-01-01 00:00.
    constexpr DateTime() = default;

    /// Throws `std::out_of_range` when there is no such date or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// From ticks of 100 nanoseconds since 0001-01-01 00:00.
    static DateTime FromTicks(std::int64_t ticks);

    /// 1970-01-01 00:00.
    static DateTime UnixEpoch();

    /// Throws `std::out_of_range` when there is no such month.
    static int DaysInMonth(int year, int month);

    /// None unless the whole text fits the pattern and names a real date. Reads the numeric fields of `ToString`.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

    /// Reads "yyyy-M-d", "yyyy/M/d" or "M/d/yyyy", with or without " H:m" or " H:m:s", and "yyyy-M-dTH:m:s".
    static std::optional<DateTime> Parse(std::string_view text);

    std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }

    /// Sunday is 0.
    int DayOfWeek() const;

    /// The first of January is 1.
    int DayOfYear() const;

    /// The same day at 00:00.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::kTicksPerDay); }

    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int count) const;
    DateTime AddYears(int count) const { return AddMonths(count * 12); }

    /// Fields: yyyy yy, M MM, MMM MMMM (the month's name in the locale, such as "de_DE"), d dd, H HH, h hh, tt, m mm,
    /// s ss, f to fffffff. Anything else, and whatever stands in single quotes, is copied.
    std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss", std::string_view locale = "en") const;

    DateTime operator+(TimeSpan span) const { return FromTicks(ticks_ + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks_ = 0;
};

std::ostream& operator<<(std::ostream& stream, DateTime time);

}  // namespace platform
