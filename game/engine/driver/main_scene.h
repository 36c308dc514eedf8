#pragma once

namespace game {

/// Builds the scene that is the whole game.
void LoadMainScene();

}  // namespace game
