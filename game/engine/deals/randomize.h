#pragma once

#include "game/engine/model/card.h"

namespace game::PNTools {

/// Shuffles in place. Without `usedTrueRandom`, neighbours seldom share a value or a suit.
void Randomize(CardList& cards, bool usedTrueRandom);

}  // namespace game::PNTools
