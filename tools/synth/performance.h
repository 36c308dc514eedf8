#pragma once

#include "tools/synth/recipe.h"
#include "tools/synth/signal.h"

namespace synth {

/// Plays a recipe's phrases, dry and at no particular level.
Signal Perform(const Recipe& recipe, const Instruments& instruments);

}  // namespace synth
