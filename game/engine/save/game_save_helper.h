#pragma once

#include <optional>

#include "game/engine/save/game_save_data.h"

namespace game {

class Game;

namespace GameSaveHelper {

GameSaveData Snapshot(const Game& game, GameMode gameMode, DateTime date, int levelCode, int difficult);

/// Stores the game's snapshot. A failure is logged, not thrown.
/// False, with the cause logged, when no snapshot was stored.
bool Save(const Game& game, GameMode gameMode, DateTime date, int levelCode, int difficult);
/// None unless a valid snapshot is stored.
std::optional<GameSaveData> Load();

/// The state is stored apart from the snapshot, and at once.
GameState GetGameState();
void SetGameState(GameState state);

}  // namespace GameSaveHelper
}  // namespace game
