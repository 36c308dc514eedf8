#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/core/scene_singleton.h"
#include "game/engine/deals/level_database.h"
#include "platform/base/random.h"
#include "platform/time/date_time.h"

namespace game {

/// Chooses deals from the level database. A difficulty is the number of cards drawn at a time, 1 or 3.
class LevelManager : public Singleton<LevelManager> {
public:
    static void Describe(TypeBuilder<LevelManager>& type);

    static std::string TableName(int difficulty);
    /// The share of players, 0 to 1, that a win in that time is said to beat.
    static float GetCompleteTimeWinPercent(int seconds);

    /// Finds the scene's database and counts its levels.
    void Init();
    void CacheLevetCount(int difficulty);
    /// Every id of the difficulty, ascending.
    std::optional<std::vector<int>> GetLevelsCount(int difficulty);

    /// None for a row that is missing or is no whole deck.
    std::optional<Level> GetLevel(int difficulty, int code);
    std::optional<Level> Daily(int difficulty, DateTime date);
    /// An easy level during the first games, then any. `playTime` includes the game that is being dealt.
    std::optional<Level> Next(int difficulty, int playTime);
    /// Avoids the easy levels that this run has dealt, until it has dealt them all.
    int GetEasyIndex(int difficulty);

private:
    Handle<LevelDatabase> simpleSQLManager_;
    std::map<int, int> levelCache_;
    Random random_{Rng().NextSeed()};
    std::map<int, std::set<int>> easyPlayDict_;
};

}  // namespace game
