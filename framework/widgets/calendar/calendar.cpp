#include "framework/widgets/calendar/calendar.h"

#include <algorithm>

#include "framework/core/exceptions.h"
#include "framework/core/view/canvas_view.h"
#include "framework/core/view/view_utils.h"
#include "framework/widgets/bindable/no_selected_button.h"
#include "platform/host/device.h"
#include "platform/host/services.h"
#include "platform/text/format.h"

namespace KDX {
namespace {

constexpr int kDaysInWeek = 7;
constexpr int kCellCount = 6 * kDaysInWeek;

int LengthOfMonth(DateTime day) {
    return DateTime::DaysInMonth(day.Year(), day.Month());
}

void PaintCell(CalendarDay& cell, const CalendarData& data, int day) {
    cell.GetNode().SetName(Format("day:{0}", day - 1));
    if (const auto former = cell.ViewData()) MvcmvObjectExtentions::SetExpired(*former, true);
    cell.SetViewData(Make<CalendarDayData>(data.Show.Year(), data.Show.Month(), day));
    cell.SetSelected(false);
    cell.SetVisible(day >= 1 && day <= LengthOfMonth(data.Show));
    if (!cell.Visible()) return;

    cell.Day = DateTime(data.Show.Year(), data.Show.Month(), day);
    const bool isOpen = data.ShowMonthNotAliveDay || (data.startDay <= cell.Day && cell.Day <= data.endDay);
    cell.Toggle().SetEnable(isOpen, isOpen);
}

}  // namespace

REFLECT(Calendar) {
    type.Base<View<CalendarData, CalendarLogic>>();
    type.Method("LeftBtn_ClickHandler", &Calendar::LeftBtn_ClickHandler);
    type.Method("RightBtn_ClickHandler", &Calendar::RightBtn_ClickHandler);
    type.Event("OnSelectedDayChangedEvent", &Calendar::OnSelectedDayChangedEvent);
}

void Calendar::OnSelectedDay(DateTime day) {
    ViewData()->SetSelecteDay(day);
    OnSelectedDayChangedEvent.Raise(day);
}

void Calendar::OnBeforePain() {
    View::OnBeforePain();
    auto* const first = GetNode().GetComponentInChildren<CalendarDay>();
    if (!first) throw KDXEngineException("未找到 CalendarDayItem 组件");
    MakeCells(*first);
    PlaceCells();
    Group().SetAllowSwitchOff(false);
}

void Calendar::OnBeforeDestroy() {
    for (CalendarDay* cell : days_) {
        if (cell) cell->OnSelectedEvent.Remove(*this);
    }
    View::OnBeforeDestroy();
}

void Calendar::OnPain(CalendarData& data) {
    View::OnPain(data);
    const DateTime firstDay(data.Show.Year(), data.Show.Month(), 1);
    PaintHeader(data, firstDay);
    if (!days_.empty()) PaintCells(data, firstDay);
}

void Calendar::MakeCells(CalendarDay& first) {
    days_ = {&first};
    while (days_.size() < kCellCount) {
        days_.emplace_back(ViewUtils::CloneTo(&first))->Toggle().SetGroup(&Group());
    }
    for (CalendarDay* cell : days_) cell->OnSelectedEvent.Add(*this, &Calendar::OnSelectedDay);
}

void Calendar::PlaceCells() const {
    const Rect area = days_.front()->GetNode().Parent()->LocalRect();
    const Vec2 cell = glm::floor(area.Size() / static_cast<float>(kDaysInWeek));
    for (int i = 0; i < kCellCount; ++i) {
        const Vec2 offset = (Vec2(i % kDaysInWeek, i / kDaysInWeek) + 0.5F) * cell;
        days_[i]->GetNode().SetLocalPosition({area.Min().x + offset.x, area.Max().y - offset.y, 0});
    }
}

void Calendar::PaintHeader(const CalendarData& data, DateTime firstDay) {
    const auto offer = [this](std::string_view button, bool isInRange) {
        ViewUtils::GetChildNotNull<NoSelectedButton>(this, button).SetEnable(isInRange, isInRange);
    };
    auto& month = ViewUtils::GetChildNotNull<CanvasView>(this, "mMonthText");
    // Strictly after: a range that begins on the first has no moment in the month before.
    offer("LeftBtn", firstDay > data.startDay);
    offer("RightBtn", firstDay.AddMonths(1) <= data.endDay);
    month.SetUIWithValue(data.Show.ToString("yyyy-MMM", Device().locale));
}

void Calendar::PaintCells(const CalendarData& data, DateTime firstDay) const {
    const int firstCell = firstDay.DayOfWeek();
    // All go off for a moment, so that a cell that stays selected for another date reports that date.
    Group().SetAllowSwitchOff(true);
    for (int i = 0; i < kCellCount; ++i) PaintCell(*days_[i], data, i - firstCell + 1);
    Group().SetAllowSwitchOff(false);

    const int selected = std::min(data.SelectedDay.Day(), LengthOfMonth(firstDay));
    days_[firstCell + selected - 1]->SetSelected(true);
}

}  // namespace KDX
