/*
 * Collects the state of a running game into a `GameSaveData` and stores or loads it. The caller
 * supplies mode, date, level and draw count, while the rest comes from `Game`. The game state goes
 * through its own key and does not depend on a valid snapshot.
 */
#include "game/engine/save/game_save_helper.h"

#include "game/engine/game/game.h"
#include "game/services/settings/prefs_key.h"
#include "platform/base/console.h"

namespace game::GameSaveHelper {

GameSaveData Snapshot(const Game& game, GameMode gameMode, DateTime date, int levelCode, int difficult) {
    const GameScore& score = game.GetGameScore();
    // Designated initializers must follow the order in which `GameSaveData` declares its fields.
    return {
        .isWin = score.IsWin,
        .score = score.Score,
        .step = score.Step,
        .time = std::to_string(score.Time),
        .levelCode = levelCode,
        .difficult = difficult,
        .date = date,
        .gameMode = gameMode,
        .stacks = game.GetAllStackCardIds(),
        .cardState = game.GetCardsState(),
        .randomCards = game.GetRandomCardIds(),
        .records = game.GetRecordList().GetSaveData(),
    };
}

bool Save(const Game& game, GameMode gameMode, DateTime date, int levelCode, int difficult) {
    try {
        // Covers the building of the snapshot as well as the writing. A won game is not valid, so
        // it returns false here without an exception.
        return Snapshot(game, gameMode, date, levelCode, difficult).Save();
    } catch (const std::exception& error) {
        console::Error(std::string("Save Game ex: ") + error.what());
        return false;
    }
}

std::optional<GameSaveData> Load() {
    GameSaveData data;
    // The partly filled `data` is dropped on failure and never reaches the caller.
    if (!data.Load()) return std::nullopt;
    return data;
}

GameState GetGameState() {
    return static_cast<GameState>(QKPrefs::GetInt(PrefsKey::GameSave_State));
}

void SetGameState(GameState state) {
    QKPrefs::SaveInt(PrefsKey::GameSave_State, static_cast<int>(state));
}

}  // namespace game::GameSaveHelper
