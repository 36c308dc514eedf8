#pragma once

#include "game/prelude.h"
#include "platform/time/date_time.h"

namespace game {

// Both enumerations are stored by their values.

enum class GameMode {
    Random = 0,
    Winnable = 1,
    Daily = 2,
};

enum class GameState {
    UnStarted = 0,  ///< No game is on the table.
    Started = 1,    ///< Dealt, and no move made yet.
    Playing = 2,
    GameComplete = 3,
};

/// A request for a new game.
struct GameStart {
    /// A game of that mode, now, with the player's draw setting.
    static GameStart Now(GameMode mode);

    bool isDraw3 = false;
    /// For a daily game, the day whose deal is wanted.
    DateTime dateTime;
    GameMode mode = GameMode::Random;
    /// No interstitial comes before this deal.
    bool notShowInti = false;
};

}  // namespace game
