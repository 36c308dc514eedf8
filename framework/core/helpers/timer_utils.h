#pragma once

#include <cstdint>
#include <string>

#include "framework/prelude.h"
#include "platform/time/date_time.h"

/// Dates and ticks are local time.
namespace KDX::Core::TimerUtils {

bool IsToday(std::int64_t tick);
bool IsThisHour(std::int64_t tick);
bool IsDay(DateTime getDt, DateTime tagDt);
/// The same hour of the same day.
bool IsHour(DateTime getDt, DateTime tagDt);

/// "01:02:03", or "02:03" when the hour is zero. Whole days are dropped.
std::string FormatTime(int seconds);

/// Whole seconds since 1970-01-01 00:00 UTC.
int GetTimeStamp();

/// A throttle: true when that much time has passed since `recorde`, which is then set to now.
bool RefTimer(float timeSpanMS, DateTime& recorde);

}  // namespace KDX::Core::TimerUtils
