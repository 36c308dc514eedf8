/*
 * Turns game events into analytics events and keeps the counts behind them. Level starts and wins
 * feed a stored play record; when the app resumes on a later day, that record is reported as a
 * retention day and begins anew. Stored flags keep one-time events from being sent again, also
 * across launches. Most events go to the analytics manager, while some milestones are tracked with
 * Adjust too. Init must run before the level methods can count, since it loads the record.
 */
#include "game/services/analytics/rozizidev_analytics.h"

#include <fmt/format.h>

#include "game/services/analytics/analytics_key.h"
#include "game/services/player/player_manager.h"
#include "game/services/settings/prefs_key.h"
#include "game/services/tools/held_counts.h"
#include "game/services/tools/pn_tools.h"
#include "platform/messaging/broadcaster.h"
#include "platform/standins/cloud/cloud_analytics.h"
#include "platform/time/frame_clock.h"
#include "sdk/ads/ad_max_m.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/attribution/qk_adjust.h"
#include "sdk/attribution/qk_adjust_key.h"
#include "sdk/attribution/tai_chi_plus.h"
#include "sdk/startup/ad_logic_manager.h"

namespace game {
namespace {

using QK::QKAdjust;
using QK::QKAdjustKey;

// Day 1 is the first day after the first login; the day of that login itself is not reported.
constexpr int kLastRetentionDay = 30;
constexpr int kLastDayWithWinCounts = 3;
// Highest first, because the search stops at the first threshold that is met.
constexpr int kDayWinThresholds[] = {13, 10, 7};
constexpr int kAdsPerEvent = 20;
constexpr int kWinsPerEvent = 10;
constexpr int kWinsOfOnceEvent = 20;

struct WinMilestone {
    int wins;
    // A pointer to member, so the token is read from the current key set when it is needed and not
    // copied into this table.
    std::string QKAdjustKey::* token;
};

constexpr WinMilestone kWinMilestones[] = {
    {3, &QKAdjustKey::game_complete_3},   {5, &QKAdjustKey::game_complete_5},   {10, &QKAdjustKey::game_complete_10},
    {20, &QKAdjustKey::game_complete_20}, {50, &QKAdjustKey::game_complete_50}, {100, &QKAdjustKey::game_complete_100},
};

// Only an exact count matches: 10 finds its row, 11 finds none.
const WinMilestone* FindMilestone(int wins) {
    const auto* const found = std::ranges::find(kWinMilestones, wins, &WinMilestone::wins);
    return found == std::end(kWinMilestones) ? nullptr : found;
}

/// Sets a once-only flag and flushes it. False when it was set already.
bool ClaimOnce(std::string_view key) {
    if (QKPrefs::GetOnceFlag(key)) return false;
    // The flag is set before the caller sends, so an event goes out at most once, even if the app
    // ends in between.
    QKPrefs::SaveBool(key, true);
    return true;
}

}  // namespace

REFLECT(RozizidevAnalytics) {
    type.Name("Pento.RozizidevAnalytics");
    type.Base<Component>();
}

void RozizidevAnalytics::Init() {
    showAdTime_ = HeldCount(QKPrefs::GetInt(PrefsKey::Player_ShowAd, 0));
    // The record is loaded before the listeners are added, because OnResume works on it.
    LoadPlayRound();
    Broadcasts().AddListener(QK::AnalyticsManager::MESSAGE_ANALYTICS_INIT, *this, &RozizidevAnalytics::OnResume);
    Broadcasts().AddListener(QK::AdMaxM::Msg_AdAdMax_OnPaidEvent, *this, &RozizidevAnalytics::OnAdMaxPaidTaiChiEvent);
}

void RozizidevAnalytics::LoadPlayRound() {
    playRound_ = QKPrefs::LoadFromJson<PlayRound>(PrefsKey::Player_PlayRound);
    if (playRound_) {
        playRound_->gameStart = HeldCount(playRound_->gameStart);
        playRound_->gameComplete = HeldCount(playRound_->gameComplete);
        return;
    }

    const int now = PNTools::UnixTimestamp();
    // Whether a player is new is settled once, when no record is stored yet: fewer than two games
    // played. Later launches keep the stored answer.
    playRound_ = {.loginTime = now, .firstloginTime = now, .isNewPlayer = PlayerManager::Instance()->PlayTime() < 2};
    SavePlayRound();
}

void RozizidevAnalytics::SavePlayRound() const {
    if (playRound_) QKPrefs::SaveString(PrefsKey::Player_PlayRound, ToJson(*playRound_).dump());
}

void RozizidevAnalytics::LogEvent(std::string_view name) const {
    QK::AnalyticsManager::Instance()->OnEvent(name);
}

void RozizidevAnalytics::LogEvent(std::string_view name, std::string_view value) const {
    QK::AnalyticsManager::Instance()->OnEvent(name, value, QK::AnalyticsAbstract::Mode::Undefine);
}

void RozizidevAnalytics::LogTwice(std::string_view name, const std::optional<std::string>& value) const {
    // Level_Start with the value 5 is sent as Level_Start and Level_Start_95, both with 5. Without
    // a value both go out as bare names.
    for (const std::string& event : {std::string(name), fmt::format("{}{}", name, AnalyticsKey::_095)}) {
        value ? LogEvent(event, *value) : LogEvent(event);
    }
}

void RozizidevAnalytics::AppStart_95() const {
    LogEvent(AnalyticsKey::App_Start_95);
}

void RozizidevAnalytics::AppStart_ST_95(bool ok) const {
    LogEvent(ok ? AnalyticsKey::App_Start_OK_95 : AnalyticsKey::App_Start_FAIL_95);
}

void RozizidevAnalytics::NT_95() const {
    LogEvent(AnalyticsKey::NT_95);
}

void RozizidevAnalytics::NT_OK() const {
    LogEvent(AnalyticsKey::NT_OK);
}

void RozizidevAnalytics::LevelStart(int levelCode) {
    LogTwice(AnalyticsKey::Level_Start, std::to_string(levelCode));
    FirstGameStart();
    // This count is kept in memory and reaches the store with the next SavePlayRound, such as the
    // one in LevelComplete.
    if (playRound_) CountOne(playRound_->gameStart);
}

void RozizidevAnalytics::FirstGameStart() const {
    // The claim comes last, so a player who does not qualify does not use up the flag.
    if (!playRound_ || !playRound_->isNewPlayer || !ClaimOnce(AnalyticsKey::First_Game_Start)) return;
    LogTwice(AnalyticsKey::First_Game_Start);
    QKAdjust::TrackEvent(QKAdjustKey::Get().first_game_start);
}

void RozizidevAnalytics::LevelReplay(int levelCode) {
    LogEvent(AnalyticsKey::Level_Replay, std::to_string(levelCode));
    // A replay counts as a start, but does not trigger the first-start event.
    if (playRound_) CountOne(playRound_->gameStart);
}

void RozizidevAnalytics::LevelComplete(int levelCode) {
    LogTwice(AnalyticsKey::Level_Complete, std::to_string(levelCode));
    FirstGameComplete();
    if (playRound_) CountOne(playRound_->gameComplete);
    // Saved after the count went up, so that this win is in the stored record.
    SavePlayRound();

    // This is the lifetime total from the statistics, unlike the record's count, which restarts
    // with each reported day. It includes the current win only if the caller has entered it there
    // first.
    const int total = PlayerManager::Instance()->GetStatisticsData().GetTotalWin();
    kLog.Debug("LevelComplete:{0}", total);
    if (total == kWinsOfOnceEvent) LogEvent("Game_Complete_20_Once");
    // A total of 20 sends both this event and the one above; 30 sends only this one. Zero is shut
    // out because it too divides evenly.
    if (total != 0 && total % kWinsPerEvent == 0) LogEvent("Game_Complete_10_Each");
}

void RozizidevAnalytics::FirstGameComplete() const {
    // Players whose first start was not logged, such as those who were not new, get no first
    // completion either.
    if (!QKPrefs::GetOnceFlag(AnalyticsKey::First_Game_Start) || !ClaimOnce(AnalyticsKey::First_Game_Complete)) return;
    LogTwice(AnalyticsKey::First_Game_Complete);
    QKAdjust::TrackEvent(QKAdjustKey::Get().first_game_complete);
}

void RozizidevAnalytics::LogGameCompleteTimes() const {
    // Counts the wins in the current record, so it has to be called after LevelComplete to include
    // the latest one. Without a record the count is 0, which is no milestone.
    const int count = playRound_ ? playRound_->gameComplete : 0;
    const std::string key = Format(AnalyticsKey::Game_Complete, count);
    // A fifth win passes once and sets the flag game_complete_5; reaching five again on a later
    // day sends nothing.
    if (!FindMilestone(count) || QKPrefs::GetOnceFlag(key)) return;

    LogEvent(key);
    QKAdjust::TrackEvent(GetGameCompleteAdjustKey(count));
    QKPrefs::SetBool(key, true);
}

std::string RozizidevAnalytics::GetGameCompleteAdjustKey(int count) {
    const WinMilestone* const milestone = FindMilestone(count);
    // A count that is no milestone gives an empty token.
    return milestone ? QKAdjustKey::Get().*milestone->token : "";
}

void RozizidevAnalytics::UseMagicWand() const {
    LogEvent(AnalyticsKey::UseMagicWand);
}

void RozizidevAnalytics::ThemeStarUnLock(std::string_view id) const {
    LogEvent(AnalyticsKey::ThemeStarUnlock, id);
}

void RozizidevAnalytics::ThemeGameUnLock(std::string_view id) const {
    LogEvent(AnalyticsKey::ThemeGameUnlock, id);
}

void RozizidevAnalytics::ThemeUse(std::string_view id) const {
    LogEvent(AnalyticsKey::ThemeUse, id);
}

void RozizidevAnalytics::CardbackUse(std::string_view id) const {
    LogEvent(AnalyticsKey::CardBackUse, id);
}

void RozizidevAnalytics::CardfrontUse(std::string_view id) const {
    LogEvent(AnalyticsKey::CardfrontUse, id);
}

void RozizidevAnalytics::AddShowAdTime() {
    CountOne(showAdTime_);
    QKPrefs::SaveInt(PrefsKey::Player_ShowAd, showAdTime_);
    kLog.Debug("AddShowAdTime:{0}", showAdTime_);
    // The count is stored, so it carries on over launches: the 20th, 40th and 60th ad each send
    // the event.
    if (showAdTime_ % kAdsPerEvent == 0) LogEvent("ShowAd_20_Each");
}

void RozizidevAnalytics::OnAdMaxPaidTaiChiEvent(const std::string& /*adUnitId*/, const standins::AdInfo& adInfo) const {
    QK::TaiChiPlus::OnAdMaxRevenuePaid(adInfo);
}

void RozizidevAnalytics::OnAdMaxPaidEvent(const std::string& adUnitId, const standins::AdInfo& adInfo) const {
    // Revenue reported before Firebase is ready is dropped here and not queued.
    if (!QK::AdLogicManager::Instance()->FirebaseReady) return;
    standins::Service<standins::CloudAnalytics>().LogEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                                                             {"ad_source", adInfo.networkName},
                                                                             {"ad_unit_name", adUnitId},
                                                                             {"ad_format", adInfo.adFormat},
                                                                             {"value", adInfo.revenue},
                                                                             {"currency", "USD"}});
}

void RozizidevAnalytics::OnAppPause(bool paused) {
    // OnUpdate reads this flag, so time in the background does not count as play.
    isPause_ = paused;
    if (paused) {
        QK::TaiChiPlus::CacheRevenue();
    } else {
        OnResume();
    }
}

// Runs on each return to the app and also when analytics become ready, since a launch may get here
// before events can be sent.
void RozizidevAnalytics::OnResume() {
    if (!QK::AnalyticsManager::Instance()->isReady) return;
    // The last login tells whether a new day has begun since the last report; the first login,
    // below, gives the day its number.
    if (!playRound_ || !playRound_->isNewPlayer || PNTools::DaysSince(playRound_->loginTime) <= 0) return;
    // A player who returns on day 4 after a report on day 1 sends PlayRound_4 with the wins since
    // that report; days 2 and 3 are left out.
    const int day = PNTools::DaysSince(playRound_->firstloginTime);
    // A clock set back can give a day below 1. After day 30 the record is no longer restarted, so
    // its counts go on growing.
    if (day < 1 || day > kLastRetentionDay) return;

    LogPlayRound(Format("PlayRound_{0}", day), playRound_->gameComplete);
    if (day <= kLastDayWithWinCounts) LogDayPlayGameTimes(day, playRound_->gameComplete);
    // The counts must be sent before this sets them to zero. The new login time then stops a
    // second report on the same day.
    playRound_->SetNewLogin();
    SavePlayRound();
}

void RozizidevAnalytics::LogPlayRound(const std::string& key, int completeGames) const {
    if (!ClaimOnce(key)) return;
    kLog.Debug("LogPlayRound:{0},completeGame:{1}", key, completeGames);
    LogEvent(key, std::to_string(completeGames));
}

void RozizidevAnalytics::LogDayPlayGameTimes(int day, int completeGames) const {
    // With 11 wins on day 2, 13 is passed over and Day2_Complete_10 is sent with the value 11; 7
    // is not tried any more. Fewer than 7 wins send nothing.
    for (const int threshold : kDayWinThresholds) {
        kLog.Debug("Check Day Complete:{0}", threshold);
        if (completeGames < threshold) continue;

        kLog.Debug("--Day Complete:{0}", threshold);
        LogEvent(Format("Day{0}_Complete_{1}", day, threshold), std::to_string(completeGames));
        return;
    }
}

void RozizidevAnalytics::OnUpdate() {
    // The pause is tested first, so the timer does not advance while the app is paused. Each time
    // the timer fires counts as one second.
    if (!isPause_ && timerFlag_.Tick(Time().ExactDelta())) SetInGameSeconds();
}

void RozizidevAnalytics::SetInGameSeconds() {
    // The count passes every value once in a run, so each of these events is sent once.
    switch (++inGameSeconds_) {
        // 5 * 60 is 300 counted seconds. The count is not stored by this code, so the durations
        // are those of a single run.
        case 5 * 60: LogEvent("Duration_5m"); break;
        case 10 * 60: LogEvent("Duration_10m"); break;
        case 20 * 60:
            LogEvent("Duration_20m");
            // The 20-minute mark is the one duration that is tracked with Adjust as well.
            QKAdjust::TrackEvent(QKAdjustKey::Get().playgame_20minute);
            break;
        case 30 * 60: LogEvent("Duration_30m"); break;
        default: break;
    }
}

}  // namespace game
