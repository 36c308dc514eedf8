/*
 * Turns the score of a won game into the result to show, and books the win with the player. The
 * order matters: the score is compared with the old bests before it is stored, or it would be
 * measured against itself. The rewards come in between, as they depend on the new bests found.
 */
#include "game/engine/driver/win_booking.h"

#include <algorithm>

#include "game/services/player/player_manager.h"

namespace game {
namespace {

/// For the win, and again for each new best.
constexpr int kStarsPerFeat = 25;

UDGameScore CompareWithRecords(const GameScore& score, int difficulty, const PlayerManager& player) {
    const int bestScore = player.GetSuitStatisticsBestScore(difficulty);
    // For time and steps 0 means no best yet, so a first win sets both. A tie is not a new best.
    const int bestTime = player.GetSuitStatisticsBestTime(difficulty);
    const int bestSteps = player.GetSuitStatisticsBestSteps(difficulty);
    return {
        .Score = score.Score,
        .Step = score.Step,
        .TimeSeconds = score.Time,
        .Time = score.TimeString(),
        .Record = std::max(bestScore, score.Score),
        .TodayBest = std::max(player.GetTodayBestScore(), score.Score),
        .Difficulty = difficulty,
        .IsNewBest = {score.Score > bestScore, bestTime == 0 || score.Time < bestTime,
                      bestSteps == 0 || score.Step < bestSteps},
        .IsNewRecord = score.Score > bestScore,
    };
}

void GrantRewards(UDGameScore& result, PlayerManager& player) {
    // A win with two new bests earns 25 * (1 + 2) = 75 stars; the range is 25 to 100.
    result.AddStar = kStarsPerFeat * (1 + static_cast<int>(std::ranges::count(result.IsNewBest, true)));
    player.SetStar(result.AddStar, false);
    // Has to follow SetStar, so that the total includes the stars just added.
    result.OldStar = player.Star();

    result.OldWinProgress = player.WinProgress();
    const bool earnsWand = player.AddWinProgress();
    // The win that earns the wand reports the full count, whatever the player's own counter reads
    // after the step.
    result.WinProgress = earnsWand ? PlayerManager::WinProgressMax : player.WinProgress();
    if (earnsWand) player.SetMagicCount(1, true);
}

}  // namespace

UDGameScore BookWin(const GameScore& score, int difficulty, const GameStart& start) {
    PlayerManager& player = *PlayerManager::Instance();
    UDGameScore result = CompareWithRecords(score, difficulty, player);
    result.Mode = start.mode;
    result.Date = start.dateTime;
    GrantRewards(result, player);

    player.GetScoreRecordList().Set(score);
    player.GetStatisticsData().Set(difficulty, true, score.Step, score.Score, score.Time);
    return result;
}

}  // namespace game
