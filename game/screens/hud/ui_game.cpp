/*
 * Registers the window on top of its base, with no fields of its own.
 */
#include "game/screens/hud/ui_game.h"

namespace game {

REFLECT(UIGame) {
    type.Base<UIMyDialog>();
}

}  // namespace game
