/*
 * Presents the result of a won game and leads on to the next one. BeforeShow fills the window from
 * udGameScore_, resets the animator and, for a daily game, records the day. AfterShow triggers the
 * new game button and may open the rating window after a short wait. From there the player leaves
 * either through OnNewGameClick or, after a video, through DoubleTheStars, and both close the
 * window. Work still running in routines is stopped in AfterClose.
 */
#include "game/screens/result/ui_game_complete.h"

#include "game/engine/deals/level_manager.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/rewards/watch_video.h"
#include "game/services/localization/i18n_manager.h"
#include "game/services/localization/local_numbers.h"
#include "game/services/messages/event_manager.h"
#include "game/services/player/player_manager.h"
#include "game/services/themes/theme_manager.h"
#include "game/services/tools/resources_tools.h"
#include "platform/motion/tweens.h"
#include "platform/reflection/reflect.h"
#include "platform/tasks/waits.h"
#include "sdk/rating/rate_controller.h"

namespace game {
namespace {

// This key is kept in the player's preferences; under another name, players who have seen the tip
// would count as new to it.
constexpr std::string_view kStarUseSeenKey = "StarUseDesc_Show";
// These numbers have to match the order of the layers in gameCompleteAnimator_.
constexpr int kButtonLayer = 1;
constexpr int kRecordLayer = 2;
constexpr float kRateDelay = 0.6F;
constexpr float kProgressSeconds = 0.5F;
// Shorter than kProgressSeconds, so the text changes 0.1 seconds before the bar stops.
constexpr float kProgressTextDelay = 0.4F;

std::string ProgressText(int value) {
    return Format("{0}/{1}", value, PlayerManager::WinProgressMax);
}

/// The medal that the month's nth solved day earns, or -1.
int MedalFor(int solvedDays, DateTime month) {
    // Tests for an exact count, so a medal comes up on the day that reaches it and not on the days
    // after. In a month of 30 days, the 30th solved day gives 2, unless 30 is one of the two
    // thresholds, which are tested first.
    if (solvedDays == kDaysForMedal[0]) return 0;
    if (solvedDays == kDaysForMedal[1]) return 1;
    return solvedDays == DateTime::DaysInMonth(month.Year(), month.Month()) ? 2 : -1;
}

}  // namespace

REFLECT(UIGameComplete) {
    type.Name("Pento.UIGameComplete");
    type.Base<UIMyDialog>();
    type.Field("scoreText", &UIGameComplete::scoreText_);
    type.Field("stepText", &UIGameComplete::stepText_);
    type.Field("timeText", &UIGameComplete::timeText_);
    type.Field("recordText", &UIGameComplete::recordText_);
    type.Field("todayBestText", &UIGameComplete::todayBestText_);
    type.Field("newGameBtn", &UIGameComplete::newGameBtn_);
    type.Field("newGameText", &UIGameComplete::newGameText_);
    type.Field("progressText", &UIGameComplete::progressText_);
    type.Field("bestPlayerText", &UIGameComplete::bestPlayerText_);
    type.Field("control", &UIGameComplete::control_);
    type.Field("gameCompleteAnimator", &UIGameComplete::gameCompleteAnimator_);
    type.Field("progressBg", &UIGameComplete::progressBg_);
    type.Field("progressBar", &UIGameComplete::progressBar_);
    type.Field("rewardTheme", &UIGameComplete::rewardTheme_);
    type.Field("rewardThemeImage", &UIGameComplete::rewardThemeImage_);
    type.Field("rewardStar", &UIGameComplete::rewardStar_);
    type.Field("rewardStarText", &UIGameComplete::rewardStarText_);
    type.Field("starText", &UIGameComplete::starText_);
    type.Field("starRewardVideoBtn", &UIGameComplete::starRewardVideoBtn_);
    type.Field("accountStarText", &UIGameComplete::accountStarText_);
    type.Field("newBestTags", &UIGameComplete::newBestTags_);
    type.Field("starUseDescBtn", &UIGameComplete::starUseDescBtn_);
    type.Field("starUseDescCancelBtn", &UIGameComplete::starUseDescCancelBtn_);
    type.Field("starDescTrans", &UIGameComplete::starDescTrans_);
    type.Method("AdvanceProgressBar", &UIGameComplete::AdvanceProgressBar);
    type.Method("play_sound_star_fly", &UIGameComplete::play_sound_star_fly);
    type.Method("play_sound_star_collect", &UIGameComplete::play_sound_star_collect);
    type.Method("play_sound_collect_coin", &UIGameComplete::play_sound_collect_coin);
    type.Method("play_sound_collect_coins", &UIGameComplete::play_sound_collect_coins);
    type.Method("play_sound_Coins_Showt", &UIGameComplete::play_sound_Coins_Showt);
}

void UIGameComplete::OnStart() {
    newGameBtn_->onClick.Add(*this, &UIGameComplete::OnNewGameClick);
    starRewardVideoBtn_->onClick.Add(*this, &UIGameComplete::OnStarRewardVideoClick);
    starUseDescBtn_->onClick.Add(*this, &UIGameComplete::OnClickStarUseDescBtn);
    starUseDescCancelBtn_->onClick.Add(*this, &UIGameComplete::OnClickStarUseDescCancelBtn);
}

void UIGameComplete::BeforeShow() {
    // Both layers may still hold the state that an earlier showing left them in.
    gameCompleteAnimator_->Play("ButtonReset", kButtonLayer);
    gameCompleteAnimator_->Play("RecordReset", kRecordLayer);
    SetFigures();
    // Starts from the progress before this win; AdvanceProgressBar later moves the bar to
    // WinProgress.
    SetProgressBar(udGameScore_.OldWinProgress);
    PlaySound(SoundRes::victory);

    const bool isDaily = udGameScore_.Mode == GameMode::Daily;
    if (isDaily) UpdateDaily();
    newGameText_->SetText(Localize(isDaily ? "menu.continue" : "menu.newGame"));
    // A daily result has no video offer, as DoubleTheStars goes on to a Winnable game instead of
    // the daily screen.
    starRewardVideoBtn_->GetNode().SetActive(!isDaily);
    starText_->SetText(NumberText(udGameScore_.OldStar));
    SetReward();
    SetBestPlayerText();

    // Collapses the tip to nothing until SetStarUseDescActive opens it.
    starDescTrans_->SetLocalScale(Vec3(0));
    starUseDescBtn_->GetNode().SetActive(!QKPrefs::GetOnceFlag(kStarUseSeenKey));
}

void UIGameComplete::SetFigures() const {
    scoreText_->SetText(NumberText(udGameScore_.Score));
    timeText_->SetText(udGameScore_.Time);
    stepText_->SetText(NumberText(udGameScore_.Step));
    recordText_->SetText(NumberText(udGameScore_.Record));
    todayBestText_->SetText(NumberText(udGameScore_.TodayBest));
    accountStarText_->SetText(Format("+{0}", udGameScore_.AddStar));
    for (std::size_t i = 0; i < newBestTags_.size(); ++i) {
        // The index is checked first because the two lists may differ in length: with 5 tags and 3
        // flags, tags 3 and 4 are hidden.
        newBestTags_[i]->SetActive(i < udGameScore_.IsNewBest.size() && udGameScore_.IsNewBest[i]);
    }
}

Vec2 UIGameComplete::ProgressBarSize(int value) const {
    // Takes the width as a share of the background and keeps the bar's own height. On a background
    // 300 wide, half of WinProgressMax gives a width of 150.
    return {progressBg_->Size().x * value / PlayerManager::WinProgressMax, progressBar_->SizeDelta().y};
}

void UIGameComplete::SetProgressBar(int value) const {
    // A tween left from an earlier showing would go on resizing the bar after it is set here.
    KillTweensOf(*progressBar_);
    progressBar_->SetSizeDelta(ProgressBarSize(value));
    progressText_->SetText(ProgressText(value));
}

Routine UIGameComplete::DoProgressBarAnim(int value) {
    TweenSizeDelta(*progressBar_, ProgressBarSize(value), kProgressSeconds);
    co_await WaitSeconds(kProgressTextDelay);
    progressText_->SetText(ProgressText(value));
}

// Prepares what OnNewGameClick sends to the daily screen. Assigning a new value first clears the
// crown and medal of an earlier game.
void UIGameComplete::UpdateDaily() {
    const DateTime date = udGameScore_.Date;
    currentUDDaily_ = {.date = date};
    DailyData& daily = PlayerManager::Instance()->GetDaily();
    // A day that was already solved brings no crown or medal, and its stored score is left as it
    // is.
    if (daily.Solved(date.Year(), date.Month(), date.Day())) return;

    currentUDDaily_.showCrownAnim = true;
    // The + 1 stands for this day, which is not recorded until SetTodayScore below. With 9 days
    // solved so far, MedalFor is asked about the 10th; after recording, the day would be counted
    // twice.
    currentUDDaily_.showMedalIndex = MedalFor(daily.GetCompleteCount(date.Year(), date.Month()) + 1, date);
    currentUDDaily_.showMedalAnim = currentUDDaily_.showMedalIndex >= 0;
    daily.SetTodayScore(date.Year(), date.Month(), date.Day(), udGameScore_.Score);
}

void UIGameComplete::SetReward() const {
    const ThemeData* const theme = ThemeManager::Instance()->GetThemeData(udGameScore_.getThemeReward);
    rewardTheme_->SetActive(theme != nullptr);
    rewardThemeImage_->SetSprite(theme ? ResourcesTools::LoadBackground(theme->res) : nullptr);

    // A theme takes precedence: the stars appear when no theme is named and their amount is not 0.
    rewardStar_->SetActive(udGameScore_.getThemeReward.empty() && udGameScore_.getStarReward != 0);
    rewardStarText_->SetText(Format("+ {0}", udGameScore_.getStarReward));
}

void UIGameComplete::SetBestPlayerText() const {
    const float share = LevelManager::GetCompleteTimeWinPercent(udGameScore_.TimeSeconds);
    bestPlayerText_->SetText(Localize("menu.bestPlayer", Format("<color=#ffdd00>{0}</color>", PercentText(share, 1))));
}

void UIGameComplete::AfterShow() {
    StartRoutine(DoCompleteAnim());
}

Routine UIGameComplete::DoCompleteAnim() {
    EventManager::PostMessage(MsgType::UI_PlayerStarChanged);
    gameCompleteAnimator_->SetTrigger("OnTriggerShowNewGameBtn");
    if (!QK::RateController::Instance()->IsShowRate()) co_return;

    // Closing the window during this wait stops the routine, so the rating window does not open
    // over the next game.
    co_await WaitSeconds(kRateDelay);
    UIController::Instance()->ShowRate({});
}

void UIGameComplete::AfterClose() {
    // The timeline would go on, sounds and all, behind the next game.
    StopAllRoutines();
    gameCompleteAnimator_->Play("RecordReset", kRecordLayer);
}

void UIGameComplete::OnNewGameClick() {
    // Ignores a second click while the window is closing, which would start another game or post
    // the daily message again.
    if (IsClosing()) return;

    if (udGameScore_.Mode == GameMode::Daily) {
        // Carries the date together with the crown and medal that UpdateDaily worked out.
        EventManager::PostMessageData(MsgType::UI_ShowDaily, currentUDDaily_);
        kLog.Debug("currentUDDaily:{0}", currentUDDaily_.date);
    } else {
        control_->NewGame(GameStart::Now(udGameScore_.Mode));
    }
    Close(true);
}

void UIGameComplete::OnStarRewardVideoClick() {
    if (IsClosing()) return;

    // The video ends some time later and the callback uses this window, so it is wrapped in
    // WhileAlive.
    WatchVideoFor(WhileAlive(*this, [this] { DoubleTheStars(); }));
}

void UIGameComplete::DoubleTheStars() {
    PlayerManager::Instance()->SetStar(udGameScore_.AddStar, true);
    GameStart next = GameStart::Now(GameMode::Winnable);
    // Has to be set before next is passed on below.
    next.notShowInti = true;
    // The effect receives the balance from before the win, the same number that starText_ shows,
    // along with the game to start. That is why NewGame is not called here.
    UIController::Instance()->ShowEFStarCollect(udGameScore_.OldStar, next);
    Close(true);
}

void UIGameComplete::OnClickStarUseDescBtn() {
    SetStarUseDescActive(true);
    // Keeps the open tip from being triggered a second time.
    starUseDescBtn_->SetInteractable(false);
}

void UIGameComplete::OnClickStarUseDescCancelBtn() {
    SetStarUseDescActive(false);
    // The tip is done with for this showing. Its key is stored by now, so BeforeShow will keep the
    // button hidden and neither button has to be made clickable again.
    starUseDescBtn_->GetNode().SetActive(false);
    starUseDescCancelBtn_->SetInteractable(false);
}

void UIGameComplete::SetStarUseDescActive(bool active) const {
    if (active) {
        // BeforeShow left the scale at 0, which would hide the tip. On the way out the scale is
        // left to the animation.
        starDescTrans_->SetLocalScale(Vec3(1));
        QKPrefs::SetBool(kStarUseSeenKey, true);
    }
    gameCompleteAnimator_->SetTrigger(active ? "OnTriggerStarTipIn" : "OnTriggerStarTipOut");
}

}  // namespace game
