/*
 * Starts one flight for each thrown card and steps them all on every update, while the spin runs
 * apart as a tracked tween.
 */
#include "game/screens/victory/animations/projectile_win.h"

namespace game {
namespace {

constexpr float kShortestTurn = 0.0000001F;

}  // namespace

REFLECT(ProjectileWin) {
    type.Base<GameVictoryAnimationBaseWin>();
    type.Field("RoteBySelf", &ProjectileWin::roteBySelf_);
}

void ProjectileWin::OnUpdate() {
    for (const Parabola2D& path : parabolics_) path.Loop();
}

void ProjectileWin::Throw(Poker& poker, float speed, float degrees, Vec2 acceleration, float spinDirection) {
    // The turn time becomes a tween's duration, so 0 has to skip the spin.
    if (roteBySelf_ > kShortestTurn) SpinEndlessly(poker.Transform(), spinDirection, roteBySelf_);
    parabolics_.emplace_back(Vec2(speed), degrees, acceleration, poker).Play();
}

}  // namespace game
