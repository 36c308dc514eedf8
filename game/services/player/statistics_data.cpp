/*
 * Keeps the figures of the two draw modes in a map with the fixed keys 1 and 3, and stores the
 * whole map as one JSON object. `Load` starts from fresh entries and reads each mode over its own,
 * while `Set` adds one game to a mode and saves. Counts and sums go through the held-count
 * helpers, so that neither damaged input nor long play takes them out of range.
 */
#include "game/services/player/statistics_data.h"

#include "game/services/localization/local_numbers.h"
#include "game/services/settings/prefs_key.h"
#include "game/services/tools/held_counts.h"
#include "platform/reflection/read_context.h"
#include "platform/reflection/reflect.h"
#include "sdk/base/qk_prefs.h"

namespace game {
namespace {

/// What a mode that the record lacks reads as.
const Json kMissing;

// 0 stands for "none yet" on both sides. From 0, a value of 120 is taken; a later 0, from an
// abandoned game, is ignored; 95 then replaces 120.
void KeepLowest(int& best, int value) {
    if (best == 0 || (value != 0 && value < best)) best = value;
}

/// Scores may fall below 0, but no count or shortest game can.
SuitStatistics WithSoundCounts(SuitStatistics entry) {
    for (int* count : {&entry.gamePlayed, &entry.gameWin, &entry.winningStreak, &entry.bestSteps, &entry.bestTime}) {
        *count = HeldCount(*count);
    }
    return entry;
}

}  // namespace

// The names are the keys of the stored record, so renaming one would leave its stored figure
// unread.
REFLECT(SuitStatistics) {
    type.Field("difficulty", &SuitStatistics::difficulty);
    type.Field("gamePlayed", &SuitStatistics::gamePlayed);
    type.Field("gameWin", &SuitStatistics::gameWin);
    type.Field("winningStreak", &SuitStatistics::winningStreak);
    type.Field("lastGameResult", &SuitStatistics::lastGameResult);
    type.Field("bestSteps", &SuitStatistics::bestSteps);
    type.Field("bestScore", &SuitStatistics::bestScore);
    type.Field("bestTime", &SuitStatistics::bestTime);
    type.Field("totalScore", &SuitStatistics::totalScore);
}

float SuitStatistics::WinRate() const {
    return gamePlayed == 0 ? 0 : static_cast<float>(gameWin) / static_cast<float>(gamePlayed);
}

std::string SuitStatistics::WinRateText() const {
    if (gamePlayed == 0) return PercentText(0, 0);
    return PercentText(static_cast<double>(gameWin) / static_cast<double>(gamePlayed), 1);
}

void StatisticsData::Load() {
    *this = {};
    std::size_t readModes = 0;
    // If there is no record, or it is no object, no mode is counted as read, and the fresh entries
    // are saved below.
    QKPrefs::ReadRecord(PrefsKey::Player_Statistics, [&](const Json& json) {
        ExpectJson(json.is_object(), json, "the statistics of the draw modes");
        // Each mode on its own, so that a damaged one costs that mode alone.
        for (auto& [difficulty, entry] : entries_) {
            const std::string mode = std::to_string(difficulty);
            const auto stored = json.find(mode);
            const Json& member = stored != json.end() ? *stored : kMissing;
            if (QKPrefs::ReadPart(PrefsKey::Player_Statistics, mode, member, entry)) ++readModes;
            entry = WithSoundCounts(entry);
        }
    });
    // What could not be read is stored afresh at once, as a reset would.
    if (readModes < entries_.size()) Save();
}

void StatisticsData::Reset() {
    *this = {};
    Save();
}

void StatisticsData::Save() const {
    QKPrefs::SaveString(PrefsKey::Player_Statistics, ToJson(entries_).dump());
}

int StatisticsData::GetTotalWin() const {
    // Widened before adding, as two large counts could overflow an `int`.
    return HeldCount(std::int64_t{GetWin(1)} + GetWin(3));
}

void StatisticsData::Set(int difficulty, bool completed, int steps, int score, int time) {
    // Throws `std::out_of_range` for a difficulty other than 1 or 3.
    SuitStatistics& entry = entries_.at(difficulty);
    CountOne(entry.gamePlayed);
    if (completed) CountOne(entry.gameWin);
    // Must come before `lastGameResult` is overwritten, as it needs the result of the game before.
    // Win, win, loss, win, win gives 0, 1, 1, 1, 2.
    if (completed && entry.lastGameResult) CountOne(entry.winningStreak);
    entry.lastGameResult = completed;

    KeepLowest(entry.bestSteps, steps);
    if (entry.bestScore == 0 || score > entry.bestScore) entry.bestScore = score;
    KeepLowest(entry.bestTime, time);
    entry.totalScore = HeldSum(std::int64_t{entry.totalScore} + score);
    Save();
}

}  // namespace game
