#include "game/services/player/daily_data.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "game/services/settings/prefs_key.h"
#include "game/services/tools/held_counts.h"
#include "platform/reflection/read_context.h"
#include "platform/reflection/reflect.h"
#include "sdk/base/qk_prefs.h"

namespace game {
namespace {

constexpr std::size_t kDaysPerRecord = 31;

}  // namespace

std::string DailyData::DailyMonthKey(int year, int month) {
    return fmt::format("{}_{}", year, month);
}

void DailyData::Load() {
    totalCrown_ = HeldCount(QKPrefs::GetInt(PrefsKey::Player_Daily_TotoalCrown, 0));
    showingYear = 0;
    showingMonth = 0;
}

bool DailyData::CacheMonthData(int year, int month) {
    const std::string key = DailyMonthKey(year, month);
    if (cachedScores_.contains(key)) return true;

    std::vector<int> scores(kDaysPerRecord, 0);
    bool isWhole = true;
    const bool isStored = QKPrefs::ReadRecord(key, [&](const Json& json) {
        ExpectJson(json.is_array(), json, "the scores of the days of a month");
        // Day by day, so that a damaged day, or one that is missing, costs that day alone.
        for (std::size_t day = 0; day < std::min(json.size(), kDaysPerRecord); ++day) {
            isWhole = QKPrefs::ReadPart(key, std::to_string(day + 1), json[day], scores[day]) && isWhole;
        }
        if (json.size() < kDaysPerRecord) {
            kLog.Warning("Load name: {0} , {1} of {2} days found, the others read as unsolved", key, json.size(),
                         kDaysPerRecord);
            isWhole = false;
        }
    });
    if (!isStored) return false;
    // A solved day holds at least one point, so one below 0 is damaged and reads as unsolved, as the calendar shows
    // it: else its win would find it solved and record neither its crown nor its score.
    for (int& score : scores) score = std::max(score, 0);
    cachedScores_[key] = std::move(scores);
    // What could not be read is stored afresh at once, as a month that was never stored would be.
    if (!isWhole) SaveMonth(year, month);
    return true;
}

void DailyData::InitMonthData(int year, int month) {
    cachedScores_[DailyMonthKey(year, month)].assign(kDaysPerRecord, 0);
    SaveMonth(year, month);
}

int DailyData::GetCompleteCount(int year, int month) {
    return static_cast<int>(std::ranges::count_if(Month(year, month), [](int score) { return score > 0; }));
}

void DailyData::SetTodayScore(int year, int month, int day, int score) {
    // A score of 0 would read as unsolved, and a negative one would count for no medal.
    const bool isFirstSolving = std::exchange(Month(year, month).at(day - 1), std::max(score, 1)) == 0;
    if (isFirstSolving) IncreaseAndSaveAllTimeCrown();
    SaveMonth(year, month);
}

void DailyData::IncreaseAndSaveAllTimeCrown() {
    CountOne(totalCrown_);
    QKPrefs::SaveInt(PrefsKey::Player_Daily_TotoalCrown, totalCrown_);
}

std::vector<int>& DailyData::Month(int year, int month) {
    if (!CacheMonthData(year, month)) InitMonthData(year, month);
    return cachedScores_[DailyMonthKey(year, month)];
}

void DailyData::SaveMonth(int year, int month) {
    QKPrefs::SaveString(DailyMonthKey(year, month), ToJson(Month(year, month)).dump());
}

}  // namespace game
