#pragma once

#include "game/screens/victory/game_victory_animation_base_win.h"
#include "platform/motion/tween_path.h"

namespace game {

/// Strings the cards along the template's curve, lets them ride it, then pulls them in and blows them away.
class GameVictoryAnimationHeartWin : public GameVictoryAnimationBaseWin {
public:
    static void Describe(TypeBuilder<GameVictoryAnimationHeartWin>& type);

protected:
    Routine Play() override;

private:
    /// One for each card, spread evenly along the curve and moving.
    std::vector<Handle<TweenPath>> StartRunners() const;
    void Board(Poker& poker, Node& runner);
    void BlowOut(Node& card);

    Handle<KDX::IView> container_;
    float dealPokerTime_ = 0.3F;
    float dealPokerTimeSpane_ = 0.02F;
    float dealMoveAlpha_ = 0.8F;
    Vec3 onLineScale_{0.7F, 0.7F, 0};
    float turnTimes_ = 5;  // The ride, in seconds.
    float outTime_ = 1;
    float outRateForToCenterDistanceRate_ = 5;
    float unOutRateForToCenterDistanceRate_ = 0.5F;
    float outCross3_ = 300;   // A diagonal push on the way out.
    float unOutTime111_ = 1;  // Of the pull inwards.
    float randomRote_ = 360;  // The spin on the way out.
};

}  // namespace game
