#pragma once

#include <array>
#include <string>

#include "game/services/game_start.h"

namespace game {

/// A won game, as the result window shows it. The payload of `UI_ShowGameComplete`.
struct UDGameScore {
    int Score = 0;
    int Step = 0;
    int TimeSeconds = 0;
    std::string Time;
    /// The best score of this draw mode, and of today, with this game counted.
    int Record = 0;
    int TodayBest = 0;
    int Difficulty = 0;
    GameMode Mode = GameMode::Random;
    DateTime Date;
    /// Of the score, the time and the moves.
    std::array<bool, 3> IsNewBest{};
    bool IsNewRecord = false;
    /// Wins towards the next wand, before and after. The win that earns it reads `WinProgressMax`.
    int OldWinProgress = 0;
    int WinProgress = 0;
    /// The player's stars, with `AddStar` already among them.
    int OldStar = 0;
    int AddStar = 0;
    int TotalWin = 0;
    /// A background and stars that come on top; no win grants either.
    std::string getThemeReward;
    int getStarReward = 0;
};

}  // namespace game
