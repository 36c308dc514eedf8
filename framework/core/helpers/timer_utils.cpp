#include "framework/core/helpers/timer_utils.h"

#include "platform/host/services.h"
#include "platform/text/format.h"
#include "platform/time/wall_clock.h"

namespace KDX::Core::TimerUtils {

bool IsToday(std::int64_t tick) {
    return IsDay(DateTime::FromTicks(tick), Clock().Now());
}

bool IsThisHour(std::int64_t tick) {
    return IsHour(DateTime::FromTicks(tick), Clock().Now());
}

bool IsDay(DateTime getDt, DateTime tagDt) {
    return getDt.Date() == tagDt.Date();
}

bool IsHour(DateTime getDt, DateTime tagDt) {
    return IsDay(getDt, tagDt) && getDt.Hour() == tagDt.Hour();
}

std::string FormatTime(int seconds) {
    const TimeSpan time = TimeSpan::FromSeconds(seconds);
    if (time.Hours() == 0) return Format("{0:D2}:{1:D2}", time.Minutes(), time.Seconds());
    return Format("{0:D2}:{1:D2}:{2:D2}", time.Hours(), time.Minutes(), time.Seconds());
}

int GetTimeStamp() {
    return static_cast<int>(Clock().UnixSeconds());
}

bool RefTimer(float timeSpanMS, DateTime& recorde) {
    const DateTime now = Clock().Now();
    if ((now - recorde).TotalMilliseconds() < timeSpanMS) return false;
    recorde = now;
    return true;
}

}  // namespace KDX::Core::TimerUtils
