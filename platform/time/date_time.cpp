/*
 * Converts between calendar fields and a single count of ticks from the start of year 1. The
 * constructor checks its fields and counts the ticks; the getters go the other way, through
 * `DayOf` and the calendar of `std::chrono`. Adding or subtracting a span ends in `FromTicks`,
 * which stops at the ends of the range, whereas fields that name no real time throw.
 */
#include "platform/time/date_time.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <stdexcept>

#include <fmt/format.h>

namespace platform {
namespace {

namespace chrono = std::chrono;

constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year(kFirstYear) / 1 / 1;
constexpr chrono::sys_days kEndDay = chrono::year(kLastYear + 1) / 1 / 1;
// The last tick before the year 10000 begins, so it belongs to 9999-12-31.
constexpr std::int64_t kLastTick = (kEndDay - kFirstDay).count() * TimeSpan::kTicksPerDay - 1;

chrono::sys_days DayOf(DateTime time) {
    return kFirstDay + chrono::days(time.Ticks() / TimeSpan::kTicksPerDay);
}

bool InRange(int value, int first, int last) {
    return value >= first && value <= last;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // `DaysInMonth` runs first and throws for a bad year or month, so the day is compared with the
    // length of a real month.
    if (!InRange(day, 1, DaysInMonth(year, month)) || !InRange(hour, 0, 23) || !InRange(minute, 0, 59) ||
        !InRange(second, 0, 59)) {
        throw std::out_of_range(fmt::format("No such time: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    const chrono::sys_days date = chrono::year(year) / month / day;
    ticks_ = (date - kFirstDay).count() * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
             minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime time;
    time.ticks_ = std::clamp<std::int64_t>(ticks, 0, kLastTick);
    return time;
}

DateTime DateTime::UnixEpoch() {
    return {1970, 1, 1};
}

int DateTime::DaysInMonth(int year, int month) {
    if (!InRange(year, kFirstYear, kLastYear) || !InRange(month, 1, 12)) {
        throw std::out_of_range(fmt::format("No such month: {}-{}", year, month));
    }
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).day()));
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(DayOf(*this)).c_encoding());
}

int DateTime::DayOfYear() const {
    // January 1 is zero days after itself, hence the 1 added.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::AddMonths(int count) const {
    // Counts months from year 0, with January as 0, in 64 bits so that no `count` overflows.
    // 2023-01-31 plus one month gives 2023 * 12 + 0 + 1 = 24277, which is year 2023 with remainder
    // 1, February; the day drops to 28.
    const std::int64_t wanted = std::int64_t{Year()} * 12 + Month() - 1 + count;
    // Holds the month between January of year 1 and December of 9999. The day and time of day are
    // kept even there. As the value is now positive, the division and remainder below need no care
    // for signs.
    const int months = static_cast<int>(std::clamp<std::int64_t>(wanted, kFirstYear * 12, kLastYear * 12 + 11));
    const int year = months / 12;
    const int month = months % 12 + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

std::ostream& operator<<(std::ostream& stream, DateTime time) {
    return stream << time.ToString("yyyy-MM-dd HH:mm:ss");
}

}  // namespace platform
