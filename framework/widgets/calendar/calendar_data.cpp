/*
 * Holds the calendar's range, the month on show and the selected day, all taken from the clock
 * when nothing else is given. SetCalendar and AddMonth mark the data as changed themselves, while
 * SetSelecteDay leaves that to its caller.
 */
#include "framework/widgets/calendar/calendar_data.h"

#include <algorithm>

#include "platform/host/services.h"
#include "platform/time/wall_clock.h"

namespace KDX {

CalendarData::CalendarData() : Show(Clock().Now()), SelectedDay(Show.Date()) {
    SetRange(std::nullopt, Show);
}

void CalendarData::SetCalendar(std::optional<DateTime> start, std::optional<DateTime> end,
                               std::optional<DateTime> showDay, bool showMonthNotAliveDay) {
    const DateTime now = Clock().Now();
    SetRange(start, end.value_or(now));
    Show = std::min(showDay.value_or(now), now);
    ShowMonthNotAliveDay = showMonthNotAliveDay;
    SetDirt();
}

void CalendarData::SetSelecteDay(DateTime day) {
    SelectedDay = day < startDay ? startDay : std::min(day, Clock().Now());
}

void CalendarData::AddMonth(int months) {
    Show = Show.AddMonths(months);
    SetSelecteDay(SelectedDay.AddMonths(months));
    SetDirt();
}

void CalendarData::SetRange(std::optional<DateTime> start, DateTime end) {
    // Without a start, a range that ends on 15 March begins on 16 February.
    startDay = start.value_or(end.AddMonths(-1).AddDays(1));
    endDay = end;
}

}  // namespace KDX
