#pragma once

#include "game/screens/victory/game_victory_animation_base_win.h"

namespace game {

/// Deals each foundation onto a ring of its own, and sets the rings turning.
class GameVictoryAnimationCirclesWin : public GameVictoryAnimationBaseWin {
public:
    static void Describe(TypeBuilder<GameVictoryAnimationCirclesWin>& type);

protected:
    Routine Play() override;

private:
    std::vector<Handle<KDX::IView>> MakeRings() const;
    void DealOntoRing(Poker& poker, KDX::IView& ring, int place, int places);

    float r_ = 100;
    std::vector<Vec3> centerOfCircle_{{0, 200, 0}, {200, 0, 0}, {0, -200, 0}, {-200, 0, 0}};
    float dealPokerTimeSpane_ = 0.1F;
    Vec3 pokerScaleOnLine_{0.5F, 0.5F, 1};
    float flyTime_ = 0.5F;
    float dealAlpha_ = 0.7F;
    float delayRote_ = 0.7F;
    float roteDuration_ = 1;  // Of one turn; 0 leaves the rings still.
    Handle<KDX::IView> circleGroup_;
};

}  // namespace game
