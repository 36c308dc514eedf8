/*
 * Draws one month of daily games on a fixed set of calendar cells, lets the player pick a day and
 * deals that day's game. Opening redraws the month, then shows either the guide or the animation
 * of a crown just won. A tap on play or replay only notes the day and starts the close; the game
 * is requested in `AfterClose`, when the game window is back. The month on display is kept in the
 * player's daily records, and `FindItem` reads it from there. `udDaily` has to be set before the
 * window is shown, because `BeforeShow` already reads it.
 */
#include "game/screens/daily/ui_daily.h"

#include "game/screens/hub/ui_controller.h"
#include "game/screens/options/ui_option.h"
#include "game/services/analytics/analytics_key.h"
#include "game/services/analytics/rozizidev_analytics.h"
#include "game/services/game_start.h"
#include "game/services/localization/i18n_manager.h"
#include "game/services/messages/event_manager.h"
#include "game/services/player/player_manager.h"
#include "game/services/settings/setting_manager.h"
#include "platform/reflection/reflect.h"
#include "platform/tasks/waits.h"
#include "platform/time/wall_clock.h"

namespace game {
namespace {

// `AfterShow` writes the flag under the key that `PopGuid` reads, so both have to use this
// constant.
constexpr std::string_view kGuideSeenKey = "ShowDailyGuide";
constexpr std::string_view kCrownClip = "UIDaily_collectcrown";
constexpr float kMedalDelay = 0.2F;
constexpr float kRedrawDelay = 0.1F;

// A reference into the player's data: setting `showingYear` or `showingMonth` through it changes
// the record itself.
DailyData& Records() {
    return PlayerManager::Instance()->GetDaily();
}

}  // namespace

// `OnNtfValueChanged` and the two `GM_Click` methods are registered by name here and get no
// listener in `OnStart`, so a rename has to keep these strings.
REFLECT(UIDaily) {
    type.Name("Pento.UIDaily");
    type.Base<UIMyDialog>();
    type.Field("closeBtn", &UIDaily::closeBtn_);
    type.Field("nextMonthBtn", &UIDaily::nextMonthBtn_);
    type.Field("preMonthBtn", &UIDaily::preMonthBtn_);
    type.Field("playBtn", &UIDaily::playBtn_);
    type.Field("replayBtn", &UIDaily::replayBtn_);
    type.Field("guideBtn", &UIDaily::guideBtn_);
    type.Field("calendarTrans", &UIDaily::calendarTrans_);
    type.Field("nextImageNomal", &UIDaily::nextImageNomal_);
    type.Field("nextImageNone", &UIDaily::nextImageNone_);
    type.Field("preImageNomal", &UIDaily::preImageNomal_);
    type.Field("preImageNone", &UIDaily::preImageNone_);
    type.Field("monthTitleText", &UIDaily::monthTitleText_);
    type.Field("medalSlider", &UIDaily::medalSlider_);
    type.Field("medalDaysText", &UIDaily::medalDaysText_);
    type.Field("medalCompleteIcons", &UIDaily::medalCompleteIcons_);
    type.Field("getCrownAnim", &UIDaily::getCrownAnim_);
    type.Field("getCrownGo", &UIDaily::getCrownGo_);
    type.Field("ntfToggle", &UIDaily::ntfToggle_);
    type.Method("OnNtfValueChanged", &UIDaily::OnNtfValueChanged);
    type.Method("GM_Click_1", &UIDaily::GM_Click_1);
    type.Method("GM_Click_2", &UIDaily::GM_Click_2);
}

void UIDaily::OnStart() {
    closeBtn_->onClick.Add(*this, &UIDaily::OnCloseClick);
    preMonthBtn_->onClick.Add(*this, &UIDaily::OnPreBtnClick);
    nextMonthBtn_->onClick.Add(*this, &UIDaily::OnNextBtnClick);
    playBtn_->onClick.Add(*this, &UIDaily::OnPlayBtnClick);
    replayBtn_->onClick.Add(*this, &UIDaily::OnReplayBtnClick);
    guideBtn_->onClick.Add(*this, &UIDaily::OnGuideBtnClick);
    SetSafeContentLayout();
}

// The calendar is drawn from the records, where a day just won already counts as solved. Its crown
// is therefore taken off again after `ShowDaily`, for the animation to bring it back.
void UIDaily::BeforeShow() {
    UIController::Instance()->ShowGame(false, false);
    dayToPlay_.reset();
    // Set without notice, or merely opening the window would run `OnNtfValueChanged`, which saves
    // the setting and logs an event.
    ntfToggle_->SetIsOnWithoutNotify(SettingManager::Instance()->Notification());
    InitCalendarItem();
    ShowDaily();
    if (!udDaily || !udDaily->showCrownAnim) return;

    // The crown is yet to arrive.
    QKLog::Debug("udDaily.showCrownAnim");
    if (const UIDailyDateItem* const item = FindItem(udDaily->date)) item->SetDone(false);
    // Only the highlight goes. `selectedDateItem_` still points to the day, so the play button
    // keeps working during the animation.
    if (selectedDateItem_) selectedDateItem_->SetSelectd(false);
}

void UIDaily::AfterShow() {
    if (PopGuid()) {
        EventManager::PostMessage(MsgType::UI_ShowDailyGuide);
        QKPrefs::SaveBool(kGuideSeenKey, true);
    } else {
        ShowGetCrownAnim();
    }
}

void UIDaily::BeforeClose() {
    // A won game has put the toolbar away, and without a new deal nothing else brings it back.
    if (!dayToPlay_) EventManager::PostMessageData(MsgType::UI_ShowBottomState, true);
}

// The day is emptied as it is read, so that it is dealt once, and the game window is shown before
// the new game is requested. Without a noted day the player returns to the game as it was.
void UIDaily::AfterClose() {
    UIController::Instance()->ShowGame(true, false);
    if (const auto day = std::exchange(dayToPlay_, std::nullopt)) DailyPlay(*day);
}

bool UIDaily::PopGuid() {
    return !QKPrefs::GetOnceFlag(kGuideSeenKey) && Records().TotalCrown() == 0;
}

// The cells are made at the first showing and reused for every month. Their order under
// `calendarTrans_` matters, since a day is found by its index.
void UIDaily::InitCalendarItem() {
    if (!dailyItemList_.empty()) return;

    for (Node* place : calendarTrans_->Children()) {
        QKLog::Debug(place->Name());
        UIDailyDateItem& item = UIDailyDateItem::Create(*place);
        item.tapCallback = WhileAlive(*this, [this](UIDailyDateItem& tapped) { OnDateItemClick(tapped); });
        dailyItemList_.emplace_back(&item);
    }
    kLog.Debug("calendarItemList : {0}", dailyItemList_.size());
}

// A year or month of 0 means that no month has been shown yet; the current one is then opened as
// if by the next button.
void UIDaily::ShowDaily() {
    if (Records().showingYear != 0 && Records().showingMonth != 0) {
        ShowMonthCalendar(Records().showingYear, Records().showingMonth);
    } else {
        OnNextBtnClick();
    }
}

// Stores the month as the one shown, dates the cells and selects the latest playable day that is
// still unsolved. If today is the 14th and only the 12th is unsolved, the 12th is selected; with
// all 14 solved, the 14th is.
void UIDaily::ShowMonthCalendar(int year, int month) {
    Records().showingYear = year;
    Records().showingMonth = month;
    const DateTime first(year, month, 1);
    SetMonthTitle(first);

    const int days = DateTime::DaysInMonth(year, month);
    const int playableDays = Clock().Today().Month() == month ? Clock().Today().Day() : days;
    // Day 1 falls on the cell whose index is its weekday. With a weekday of 3, day 1 is cell 3 and
    // day 30 is cell 32; `at` throws if the calendar has too few cells.
    const auto itemOf = [&](int day) { return dailyItemList_.at(first.DayOfWeek() + day - 1); };

    // Forgotten before the cells get new dates, because the same cell is about to stand for
    // another day.
    selectedDateItem_ = nullptr;
    for (int i = 0; i < std::ssize(dailyItemList_); ++i) {
        dailyItemList_[i]->Show(i >= first.DayOfWeek() && i < first.DayOfWeek() + days);
    }
    std::optional<int> latestUnsolved;
    for (int day = 1; day <= days; ++day) {
        const bool solved = Records().GetScore(year, month, day) > 0;
        itemOf(day)->SetDate({year, month, day}, solved, day > playableDays);
        if (!solved && day <= playableDays) latestUnsolved = day;
    }
    // Has to follow the loop: `SetDate` decides whether a cell can be clicked, and
    // `SetSelectedDateItem` ignores one that cannot.
    SetSelectedDateItem(*itemOf(latestUnsolved.value_or(playableDays)));
    UpdateMetalBar(year, month);
}

void UIDaily::SetMonthTitle(DateTime month) const {
    monthTitleText_->SetText(Localize(Format("daily.month_{0}", month.Month())));
}

// True while last month is shown. Just two months can be visited, so one arrow is always enabled
// and the other disabled.
void UIDaily::SetNextBtnActive(bool active) const {
    nextMonthBtn_->SetInteractable(active);
    nextImageNomal_->GetNode().SetActive(active);
    nextImageNone_->GetNode().SetActive(!active);
    preMonthBtn_->SetInteractable(!active);
    preImageNomal_->GetNode().SetActive(!active);
    preImageNone_->GetNode().SetActive(active);
}

// A day that cannot be clicked leaves the former selection and the buttons untouched.
void UIDaily::SetSelectedDateItem(UIDailyDateItem& item) {
    if (!item.IsClickAble()) return;

    if (selectedDateItem_) selectedDateItem_->SetSelectd(false);
    selectedDateItem_ = &item;
    item.SetSelectd(true);
    UpdateStatisticsInfo(item.Date());
}

void UIDaily::UpdateStatisticsInfo(DateTime date) const {
    const bool solved = Records().Solved(date.Year(), date.Month(), date.Day());
    getCrownGo_->SetActive(solved);
    playBtn_->GetNode().SetActive(!solved);
    replayBtn_->GetNode().SetActive(solved);
}

// In a month of 30 days the medals need 10, 20 and 30 solved days and sit at 0.33, 0.67 and 1
// along the bar; 15 solved days fill it to 0.5 and show the first medal.
void UIDaily::UpdateMetalBar(int year, int month) const {
    const int solved = Records().GetCompleteCount(year, month);
    const int days = DateTime::DaysInMonth(year, month);
    const std::array daysNeeded{kDaysForMedal[0], kDaysForMedal[1], days};

    for (int i = 0; i < std::ssize(medalCompleteIcons_); ++i) {
        // A medal about to be animated stays hidden although it is earned. Once the routine has
        // cleared `showMedalAnim`, the next redraw shows it.
        const bool isYetToArrive = udDaily && udDaily->showMedalAnim && udDaily->showMedalIndex == i;
        medalCompleteIcons_[i]->ShowMedal(solved >= daysNeeded.at(i) && !isYetToArrive);
        // Over the point of the bar at which it is won, which depends on the month's length.
        const Vec2 anchor{static_cast<float>(daysNeeded.at(i)) / days, 0.5F};
        medalCompleteIcons_[i]->GetNode().SetAnchors(anchor, anchor);
    }
    medalSlider_->SetValue(static_cast<float>(solved) / days);
    medalDaysText_->SetText(ToText(days));
}

// Uses the same index rule as `ShowMonthCalendar`, and the two have to change together. The check
// of the month comes first, since the cell would otherwise carry a date of another month.
UIDailyDateItem* UIDaily::FindItem(DateTime date) const {
    if (date.Year() != Records().showingYear || date.Month() != Records().showingMonth) return nullptr;
    return dailyItemList_.at(DateTime(date.Year(), date.Month(), 1).DayOfWeek() + date.Day() - 1);
}

void UIDaily::ShowGetCrownAnim() {
    if (!udDaily) return;
    QKLog::Debug("udDaily.showCrownAnim");
    StartRoutine(DoShowGetCrownAnim());
}

// Plays the crown, puts it on its day, then plays the medal if one was won, and finally redraws
// the month. The flag is cleared at the start, so a second run for the same win ends at once and
// the medal is reached only by way of a crown.
Routine UIDaily::DoShowGetCrownAnim() {
    if (!std::exchange(udDaily->showCrownAnim, false)) co_return;

    // Copied because `udDaily` can be replaced or emptied during the waits below; that is also why
    // it is tested again before the medal.
    const UDDaily won = *udDaily;
    const UIDailyDateItem* const item = FindItem(won.date);
    // If the month shown is not that of the win, there is no cell to fly to, and the calendar's
    // own position serves.
    getCrownAnim_->GetNode().SetWorldPosition((item ? item->GetNode() : *calendarTrans_).WorldPosition());
    getCrownAnim_->Play(kCrownClip);
    while (getCrownAnim_->IsPlaying(kCrownClip)) co_await WaitNextFrame();
    ShowDailyItemCrown(won.date);

    if (udDaily && std::exchange(udDaily->showMedalAnim, false)) {
        co_await WaitSeconds(kMedalDelay);
        if (won.showMedalIndex >= 0 && won.showMedalIndex < std::ssize(medalCompleteIcons_)) {
            medalCompleteIcons_[won.showMedalIndex]->PlayGetMedalAnim();
        }
    }
    // The redraw shows the medal's icon, now that its flag is cleared, and selects a day again.
    co_await WaitSeconds(kRedrawDelay);
    ShowMonthCalendar(Records().showingYear, Records().showingMonth);
}

void UIDaily::ShowDailyItemCrown(DateTime date) const {
    if (const UIDailyDateItem* const item = FindItem(date)) item->SetDone(true);
}

// `Now` supplies the rest of the request, and the chosen day then replaces its date.
void UIDaily::DailyPlay(DateTime day) const {
    GameStart request = GameStart::Now(GameMode::Daily);
    request.dateTime = day;
    EventManager::PostMessageData(MsgType::Game_NewGame, request);
}

void UIDaily::OnPreBtnClick() {
    // The year is taken from the shifted date too: in January the month before is December of the
    // previous year.
    const DateTime lastMonth = Clock().Today().AddMonths(-1);
    SetNextBtnActive(true);
    ShowMonthCalendar(lastMonth.Year(), lastMonth.Month());
}

void UIDaily::OnNextBtnClick() {
    const DateTime today = Clock().Today();
    SetNextBtnActive(false);
    ShowMonthCalendar(today.Year(), today.Month());
}

void UIDaily::OnPlayBtnClick() {
    // A second close would start the close over, and a tap after the close button would deal a declined game.
    if (IsClosing()) return;
    // Without a selection `dayToPlay_` stays empty, and the window closes without dealing.
    if (selectedDateItem_) dayToPlay_ = selectedDateItem_->Date();
    Close(true);
}

void UIDaily::OnGuideBtnClick() const {
    EventManager::PostMessage(MsgType::UI_ShowDailyGuide);
}

void UIDaily::OnDateItemClick(UIDailyDateItem& item) {
    kLog.Debug("OnDateItemClick : {0:M/d/yyyy}", item.Date());
    SetSelectedDateItem(item);
}

void UIDaily::OnNtfValueChanged(bool value) const {
    SettingManager::Instance()->SetNotification(value);
    RozizidevAnalytics::Instance()->LogEvent(AnalyticsKey::Daily_Ntf, ToText(value));
}

void UIDaily::GM_Click_1() const {
    UIOption::CheckGM(UIOption::GmLetter(1));
}

void UIDaily::GM_Click_2() const {
    UIOption::CheckGM(UIOption::GmLetter(2));
}

}  // namespace game
