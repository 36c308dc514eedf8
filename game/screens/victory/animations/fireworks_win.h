#pragma once

#include "game/screens/victory/animations/projectile_win.h"

namespace game {

/// Fades the cards out and fires them upwards, one by one, as a fountain.
class GameVictoryAnimationFireworksWin : public ProjectileWin {
public:
    static void Describe(TypeBuilder<GameVictoryAnimationFireworksWin>& type);

protected:
    Routine Play() override;

private:
    void PokerFly(Poker& poker);

    float hideTime_ = 1;
    bool isRandom_ = false;
    Vec3 parabolicPokerScale_{0.5F, 0.5F, 1};
    Vec3 emitPosition_{0, -800, 0};
    float emitTimespan_ = 0.1F;
    float v_ = 1400;      // The speed at the launch.
    float a_ = 0;         // The pull to the right.
    float g_ = 980;       // The pull downwards.
    float oblique_ = 10;  // The most degrees by which a launch leans.
};

}  // namespace game
