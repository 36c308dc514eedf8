/*
 * Checks calendar arithmetic, formatting, parsing and a hand-driven clock against values that can
 * be worked out on paper.
 */
#include "platform/time/date_time.h"

#include <gmock/gmock.h>

#include "platform/time/wall_clock.h"

namespace platform {
namespace {

TEST(DateTime, KnowsTheCalendar) {
    const DateTime leapDay(2024, 2, 29, 13, 5, 9);
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    // 2025 has no 29 February, so the day is cut to the 28th.
    EXPECT_EQ(leapDay.AddYears(1), DateTime(2025, 2, 28, 13, 5, 9));
    EXPECT_EQ(leapDay.AddMonths(-2).Date(), DateTime(2023, 12, 29));
    // The gap is 2 days and 13 hours backwards; Days cuts towards zero, where rounding down would
    // give -3.
    EXPECT_EQ((DateTime(2024, 2, 27) - leapDay).Days(), -2);
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    // Too large a step stops in the last year instead of overflowing.
    EXPECT_EQ(leapDay.AddDays(1e30).Year(), 9999);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, WritesPatterns) {
    const DateTime time = DateTime(2026, 3, 5, 0, 7, 9).AddMilliseconds(42);
    EXPECT_EQ(time.ToString("yyyy-M-d"), "2026-3-5");
    EXPECT_EQ(time.ToString("yyyy-MM-dd HH:mm:ss.fff "), "2026-03-05 00:07:09.042 ");
    EXPECT_EQ(time.ToString("'day' d, h tt"), "day 5, 12 AM");
    EXPECT_EQ(time.ToString("yyyy-MMM"), "2026-Mar");
    EXPECT_EQ(time.ToString("MMMM", "de_DE"), "März");
}

TEST(DateTime, ParsesOnlyRealDatesThatFitThePattern) {
    EXPECT_EQ(DateTime::ParseExact("01/05/2026", "MM/dd/yyyy"), DateTime(2026, 1, 5));
    EXPECT_EQ(DateTime::Parse("2026-1-15 9:30:00"), DateTime(2026, 1, 15, 9, 30));
    for (const char* bad : {"", "1/5/2026", "02/30/2026", "01/05/2026 ", "01-05-2026", "-1/05/2026", "01/05/0000"}) {
        EXPECT_FALSE(DateTime::ParseExact(bad, "MM/dd/yyyy")) << bad;
    }
}

TEST(WallClock, LocalDaysTurnByTheTimeZone) {
    // The time given is local: 23:00 at +8 is 15:00 UTC. Ninety minutes later it is 00:30 on the
    // 2nd locally but 16:30 on the 1st in UTC, 59,400 seconds after the epoch.
    ManualClock clock(DateTime(1970, 1, 1, 23), TimeSpan::FromHours(8));
    clock.Advance(TimeSpan::FromMinutes(90));
    EXPECT_EQ(clock.Today(), DateTime(1970, 1, 2));
    EXPECT_EQ(clock.UtcNow(), DateTime(1970, 1, 1, 16, 30));
    EXPECT_EQ(clock.UnixSeconds(), 59'400);
    EXPECT_EQ(clock.LocalFromUnixSeconds(59'400), clock.Now());
}

}  // namespace
}  // namespace platform
