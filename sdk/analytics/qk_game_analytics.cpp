/*
 * Turns finished games and days of play into one-time analytics events, with all progress kept in
 * QKPrefs. The constructor loads the count, the start flag and the first login, and
 * LogFirstGameStart has to run once on an install before LogEventGameComplete counts anything.
 * Both kinds of milestone are looked up in a table and then pass MarkSent, which lets an event
 * name through to AnalyticsManager a single time.
 */
#include "sdk/analytics/qk_game_analytics.h"

#include <algorithm>
#include <array>

#include "platform/text/strings.h"
#include "platform/time/wall_clock.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/event_define.h"
#include "sdk/base/qk_prefs.h"
#include "sdk/base/timer_utils.h"

namespace QK {
namespace {

using namespace EventDefine;

constexpr int kLevelsPerGroup = 500;
// Completion milestones from this count on also set custom dimension 01; those at 1, 2 and 3 only
// send their event.
constexpr int kFirstTaggedCount = 5;

struct Milestone {
    int at;
    std::string_view event;
};

constexpr auto kCompletions = std::to_array<Milestone>({
    {1, First_Game_Complete},
    {2, Game_Complete_2},
    {3, Game_Complete_3},
    {5, Game_Complete_5},
    {10, Game_Complete_10},
    {15, Game_Complete_15},
    {20, Game_Complete_20},
    {30, Game_Complete_30},
});

/// By the day of play from which each holds; the first login is day 1.
constexpr auto kLoginDays = std::to_array<Milestone>({
    {90, Game_Day_90},
    {60, Game_Day_60},
    {30, Game_Day_30},
    {14, Game_Day_14},
    {7, Game_Day_7},
    {6, Game_Day_6},
    {5, Game_Day_5},
    {4, Game_Day_4},
    {3, Game_Day_3},
    {2, Game_Day_2},
});

/// True only the first time that it is asked about an event.
bool MarkSent(std::string_view event) {
    // The event name itself is the key of the flag. The flag is stored before the caller sends, so
    // a send that fails is not repeated.
    if (QKPrefs::GetOnceFlag(event)) return false;
    QKPrefs::SaveBool(event, true);
    return true;
}

}  // namespace

std::string QKGameAnalytics::LevelGroupKey(int levelId, std::string_view format) {
    return Format(format, levelId <= kLevelsPerGroup ? 1 : levelId / kLevelsPerGroup + 1);
}

std::string QKGameAnalytics::LevelIndexKey(int levelId, std::string_view format) {
    return Format(format, levelId);
}

QKGameAnalytics::QKGameAnalytics()
    : lastGameComplete_(QKPrefs::GetInt(PrefsKey_LastGameComplete)),
      firstGameStart_(QKPrefs::GetOnceFlag(First_Game_Start)),
      firstGameLogin_(FirstGameLogin()) {}

DateTime QKGameAnalytics::FirstGameLogin() {
    // The stamp is the text that LogFirstGameStart saves. When it is absent or unreadable the
    // present time stands in, which makes today day 1.
    const std::optional<std::int64_t> stamp = ParseInt64(QKPrefs::GetString(PrefsKey_FirstGameLogin));
    return stamp ? TimerUtils::UnixTimeStampToDateTime(*stamp) : Clock().Now();
}

bool QKGameAnalytics::LogFirstGameStart() {
    // Sets the flag and tests its old value in one step, so a second call on the same object stops
    // here.
    if (std::exchange(firstGameStart_, true)) return false;
    QKPrefs::SetBool(First_Game_Start, true);
    AnalyticsManager::Instance()->OnEvent(First_Game_Start);
    QKPrefs::SaveString(PrefsKey_FirstGameLogin, ToText(TimerUtils::GetUnixTime()));
    return true;
}

int QKGameAnalytics::LogEventGameComplete() {
    if (!firstGameStart_) return lastGameComplete_;
    QKPrefs::SaveInt(PrefsKey_LastGameComplete, ++lastGameComplete_);
    kLog.Debug("SaveGameCompleteTimes :{0}", lastGameComplete_);

    // An exact match is enough because the count grows by one per call: 4 finds nothing, 5 finds
    // Game_Complete_5.
    const auto* const milestone = std::ranges::find(kCompletions, lastGameComplete_, &Milestone::at);
    if (milestone != kCompletions.end()) {
        OnEventGameComplete(milestone->event);
        if (milestone->at >= kFirstTaggedCount)
            AnalyticsManager::Instance()->SetCustomDimension01(milestone->event, true);
    }
    return lastGameComplete_;
}

void QKGameAnalytics::LogEventDayLogin() const {
    const int loginDay = TimerUtils::CompareIntervalDays(firstGameLogin_, Clock().Now()) + 1;
    // The table runs from the highest day down, so the first hit is the highest milestone reached.
    // A player back on day 10 gets Game_Day_7 with the value 10, and skipped days such as 5 are
    // not sent afterwards. Day 1 matches no entry.
    const auto* const milestone =
        std::ranges::find_if(kLoginDays, [=](const Milestone& m) { return loginDay >= m.at; });
    if (milestone != kLoginDays.end()) OnEventDayLogin(milestone->event, loginDay);
}

void QKGameAnalytics::OnEventGameComplete(std::string_view key) {
    if (MarkSent(key)) AnalyticsManager::Instance()->OnEvent(key);
}

void QKGameAnalytics::OnEventDayLogin(std::string_view key, int loginDay) {
    if (MarkSent(key)) AnalyticsManager::Instance()->OnEvent(key, static_cast<float>(loginDay));
}

}  // namespace QK
