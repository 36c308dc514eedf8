/*
 * Runs a month calendar built from a small template with a single day cell, on a clock fixed at 31
 * March 2024, 14:00. Tests tap cells or the two paging buttons, step a few frames and compare the
 * title, the cells and the last date reported by the selection event. Cells are named from zero,
 * so "day:19" is the 20th.
 */
#include "framework/widgets/calendar/calendar.h"

#include <gmock/gmock.h>

#include "framework/widgets/bindable/no_selected_button.h"
#include "platform/templates/template.h"
#include "tests/framework/bundled_app.h"

namespace KDX {
namespace {

class MonthCalendar : public testing::Test {
protected:
    MonthCalendar() {
        // Set before the calendar is created, since the month it first shows comes from this
        // clock.
        app.GetClock().SetNow({2024, 3, 31, 14});
        app.WriteAsset("Month.json", R"({"components": {"Calendar": {}, "ToggleGroup": {}}, "children": [
            {"name": "mMonthText", "components": {"Text": {}}},
            {"name": "LeftBtn", "position": [-200, 400], "components": {"HitArea": {}, "NoSelectedButton": {}}},
            {"name": "RightBtn", "position": [200, 400], "components": {"HitArea": {}, "NoSelectedButton": {}}},
            {"name": "Days", "size": 495, "children": [{"name": "Day", "size": 60,
                "components": {"HitArea": {}, "KDX.UI.Toggle": {"group": "../.."}, "CalendarDay": {}},
                "children": [{"name": "DayText", "components": {"KDX.UI.Text": {}}}]}]}]})");
        calendar = &Instantiate("Month", &app.Find("Root")).RequireComponent<Calendar>();
        calendar->OnSelectedDayChangedEvent.Add(*calendar, [this](DateTime day) { reported = day; });
        app.Step(4);
    }

    void SetRange(DateTime start, DateTime end, DateTime show) {
        calendar->ViewLogic()->SetCalendar(start, end, show, false);
        app.Step(3);
    }

    void Turn(std::string_view button) {
        app.Tap(button);
        app.Step(3);
    }

    bool CanTurn(std::string_view button) const { return app.Get<NoSelectedButton>(button).IsInteractable(); }
    std::string Title() const { return app.Get<Text>("mMonthText").GetText(); }

    test::BundledApp app;
    Handle<Calendar> calendar;
    DateTime reported;
};

TEST_F(MonthCalendar, LaysTheMonthOutFromItsFirstWeekday) {
    const Node& first = app.Find("day:0");  // A Friday.
    EXPECT_EQ(Title(), "2024-Mar");
    // Five cells come before Friday the 1st, so a row starts on Sunday.
    EXPECT_EQ(first.SiblingIndex(), 5);
    // Cells lie 70 apart, with the first centre 35 in from the edge, and 247.5 is half of 495.
    // Column 5 gives 35 + 350 - 247.5 = 137.5.
    EXPECT_EQ(first.LocalPosition(), Vec3(35 + 5 * 70 - 247.5F, 247.5F - 35, 0));
    EXPECT_EQ(app.Get<Text>("day:30/DayText").GetText(), "31");
    EXPECT_EQ(std::ranges::count_if(first.Parent()->GetComponentsInChildren<CalendarDay>(), &CalendarDay::Visible), 31);
    EXPECT_EQ(calendar->ViewData()->startDay, DateTime(2024, 3, 1, 14));
    EXPECT_FALSE(CanTurn("LeftBtn") || CanTurn("RightBtn"));

    // A blank cell before the 1st. Tapping it must leave the reported date at the initial 31
    // March.
    app.Tap("day:-1");
    EXPECT_EQ(reported, DateTime(2024, 3, 31));
    app.Tap("day:0");
    EXPECT_EQ(reported, DateTime(2024, 3, 1));
    // The record keeps the time of day from the clock, while the event reports the bare date.
    EXPECT_EQ(calendar->ViewData()->SelectedDay, DateTime(2024, 3, 1, 14));
}

TEST_F(MonthCalendar, PagesWithinItsRangeAndRefusesDaysOutsideIt) {
    const auto formerRecord = app.Get<CalendarDay>("day:0").ViewData();
    SetRange({2024, 1, 1}, {2024, 3, 20}, {2024, 2, 10});
    // The selected 31st does not exist in February 2024 and becomes the 29th, the last day.
    // January then gets the 29th as well, so the 31st is not remembered.
    EXPECT_EQ(reported, DateTime(2024, 2, 29));
    EXPECT_TRUE(formerRecord->Expired());

    Turn("LeftBtn");
    // The range starts in January, so the second turn has no effect. The three turns to the right
    // likewise stop in March.
    Turn("LeftBtn");
    EXPECT_EQ(Title(), "2024-Jan");
    EXPECT_EQ(reported, DateTime(2024, 1, 29));

    for (int i = 0; i < 3; ++i) Turn("RightBtn");
    EXPECT_EQ(Title(), "2024-Mar");
    app.Tap("day:19");
    // The 21st lies past the end of the range, so the report stays at the 20th.
    app.Tap("day:20");
    EXPECT_EQ(reported, DateTime(2024, 3, 20));

    SetRange({2024, 1, 1}, {2030, 1, 1}, {2029, 1, 1});
    EXPECT_EQ(Title(), "2024-Mar");
}

TEST_F(MonthCalendar, ReportsTheNewDateWhenTheSameCellStaysSelected) {
    // February and March 2023 both begin on a Wednesday, so the 10th falls on the same cell. Its
    // toggle does not change when the page turns, yet the new date must be reported.
    SetRange({2023, 1, 1}, {2023, 12, 31}, {2023, 2, 1});
    app.Tap("day:9");
    Turn("RightBtn");
    EXPECT_EQ(reported, DateTime(2023, 3, 10));
}

}  // namespace
}  // namespace KDX
