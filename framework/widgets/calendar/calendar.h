#pragma once

#include <vector>

#include "framework/views/view.h"
#include "framework/widgets/calendar/calendar_data.h"
#include "framework/widgets/calendar/calendar_day.h"
#include "platform/ui/controls/toggle_group.h"

namespace KDX {

/// A month as six weeks of day cells, Sunday first, one of which is selected.
///
/// Its node carries a `ToggleGroup`. Below it are the text "mMonthText", the `NoSelectedButton`s "LeftBtn" and
/// "RightBtn", and one `CalendarDay` in that group, whose parent the calendar fills with copies: a cell takes a seventh
/// of that node's width and of its height.
class Calendar : public View<CalendarData, CalendarLogic> {
public:
    static void Describe(TypeBuilder<Calendar>& type);

    ToggleGroup& Group() const { return GetNode().RequireComponent<ToggleGroup>(); }

    void LeftBtn_ClickHandler() { ViewLogic()->AddMonth(-1); }
    void RightBtn_ClickHandler() { ViewLogic()->AddMonth(1); }
    void OnSelectedDay(DateTime day);

    /// With the day as it was picked, inside the range or not. Each repaint reports the day that it selects.
    Event<DateTime> OnSelectedDayChangedEvent;

protected:
    using View::OnPain;

    void OnBeforePain() override;
    void OnBeforeDestroy() override;
    void OnPain(CalendarData& data) override;

private:
    void MakeCells(CalendarDay& first);
    void PlaceCells() const;
    void PaintHeader(const CalendarData& data, DateTime firstDay);
    void PaintCells(const CalendarData& data, DateTime firstDay) const;

    std::vector<Handle<CalendarDay>> days_;
};

}  // namespace KDX
