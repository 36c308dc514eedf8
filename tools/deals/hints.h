#pragma once

#include <optional>

#include "tools/deals/position.h"

namespace deals {

/// The move that the game's hint button shows. This must stay in step with the game's own hint search.
std::optional<Move> Hint(const Position& position);

/// The moves of a player who does nothing but follow the hints, when they win.
std::optional<Solution> WinByHints(const Position& start);

}  // namespace deals
