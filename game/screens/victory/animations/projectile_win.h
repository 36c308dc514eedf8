#pragma once

#include <vector>

#include "game/screens/victory/animations/parabola_2d.h"
#include "game/screens/victory/game_victory_animation_base_win.h"

namespace game {

/// What the animations that throw cards share.
class ProjectileWin : public GameVictoryAnimationBaseWin {
public:
    static void Describe(TypeBuilder<ProjectileWin>& type);

protected:
    void OnUpdate() override;
    void OnBeforeDestroy() override { parabolics_.clear(); }

    /// From where the card lies; a positive `spinDirection` is anticlockwise.
    void Throw(Poker& poker, float speed, float degrees, Vec2 acceleration, float spinDirection);

private:
    float roteBySelf_ = 1;  // Seconds for one turn of a thrown card; 0 is no spin.
    std::vector<Parabola2D> parabolics_;
};

}  // namespace game
