#pragma once

#include "game/screens/victory/animations/projectile_win.h"

namespace game {

/// Deals the cards into one column and shoots them off in pairs, to the right and to the left. The cards stay under
/// the table's node, so its measures are table units.
class GameVictoryAnimationVLineWin : public ProjectileWin {
public:
    static void Describe(TypeBuilder<GameVictoryAnimationVLineWin>& type);

protected:
    Routine Play() override;

private:
    void PokerFly(Poker& poker, float angle);

    float vMargin_ = 15;
    float dealPokerTimeSpane_ = 0.1F;
    Vec3 pokerScaleOnLine_{0.5F, 0.5F, 1};
    float flyTime_ = 0.5F;
    float dealAlpha_ = 0.7F;
    float delayLeave_ = 0.7F;
    float emitTimespan_ = 0.1F;
    float v_ = 800;       // The speed of a shot.
    float a_ = 50;        // The pull upwards.
    float g_ = 100;       // The pull to the left.
    float oblique_ = 10;  // The elevation of a shot, in degrees.
};

}  // namespace game
