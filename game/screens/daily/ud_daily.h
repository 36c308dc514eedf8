#pragma once

#include "game/prelude.h"
#include "platform/time/date_time.h"

namespace game {

/// The solved days of a month that earn its first two medals. The third takes all of them.
inline constexpr int kDaysForMedal[] = {10, 20};

/// What the calendar is to celebrate after a daily game.
struct UDDaily {
    bool showMedalAnim = false;
    int showMedalIndex = -1;  ///< 0 to 2, or -1 for none.
    bool showCrownAnim = false;
    DateTime date;
};

}  // namespace game
