#pragma once

#include "framework/widgets/bindable/text.h"
#include "framework/widgets/bindable/toggle.h"
#include "framework/widgets/lists/scroll_view_item_of.h"
#include "platform/time/date_time.h"

namespace KDX {

/// The record of one cell. A cell outside the month has a day below 1, or past the month's last.
struct CalendarDayData : ViewListItemDataBase {
    static void Describe(TypeBuilder<CalendarDayData>& type);

    CalendarDayData(int year, int month, int day) : Year(year), Month(month), Day(day) {}

    int Year;
    int Month;
    int Day;
};

/// One cell of a `Calendar`: a `UI::Toggle`, with the day's number in the `UI::Text` "DayText".
class CalendarDay : public ScrollViewItemOf<CalendarDayData> {
public:
    static void Describe(TypeBuilder<CalendarDay>& type);

    /// A toggle item, so that a hidden cell cannot be picked.
    CalendarDay() { ToggleGroup = true; }

    UI::Toggle& Toggle() const { return GetNode().GetOrAddComponent<UI::Toggle>(); }
    void SetSelected(bool on) const { Toggle().SetIsOn(on); }

    Handle<UI::Text> DayText;
    DateTime Day;

    /// When its toggle goes on.
    Event<DateTime> OnSelectedEvent;

protected:
    void OnBeforePain() override;
    void OnBeforeDestroy() override;

private:
    void OnSelected(bool on) const;

    Subscription toggleChanges_;
};

}  // namespace KDX
