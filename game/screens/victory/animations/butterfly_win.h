#pragma once

#include "game/screens/victory/game_victory_animation_base_win.h"

namespace game {

/// Leaves the cards where they are, and shows what its template shows.
class GameVictoryAnimationButterflyWin : public GameVictoryAnimationBaseWin {
public:
    static void Describe(TypeBuilder<GameVictoryAnimationButterflyWin>& type);

    /// Flies the view to a resting place in "butterflyToRect", and after a while far away.
    Routine Butterfly(Handle<KDX::IView> butterfly);
    KDX::IView* CreateNewButterfly() const;

protected:
    Routine Play() override;

private:
    Tween FlyTo(Node& node, Vec3 target, float largestScale, float widestTurn, std::optional<float> turnSeconds);

    float delayFlyLevel_ = 1;
    float moveDisWithOnSecond_ = 1600;
    float stayTimes_ = 1;
    int levelNum_ = 2;
    Handle<KDX::IView> butterflyToRect_;
    Handle<KDX::IView> butterfly_;
};

}  // namespace game
