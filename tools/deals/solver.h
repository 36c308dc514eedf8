#pragma once

#include <optional>

#include "tools/deals/position.h"

namespace deals {

/// Searches for a win, seeing the hidden cards. It gives up after a fixed number of positions and skips moves that
/// seldom help, so none means "not proven", not "lost".
std::optional<Solution> Solve(const Position& start);

}  // namespace deals
