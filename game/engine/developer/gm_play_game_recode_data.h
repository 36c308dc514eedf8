#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/prelude.h"
#include "platform/base/event.h"
#include "platform/reflection/type.h"

namespace game {

/// One finished or abandoned game. The names are those of the file.
struct GMPlayGameRecordItem {
    static void Describe(TypeBuilder<GMPlayGameRecordItem>& type);

    /// None for a plain shuffle.
    std::optional<std::string> leveId;
    std::string Day;
    int Timer = 0;
    int Step = 0;
    int Score = 0;
    int Hints = 0;
    int Undo = 0;
    int Magic = 0;
    /// The game was won.
    bool IsCross = false;
};

struct RecodeArray {
    static void Describe(TypeBuilder<RecodeArray>& type);

    /// Newest first.
    std::vector<GMPlayGameRecordItem> Items;
};

/// The file in which developer mode keeps every game.
namespace GMPlayGameRecodeData {

using Records = std::vector<GMPlayGameRecordItem>;

std::filesystem::path outPath();
/// Read on first use. A file that is missing or broken holds none.
const Records& Items();
Event<const Records&>& onChangedEvent();

/// Adds a record, in developer mode only.
void Save(std::optional<std::string> gameId, int timer, int step, int score, int hints, int undo, int magic,
          bool isCross);

}  // namespace GMPlayGameRecodeData
}  // namespace game
