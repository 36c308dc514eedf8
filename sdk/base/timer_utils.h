#pragma once

#include <cstdint>
#include <string>

#include "platform/time/date_time.h"
#include "sdk/prelude.h"

/// A time stamp counts whole seconds since 1970-01-01 00:00 UTC.
namespace QK::TimerUtils {

int GetTimeStamp();

inline int GetUnixTime() {
    return GetTimeStamp();
}

/// In local time.
DateTime UnixTimeStampToDateTime(std::int64_t unixTimeStamp);
/// The local date, at 00:00.
DateTime UnixTimeStampToShortDateTime(std::int64_t unixTimeStamp);
/// Takes `dt` as it stands, that is as UTC.
int DateTimeToUnixTimeStamp(DateTime dt);

/// Calendar days from `from` to `date`, whatever the times of day; negative when `date` is earlier.
int CompareIntervalDays(DateTime from, DateTime date);
bool IsDateTimeIntervalDays(DateTime from, DateTime date, int interval);

/// Seconds as "mm:ss", or as "hh:mm:ss" when there are hours. Whole days are dropped.
std::string FormatTime(double time);

}  // namespace QK::TimerUtils
