#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

/// A deal of the level database.
struct Level {
    /// None when `Cards` is empty. Throws `std::invalid_argument` for a piece that is not a number.
    std::optional<std::vector<int>> GetCardIds() const;
    /// Whether `Cards` names each card of the deck once.
    bool IsPlayable() const;

    std::string ToString() const;

    int Id = 0;
    /// The card ids in deal order, joined by commas.
    std::string Cards;
};

}  // namespace game
