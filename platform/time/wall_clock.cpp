/*
 * Supplies the two readings from which WallClock derives the rest: the current instant and the
 * zone's offset at a given instant.
 */
#include "platform/time/wall_clock.h"

#include <chrono>
#include <ctime>

namespace platform {

DateTime SystemClock::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan::FromTicks(sinceEpoch.count());
}

TimeSpan SystemClock::UtcOffset(DateTime utc) const {
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
    std::tm local{};
    // tm_gmtoff is in seconds east of UTC, daylight saving included. If the conversion fails, the
    // offset is zero.
    if (!localtime_r(&seconds, &local)) return {};
    return TimeSpan::FromTicks(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

}  // namespace platform
