/*
 * Picks a level id by date or by chance and reads that deal from the difficulty's table. Init
 * comes first: it finds the database and caches a level count for each difficulty, without which
 * Daily and Next give none. Both end in GetLevel, which turns down a deal that is not playable.
 */
#include "game/engine/deals/level_manager.h"

#include "game/services/tools/pn_tools.h"
#include "platform/base/console.h"
#include "platform/reflection/reflect.h"
#include "platform/text/format.h"

namespace game {
namespace {

constexpr int kEasyLevelCount = 40;
constexpr int kEasyGames = 4;

/// Players of every version get the same daily deal, so the odd operand order has to stay.
int WrapIndex(int index, int count) {
    // With a count of 300, index 299 stays 299, 300 gives 0 and 301 gives 300.
    return index < count ? index : count % index;
}

}  // namespace

REFLECT(LevelManager) {
    type.Name("Pento.LevelManager");
    type.Base<Component>();
}

std::string LevelManager::TableName(int difficulty) {
    return Format("classic_{0}", difficulty);
}

float LevelManager::GetCompleteTimeWinPercent(int seconds) {
    struct Band {
        int overMinutes;
        float share;
    };
    // Ordered from the longest time down, because the first band that fits is taken.
    constexpr Band kBands[] = {{10, 0.5F}, {7, 0.6F}, {5, 0.7F}, {3, 0.8F}, {0, 0.9F}};
    constexpr float kBandWidth = 0.09F;

    for (const auto [overMinutes, share] : kBands) {
        // 480 seconds are not over 10 minutes but over 7, so the share lies between 0.6 and 0.69.
        // Exactly 600 seconds still belong to the 7-minute band.
        if (seconds > overMinutes * 60) return Rng().Range(share, share + kBandWidth);
    }
    // Reached only when `seconds` is 0 or negative.
    return Rng().Range(0.4F, 0.9F);
}

void LevelManager::Init() {
    // Repeated calls do nothing once the database is found; until then each call looks again.
    if (simpleSQLManager_) return;
    simpleSQLManager_ = PNTools::GetComponentWithTag<LevelDatabase>("LevelDBManager");
    // Needs the handle set above, since the counting queries go through it.
    for (const int difficulty : {1, 3}) CacheLevetCount(difficulty);
}

void LevelManager::CacheLevetCount(int difficulty) {
    // A failed query adds no entry, which Daily and Next take as having no levels.
    if (const auto ids = GetLevelsCount(difficulty)) levelCache_[difficulty] = static_cast<int>(ids->size());
}

std::optional<std::vector<int>> LevelManager::GetLevelsCount(int difficulty) {
    if (!simpleSQLManager_) return std::nullopt;
    const std::string query = Format("SELECT W.Id FROM {0} W ORDER BY W.Id", TableName(difficulty));
    kLog.Debug("sql: {0}", query);
    auto ids = simpleSQLManager_->QueryInts(query);
    if (ids) kLog.Debug("{0} : {1}", difficulty, ids->size());
    return ids;
}

std::optional<Level> LevelManager::GetLevel(int difficulty, int code) {
    if (!simpleSQLManager_) return std::nullopt;
    const std::string query = Format("SELECT W.Id, W.Cards FROM {0} W WHERE W.Id = {1}", TableName(difficulty), code);
    kLog.Debug("sql: {0}", query);
    const auto rows = simpleSQLManager_->QueryLevels(query);
    // Tells apart nothing: a failed query, a missing row and an unplayable deal all give none.
    if (!rows || rows->empty() || !rows->front().IsPlayable()) return std::nullopt;

    kLog.Debug("[Level] Next: index: {0} , difficult : {1}", code, difficulty);
    kLog.Debug("[Level] Next: Card: {0}", rows->front().Cards);
    return rows->front();
}

std::optional<Level> LevelManager::Daily(int difficulty, DateTime date) {
    if (!levelCache_.contains(difficulty)) return std::nullopt;

    // Only the date and the cached count decide the index, so the same day gives the same deal for
    // as long as the count is unchanged.
    const int index = WrapIndex(date.DayOfYear(), levelCache_[difficulty]);
    console::Info(Format("[Level] Daily: index: {0} , difficult : {1}", index, difficulty));
    return GetLevel(difficulty, index);
}

std::optional<Level> LevelManager::Next(int difficulty, int playTime) {
    const int count = levelCache_.contains(difficulty) ? levelCache_[difficulty] : 0;
    if (count == 0) return std::nullopt;

    // A `playTime` up to 4 takes an easy index; later games draw from 1 to `count`. The return
    // above keeps a count of 0 away from the draw.
    const int index = WrapIndex(playTime <= kEasyGames ? GetEasyIndex(difficulty) : random_.Next(count) + 1, count);
    kLog.Debug("[Level] Next: index: {0} , difficult : {1}", index, difficulty);
    return GetLevel(difficulty, index);
}

int LevelManager::GetEasyIndex(int difficulty) {
    std::set<int>& used = easyPlayDict_[difficulty];
    // With all 40 indices used, no draw could be new, so the round starts over.
    if (used.size() >= kEasyLevelCount) used.clear();

    int index = 0;
    // Bounds the search: after 40 draws that were all used before, the last one is returned
    // anyway.
    for (int repeats = 0; repeats < kEasyLevelCount; ++repeats) {
        index = random_.Next(kEasyLevelCount);
        kLog.Debug("GetEasyIndex : {0} , count : {1}", index, repeats);
        // The insertion both marks the index as used and tells whether it was new.
        if (used.insert(index).second) break;
    }
    return index;
}

}  // namespace game
