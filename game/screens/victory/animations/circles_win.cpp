/*
 * Deals the cards one by one onto four rings, then spins the rings without end. Play sets up the
 * rings first, because each card becomes a child of its ring and flies to a point in that ring's
 * space; turning the ring later carries its cards round. MakeRings takes the existing group as the
 * first ring and clones it for the others.
 */
#include "game/screens/victory/animations/circles_win.h"

#include "framework/core/log/log.h"
#include "framework/core/tasks/engine_thread.h"
#include "framework/core/view/view_utils.h"
#include "framework/widgets/geometry/geometry.h"

namespace game {
namespace {

using KDX::EngineThread::WaitInSecond;

constexpr std::size_t kRings = 4;
constexpr float kShortestWait = 0.0001F;

}  // namespace

REFLECT(GameVictoryAnimationCirclesWin) {
    using Self = GameVictoryAnimationCirclesWin;
    type.Name("KDXGame.Views.GameVictoryAnimationCirclesWin");
    type.Base<GameVictoryAnimationBaseWin>();
    type.Field("R", &Self::r_);
    type.Field("CenterOfCircle", &Self::centerOfCircle_);
    type.Field("DealPokerTimeSpane", &Self::dealPokerTimeSpane_);
    type.Field("pokerScaleOnLine", &Self::pokerScaleOnLine_);
    type.Field("FlyTime", &Self::flyTime_);
    type.Field("DealAlpha", &Self::dealAlpha_);
    type.Field("DelayRote", &Self::delayRote_);
    type.Field("RoteDuration", &Self::roteDuration_);
    type.Field("CircleGroup", &Self::circleGroup_);
}

Routine GameVictoryAnimationCirclesWin::Play() {
    // MakeRings reads one centre for each ring by index, so the list needs all four.
    KDX::Log::Assert(centerOfCircle_.size() == kRings, "必须包含4个圆的圆心坐标");
    const auto rings = MakeRings();

    // Whole division: 52 cards give 13 to a ring. Cards beyond a multiple of four are not dealt.
    const int cardsPerRing = static_cast<int>(GetPokers().size() / kRings);
    for (int i = 0; i < cardsPerRing * static_cast<int>(kRings); ++i) {
        if (dealPokerTimeSpane_ >= kShortestWait) co_await WaitInSecond(dealPokerTimeSpane_);
        // Of 52 cards, card 30 goes to ring 30 / 13 = 2 at place 30 % 13 = 4.
        DealOntoRing(GetPokerWithFlayIndex(i), *rings[i / cardsPerRing], i % cardsPerRing, cardsPerRing);
    }
    // Lets the last card land before the pause that precedes the turning.
    co_await WaitInSecond(flyTime_);
    co_await WaitInSecond(delayRote_);

    if (roteDuration_ <= 0) co_return;
    for (const KDX::IView* ring : rings) SpinEndlessly(ring->Transform(), -1, roteDuration_);
}

std::vector<Handle<KDX::IView>> GameVictoryAnimationCirclesWin::MakeRings() const {
    std::vector rings{circleGroup_};
    while (rings.size() < kRings) rings.emplace_back(KDX::ViewUtils::CloneTo(circleGroup_, true));
    for (std::size_t i = 0; i < kRings; ++i) KDX::ViewUtils::SetLocalPosition(rings[i], centerOfCircle_[i]);
    return rings;
}

void GameVictoryAnimationCirclesWin::DealOntoRing(Poker& poker, KDX::IView& ring, int place, int places) {
    const auto [point, angle] = KDX::Algorithm2D::Geometry::GetPointOnCircle(Vec3(0), r_, places, place);
    poker.SetParent(ring, true);
    Fly(poker, point, dealAlpha_, flyTime_);
    Track(TweenScale(poker.Transform(), pokerScaleOnLine_ / ScaleRate(), flyTime_));
    // A card at 90 degrees, the top of the ring, stays upright; one at 0 is turned to -90.
    Track(TweenRotation(poker.Transform(), {0, 0, angle - 90}, flyTime_));
}

}  // namespace game
