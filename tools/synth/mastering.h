#pragma once

#include "tools/synth/recipe.h"
#include "tools/synth/signal.h"

namespace synth {

/// Adds the room, takes off rumble and hiss, fades the end and sets the loudness.
/// Throws rather than spoil the sound: when it would clip, or when the length cuts it off while it still rings.
void Master(const Recipe& recipe, Signal& signal);

}  // namespace synth
