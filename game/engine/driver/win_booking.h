#pragma once

#include "game/engine/driver/ud_game_score.h"
#include "game/engine/game/game_score.h"

namespace game {

/// Enters a win in the player's records and grants its stars and, with every fifth, a wand.
UDGameScore BookWin(const GameScore& score, int difficulty, const GameStart& start);

}  // namespace game
