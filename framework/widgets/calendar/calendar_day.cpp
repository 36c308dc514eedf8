/*
 * Ties a calendar cell to its toggle and its text. OnBeforePain finds the label and subscribes to
 * the toggle; from then on, a toggle that goes on raises OnSelectedEvent with the cell's day.
 */
#include "framework/widgets/calendar/calendar_day.h"

#include "framework/core/exceptions.h"
#include "framework/core/view/view_markers.h"
#include "framework/views/binding/binding_markers.h"

namespace KDX {

REFLECT(CalendarDayData) {
    type.Base<ViewListItemDataBase>();
    type.Field("Year", &CalendarDayData::Year).Mark<DontAutoBindToUIAttribute>();
    type.Field("Month", &CalendarDayData::Month).Mark<DontAutoBindToUIAttribute>();
    type.Field("Day", &CalendarDayData::Day).Mark<AutoBindToUIAttribute>("DayText");
}

REFLECT(CalendarDay) {
    type.Base<ScrollViewItemOf<CalendarDayData>>();
    type.Field("DayText", &CalendarDay::DayText);
}

void CalendarDay::OnBeforePain() {
    ScrollViewItemOf::OnBeforePain();
    if (!DayText) DayText = GetNode().GetComponentInChildren<UI::Text>();
    if (!DayText) throw KDXEngineException("not found ui node:DayText");
    toggleChanges_ = Toggle().onValueChanged.Subscribe([this](bool on) { OnSelected(on); });
}

void CalendarDay::OnBeforeDestroy() {
    // The handler holds a bare pointer to this cell, so the subscription ends before the base
    // class tears down.
    toggleChanges_.Cancel();
    ScrollViewItemOf::OnBeforeDestroy();
}

void CalendarDay::OnSelected(bool on) const {
    if (on) OnSelectedEvent.Raise(Day);
}

}  // namespace KDX
