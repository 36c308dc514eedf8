/*
 * Keeps a dated record of each finished game and picks out today's by comparing date texts.
 * Records of earlier days stay in memory after a load, but are filtered out whenever today's are
 * asked for or saved.
 */
#include "game/services/player/score_record_list.h"

#include <algorithm>

#include "game/engine/game/game_score.h"
#include "game/services/settings/prefs_key.h"
#include "platform/host/services.h"
#include "platform/reflection/reflect.h"
#include "platform/time/wall_clock.h"
#include "sdk/base/qk_prefs.h"

namespace game {

REFLECT(ScoreRecord) {
    type.Field("Score", &ScoreRecord::Score);
    type.Field("Time", &ScoreRecord::Time);
    type.Field("Step", &ScoreRecord::Step);
    type.Field("DateStr", &ScoreRecord::DateStr);
}

std::string ScoreRecordList::TodayKey() {
    // Without leading zeros, as in "2024-3-5". Stored records are matched against this text, so
    // another format would hide those already saved.
    return Clock().Now().ToString("yyyy-M-d");
}

void ScoreRecordList::Load() {
    using Records = std::vector<ScoreRecord>;
    records_ = QKPrefs::LoadFromJson<Records>(PrefsKey::Player_TodayScore).value_or(Records());
}

void ScoreRecordList::Save() const {
    const std::vector<ScoreRecord> today = GetTodayScores();
    // With no game today nothing is written, and the store keeps its older records.
    if (!today.empty()) QKPrefs::SetString(PrefsKey::Player_TodayScore, ToJson(today).dump());
}

void ScoreRecordList::Set(int score, int time, int step) {
    records_.push_back({score, time, step, TodayKey()});
    Save();
}

void ScoreRecordList::Set(const GameScore& score) {
    Set(score.Score, score.Time, score.Step);
}

std::vector<ScoreRecord> ScoreRecordList::GetTodayScores() const {
    std::vector<ScoreRecord> today = records_;
    // The key is made once, so midnight cannot fall between two comparisons. Sorting is stable:
    // equal scores stay in the order they were recorded.
    std::erase_if(today, [key = TodayKey()](const ScoreRecord& record) { return record.DateStr != key; });
    std::ranges::stable_sort(today, std::greater(), &ScoreRecord::Score);
    return today;
}

int ScoreRecordList::GetTodayBestScore() const {
    const std::vector<ScoreRecord> today = GetTodayScores();
    return today.empty() ? 0 : today.front().Score;
}

}  // namespace game
