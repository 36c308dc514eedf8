#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/engine/model/table.h"
#include "game/engine/save/game_save_data.h"

namespace test {

/// The id of a card such as "Ac", "10h" or "Ks".
int CardId(std::string_view name);

/// A table written by hand. A pile is card names from the bottom up, and "-7d" lies face down:
///
///     Position{.columns = {"-2c 9h 8s", "10s"}, .foundations = "3d", .waste = "Qh"}
struct Position {
    game::GameSaveData ToSnapshot() const;
    /// For tests of the rules, which need no scene.
    void PutOn(game::Table& table) const;

    std::vector<std::string> columns;
    /// The top card of each foundation; the lower ones go without saying.
    std::string foundations;
    std::string waste;
    std::string stock;
    /// The stack at whose bottom all the other cards lie, face down unless it is the waste.
    int rest = game::kStock;
    bool draw3 = false;
};

/// Moving the king of diamonds to the empty column 1 turns the last hidden card.
Position NearlyWon();

}  // namespace test
