#pragma once

#include <cstdint>
#include <string>

#include "game/prelude.h"

namespace game {

// Numbers as the player's language writes them: its separators, its grouping and its place for the percent sign.
// The digits stay Latin in every language, Arabic too, as do the scores, times and moves that the screens show
// beside them and the card faces.

/// A count or a total, grouped: "1,459,320" in English, "1.459.320" in German.
std::string NumberText(std::int64_t number);
/// A share with that many decimals: 0.908 is "90.8%" in English, "90,8 %" in German and "%90,8" in Turkish.
std::string PercentText(double fraction, int decimals);

}  // namespace game
