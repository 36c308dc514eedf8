/*
 * Ends its routine at once, so the window stays up until the base class closes it.
 */
#include "game/screens/victory/animations/path_win.h"

namespace game {

REFLECT(GameVictoryAnimationPathWin) {
    type.Name("KDXGame.Views.GameVictoryAnimationPathWin");
    type.Base<GameVictoryAnimationBaseWin>();
}

Routine GameVictoryAnimationPathWin::Play() {
    co_return;
}

}  // namespace game
