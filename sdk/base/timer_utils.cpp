/*
 * Converts between Unix seconds and `DateTime`, counts calendar days and formats durations, in
 * part by forwarding to the framework's helper of the same name.
 */
#include "sdk/base/timer_utils.h"

#include "framework/core/helpers/timer_utils.h"
#include "platform/host/services.h"
#include "platform/time/wall_clock.h"
#include "sdk/base/qk_log.h"

namespace QK::TimerUtils {

int GetTimeStamp() {
    return KDX::Core::TimerUtils::GetTimeStamp();
}

DateTime UnixTimeStampToDateTime(std::int64_t unixTimeStamp) {
    return Clock().LocalFromUnixSeconds(static_cast<double>(unixTimeStamp));
}

DateTime UnixTimeStampToShortDateTime(std::int64_t unixTimeStamp) {
    return UnixTimeStampToDateTime(unixTimeStamp).Date();
}

int DateTimeToUnixTimeStamp(DateTime dt) {
    // Only a UTC value survives the round trip: two hours ahead of UTC, stamp 0 becomes 02:00
    // local time, and that passed in here gives 7200.
    return static_cast<int>((dt - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond);
}

int CompareIntervalDays(DateTime from, DateTime date) {
    // Both times are cut to midnight first, so from 23:59 to 00:01 on the next day counts as 1.
    const int days = (date.Date() - from.Date()).Days();
    kLog.Debug("CompareDateTimeIntervalDays from:{0},data:{1},days:{2}", from.Date(), date.Date(), days);
    return days;
}

bool IsDateTimeIntervalDays(DateTime from, DateTime date, int interval) {
    return CompareIntervalDays(from, date) == interval;
}

std::string FormatTime(double time) {
    // The cast drops the fraction, so 59.9 is shown as 59 seconds.
    return KDX::Core::TimerUtils::FormatTime(static_cast<int>(time));
}

}  // namespace QK::TimerUtils
