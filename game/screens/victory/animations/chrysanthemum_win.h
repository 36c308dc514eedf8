#pragma once

#include "game/screens/victory/game_victory_animation_base_win.h"

namespace game {

/// Draws the cards into the middle and opens them as a flower of two rings, which swings, breathes and closes again.
class GameVictoryAnimationChrysanthemumWin : public GameVictoryAnimationBaseWin {
public:
    static void Describe(TypeBuilder<GameVictoryAnimationChrysanthemumWin>& type);

protected:
    Routine Play() override;

private:
    /// A card with the measures of its place in the flower.
    struct Petal {
        Handle<Poker> poker;
        Handle<KDX::IView> ring;
        Vec3 point;
        float angle;
        Vec3 scale;
        Vec3 breathPoint;
        Vec3 breathScale;
    };

    std::vector<Petal> MakePetals() const;
    Tween Open(const Petal& petal);
    void ThereAndBack(Tween tween);

    Handle<KDX::IView> circleGroupBig_;
    Handle<KDX::IView> circleGroupSmall_;
    float flyToCenterTime_ = 1;
    float flyToCircleTime_ = 0.3F;
    float flyToCircleTimeTimeSpane_ = 0.02F;  // Between cards.
    float cirelceModifyTime_ = 1;             // Of half a breath.

    float rBig_ = 300;
    float bigRotationTime_ = 4;
    float bigRotationMaxRot_ = 160;
    Vec3 scaleOnCircleBig_{0.6F, 0.6F, 1};
    float bigCircleToSmallRate_ = 0.1F;
    Vec3 bigCircleToSmallScale_{0.3F, 0.3F, 1};

    float rSmall_ = 200;
    float smallRotationTime_ = 4;
    float smallRotationMaxRot_ = 160;
    Vec3 scaleOnCircleSmall_{0.3F, 0.3F, 1};
    float smallCircleToSmallRate_ = 0.6F;
    Vec3 smallCircleToSmallScale_{0.6F, 0.6F, 1};
};

}  // namespace game
