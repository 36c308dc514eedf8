#pragma once

#include "game/screens/victory/game_victory_animation_base_win.h"

namespace game {

/// Leaves the cards where they are; its template has lights that run along a curve.
class GameVictoryAnimationPathWin : public GameVictoryAnimationBaseWin {
public:
    static void Describe(TypeBuilder<GameVictoryAnimationPathWin>& type);

protected:
    Routine Play() override;
};

}  // namespace game
