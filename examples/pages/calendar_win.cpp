// A `Calendar` is a view with data and logic of its own: give it a range, and hear which day is picked.

#include "examples/app/page_data.h"
#include "framework/views/windows/window_of.h"
#include "framework/widgets/calendar/calendar.h"
#include "platform/host/services.h"
#include "platform/time/wall_clock.h"

namespace gallery {

struct DayData : PageData {
    static void Describe(TypeBuilder<DayData>& type) {
        type.Base<ViewDataBase>();
        type.Property("Picked", &DayData::Picked);
    }

    std::string Picked() const { return day.ToString(GetI18("DatePattern"), LocalUsedI18Code()); }

    DateTime day = Clock().Today();
};

struct CalendarWin : WindowOf<DayData> {
    static void Describe(TypeBuilder<CalendarWin>& type);

    void OnBeforePain() override {
        WindowOf::OnBeforePain();
        const DateTime today = Clock().Today();
        month->ViewLogic()->SetCalendar(today.AddMonths(-2), today, today, /*showMonthNotAliveDay=*/false);
    }

    void Pick(DateTime day) {
        ViewData()->day = day;
        ViewData()->SetDirt();
    }

    Handle<Calendar> month;
};

REFLECT(CalendarWin) {
    type.Base<WindowOf<DayData>>();
    type.Field("Month", &CalendarWin::month);
    type.Method("Month_CalendarSelectedDayHandler", &CalendarWin::Pick);
}

}  // namespace gallery
