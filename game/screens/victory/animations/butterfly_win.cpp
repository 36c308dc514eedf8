/*
 * Sends a butterfly on two flights: to a random point in a target rectangle and, after a rest, to
 * a random point chosen from two wide fixed rectangles. Play ends at once, so the flights happen
 * only when Butterfly is run for a view, such as a clone from CreateNewButterfly. Both flights use
 * FlyTo.
 */
#include "game/screens/victory/animations/butterfly_win.h"

#include "framework/core/tasks/engine_thread.h"
#include "framework/core/view/view_utils.h"
#include "framework/widgets/geometry/vector_utils.h"

namespace game {
namespace {

using KDX::EngineThread::WaitInSecond;
using namespace KDX::VectorUtils;

constexpr Rect kFarAway{-10000, -10000, 50000, 50000};
constexpr Rect kNearby{-1500, -1500, 5000, 5000};
constexpr float kSmallestScale = 0.4F;
constexpr float kQuickTurnSeconds = 0.3F;

}  // namespace

REFLECT(GameVictoryAnimationButterflyWin) {
    using Self = GameVictoryAnimationButterflyWin;
    type.Name("KDXGame.Views.GameVictoryAnimationButterflyWin");
    type.Base<GameVictoryAnimationBaseWin>();
    type.Field("DelayFlyLevel", &Self::delayFlyLevel_);
    type.Field("moveDisWithOnSecond", &Self::moveDisWithOnSecond_);
    type.Field("StayTimes", &Self::stayTimes_);
    type.Field("LevelNum", &Self::levelNum_);
    type.Field("butterflyToRect", &Self::butterflyToRect_);
    type.Field("butterfly", &Self::butterfly_);
}

Routine GameVictoryAnimationButterflyWin::Play() {
    co_return;
}

Routine GameVictoryAnimationButterflyWin::Butterfly(Handle<KDX::IView> butterfly) {
    co_await WaitInSecond(delayFlyLevel_);
    const Tween arrival =
        FlyTo(butterfly->Transform(), RandomV3XY(butterflyToRect_->Transform().LocalRect()), 0.5F, 120, std::nullopt);
    // The flight time depends on the random distance, so the tween is watched instead of waiting a
    // fixed time. Both flights move the same node and must not overlap.
    co_await WaitUntil([&arrival] { return !arrival.IsActive(); });
    co_await WaitInSecond(stayTimes_);
    FlyTo(butterfly->Transform(), RandomV3XY(kFarAway, kNearby), 0.7F, 30, kQuickTurnSeconds);
}

Tween GameVictoryAnimationButterflyWin::FlyTo(Node& node, Vec3 target, float largestScale, float widestTurn,
                                              std::optional<float> turnSeconds) {
    // The speed is fixed and the time follows from it: 800 units at the default 1600 per second
    // take 0.5 seconds. The speed must not be 0.
    const float seconds = glm::distance(node.LocalPosition(), target) / moveDisWithOnSecond_;
    const Vec3 turn = RandomV3Z(-widestTurn, widestTurn);
    // All three parts start together. Without turnSeconds the turn lasts the whole flight; the way
    // out passes 0.3 seconds, whatever the distance.
    return Track(
        Sequence(node)
            .Append(TweenLocalPosition(node, target, seconds).SetEase(Ease::Linear))
            .Join(TweenScale(node, RandomV3XYSame(kSmallestScale, largestScale), seconds).SetEase(Ease::Linear))
            .Join(TweenRotation(node, turn, turnSeconds.value_or(seconds), Turn::ByLocalAxes).SetEase(Ease::Linear)));
}

KDX::IView* GameVictoryAnimationButterflyWin::CreateNewButterfly() const {
    return KDX::ViewUtils::CloneTo(butterfly_);
}

}  // namespace game
