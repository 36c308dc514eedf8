#pragma once

#include <optional>

#include "framework/views/logic/view_logic.h"
#include "platform/time/date_time.h"

namespace KDX {

/// What a `Calendar` shows. At first it offers the month that ends now, with today selected.
class CalendarData : public ViewDataBase {
public:
    CalendarData();

    /// The range ends now and lasts a month, and the present month shows, unless told otherwise. No later month can
    /// be asked for.
    void SetCalendar(std::optional<DateTime> start, std::optional<DateTime> end, std::optional<DateTime> showDay,
                     bool showMonthNotAliveDay);
    /// Keeps the day between the range's start and now. It marks no change.
    void SetSelecteDay(DateTime day);
    /// Turns the page, and the selected day with it.
    void AddMonth(int months);

    // The first and the last moment that can be selected.
    DateTime startDay;
    DateTime endDay;
    /// A moment in the month on show.
    DateTime Show;
    /// Whether the days of that month that lie outside the range can be selected too.
    bool ShowMonthNotAliveDay = true;
    DateTime SelectedDay;

private:
    void SetRange(std::optional<DateTime> start, DateTime end);
};

class CalendarLogic : public ViewLogicBase<CalendarData> {
public:
    void SetCalendar(DateTime start, DateTime end, std::optional<DateTime> showDay, bool showMonthNotAliveDay) {
        ViewData()->SetCalendar(start, end, showDay, showMonthNotAliveDay);
    }
    void AddMonth(int months) { ViewData()->AddMonth(months); }
};

}  // namespace KDX
