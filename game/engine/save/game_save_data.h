#pragma once

#include <string>
#include <vector>

#include "game/engine/undo/record_save_data.h"
#include "game/services/game_start.h"

namespace game {

/// A snapshot of the game in progress, stored as one value for each field.
struct GameSaveData {
    /// Whether it is a whole, sound game that is still to be won.
    bool IsValid() const;
    /// Stores and flushes a valid snapshot; any other leaves the stored one as it is.
    /// False, storing nothing, when the snapshot is not valid.
    bool Save() const;
    /// False when what is stored is missing, damaged or not valid.
    bool Load();

    /// 0 when `time` is no number.
    int TimeIntValue() const;

    bool operator==(const GameSaveData&) const = default;

    bool isWin = false;
    int score = 0;
    int step = 0;
    /// Seconds, in decimal.
    std::string time = "0";
    int levelCode = 0;
    /// The cards drawn at a time: 1 or 3.
    int difficult = 1;
    DateTime date;
    GameMode gameMode = GameMode::Random;
    /// The card ids of each stack, bottom first.
    std::vector<std::vector<int>> stacks;
    /// By card id: 1 for face up.
    std::vector<int> cardState;
    /// The deal order.
    std::vector<int> randomCards;
    std::vector<RecordSaveData> records;
};

}  // namespace game
