#pragma once

#include <map>
#include <string>

#include "game/prelude.h"
#include "platform/reflection/type.h"

namespace game {

/// The statistics of one draw mode. A best of 0 means none yet.
struct SuitStatistics {
    static void Describe(TypeBuilder<SuitStatistics>& type);

    float WinRate() const;
    /// With one decimal, as the player's language writes a percentage: "66.7%", or "66,7 %" in German. "0%"
    /// before the first game.
    std::string WinRateText() const;

    int difficulty = 0;  ///< The cards drawn at a time: 1 or 3.
    int gamePlayed = 0;
    int gameWin = 0;
    int winningStreak = 0;  ///< Wins that followed a win. A loss does not reset it.
    bool lastGameResult = false;
    int bestSteps = 0;
    int bestScore = 0;
    int bestTime = 0;
    int totalScore = 0;
};

/// The statistics of both draw modes, by difficulty. Every change is stored and flushed.
class StatisticsData {
public:
    /// A mode that is missing or damaged gives way to a fresh one, and is stored at once; the other keeps its figures.
    void Load();
    void Reset();
    void Save() const;

    /// Records a won game, or an abandoned one with zeros.
    void Set(int difficulty, bool completed, int steps, int score, int time);

    const SuitStatistics& Get(int difficulty) const { return entries_.at(difficulty); }
    const std::map<int, SuitStatistics>& GetSuitStatistics() const { return entries_; }
    int GetBestScore(int difficulty) const { return Get(difficulty).bestScore; }
    int GetBestSteps(int difficulty) const { return Get(difficulty).bestSteps; }
    int GetBestTime(int difficulty) const { return Get(difficulty).bestTime; }
    int GetWin(int difficulty) const { return Get(difficulty).gameWin; }
    int GetTotalWin() const;

private:
    std::map<int, SuitStatistics> entries_{{1, {.difficulty = 1}}, {3, {.difficulty = 3}}};
};

}  // namespace game
