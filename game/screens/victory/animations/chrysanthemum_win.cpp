/*
 * Plays the cards as a flower in timed steps: they shrink into the ring centres, open one by one,
 * move in and out together, and fold up in reverse order. Play waits out each step by its
 * configured duration and does not watch the tweens, so changing a duration shifts what follows.
 * MakePetals works out the places beforehand, and Open returns the tween that later closes the
 * petal.
 */
#include "game/screens/victory/animations/chrysanthemum_win.h"

#include "framework/core/tasks/engine_thread.h"
#include "framework/widgets/geometry/geometry.h"

namespace game {
namespace {

using KDX::EngineThread::WaitInSecond;

// The first 26 cards go to the big ring and the rest to the small one, so 52 cards fill both.
constexpr int kCardsPerRing = 26;
constexpr float kShortestWait = 0.00001F;

}  // namespace

REFLECT(GameVictoryAnimationChrysanthemumWin) {
    using Self = GameVictoryAnimationChrysanthemumWin;
    type.Name("KDXGame.Views.GameVictoryAnimationChrysanthemumWin");
    type.Base<GameVictoryAnimationBaseWin>();
    type.Field("CircleGroup_Big", &Self::circleGroupBig_);
    type.Field("CircleGroup_Small", &Self::circleGroupSmall_);
    type.Field("FlyToCenterTime", &Self::flyToCenterTime_);
    type.Field("FlyToCircleTime", &Self::flyToCircleTime_);
    type.Field("FlyToCircleTimeTimeSpane", &Self::flyToCircleTimeTimeSpane_);
    type.Field("CirelceModifyTime", &Self::cirelceModifyTime_);
    type.Field("R_big", &Self::rBig_);
    type.Field("Big_Rotation_Time", &Self::bigRotationTime_);
    type.Field("Big_Rotation_MaxRot", &Self::bigRotationMaxRot_);
    type.Field("Scale_OnCircle_big", &Self::scaleOnCircleBig_);
    type.Field("Big_CircleToSmall_Rate", &Self::bigCircleToSmallRate_);
    type.Field("Big_CircleToSmall_Scale", &Self::bigCircleToSmallScale_);
    type.Field("R_Small", &Self::rSmall_);
    type.Field("Small_Rotation_Time", &Self::smallRotationTime_);
    type.Field("Small_Rotation_MaxRot", &Self::smallRotationMaxRot_);
    type.Field("Scale_OnCircle_Small", &Self::scaleOnCircleSmall_);
    type.Field("Small_CircleToSmall_Rate", &Self::smallCircleToSmallRate_);
    type.Field("Small_CircleToSmall_Scale", &Self::smallCircleToSmallScale_);
}

Routine GameVictoryAnimationChrysanthemumWin::Play() {
    // The order of this list is the opening order and, reversed, the closing order.
    const std::vector<Petal> petals = MakePetals();
    for (const Petal& petal : petals) {
        // The card joins its ring first, so that the local target of zero below means the centre
        // of that ring.
        petal.poker->SetParent(*petal.ring, true);
        Track(TweenLocalPosition(petal.poker->Transform(), Vec3(0), flyToCenterTime_));
        Track(TweenScale(petal.poker->Transform(), 0, flyToCenterTime_));
    }
    co_await WaitInSecond(flyToCenterTime_);

    // The swings are not awaited: by default they take 4 seconds out and 4 back, while the cards
    // open and breathe inside the turning rings.
    ThereAndBack(
        TweenRotation(circleGroupBig_->Transform(), {0, 0, bigRotationMaxRot_}, bigRotationTime_, Turn::ByWorldAxes));
    ThereAndBack(TweenRotation(circleGroupSmall_->Transform(), {0, 0, smallRotationMaxRot_}, smallRotationTime_,
                               Turn::ByWorldAxes));
    std::vector<Tween> openings;
    for (const Petal& petal : petals) {
        // With the default gap of 0.02 seconds, 52 cards take about 1.04 seconds to start. A gap
        // of practically nothing skips the wait, and all cards start together.
        if (flyToCircleTimeTimeSpane_ > kShortestWait) co_await WaitInSecond(flyToCircleTimeTimeSpane_);
        openings.push_back(Open(petal));
    }
    co_await WaitInSecond(flyToCircleTime_);

    for (const Petal& petal : petals) {
        // With the defaults the big ring draws in from 300 to 30 and the small one from 200 to
        // 120, so the big ring passes inside the small one and comes back.
        ThereAndBack(TweenLocalPosition(petal.poker->Transform(), petal.breathPoint, cirelceModifyTime_));
        ThereAndBack(TweenScale(petal.poker->Transform(), petal.breathScale, cirelceModifyTime_));
    }
    // Covers the way in and the way out, so the cards are back on their open places before the
    // closing starts.
    co_await WaitInSecond(2 * cirelceModifyTime_);

    // The card that opened last closes first.
    for (auto opening = openings.rbegin(); opening != openings.rend(); ++opening) {
        co_await WaitInSecond(flyToCircleTimeTimeSpane_);
        opening->PlayBackwards();
    }
}

auto GameVictoryAnimationChrysanthemumWin::MakePetals() const -> std::vector<Petal> {
    std::vector<Petal> petals;
    for (const Handle<Poker>& poker : GetPokers()) {
        // The size before the push is the card's index: card 30 falls on the small ring at place
        // 30 % 26 = 4.
        const int index = static_cast<int>(petals.size());
        const bool big = index < kCardsPerRing;
        const auto [point, angle] = KDX::Algorithm2D::Geometry::GetPointOnCircle(Vec3(0), big ? rBig_ : rSmall_,
                                                                                 kCardsPerRing, index % kCardsPerRing);
        petals.push_back({.poker = poker,
                          .ring = big ? circleGroupBig_ : circleGroupSmall_,
                          .point = point,
                          .angle = angle,
                          .scale = (big ? scaleOnCircleBig_ : scaleOnCircleSmall_) / ScaleRate(),
                          .breathPoint = point * (big ? bigCircleToSmallRate_ : smallCircleToSmallRate_),
                          .breathScale = (big ? bigCircleToSmallScale_ : smallCircleToSmallScale_) / ScaleRate()});
    }
    return petals;
}

// Turns the card by its angle less 90 degrees and one more full turn backwards: a card at 90
// degrees turns by -360 and ends as it began, one at 0 turns by -450. Auto-kill is off because
// Play runs the finished tween backwards; otherwise it would be gone by then.
Tween GameVictoryAnimationChrysanthemumWin::Open(const Petal& petal) {
    Node& node = petal.poker->Transform();
    // About the card's own axis, so that it turns with the swinging ring and ends up pointing outwards.
    const Tween turn = TweenRotation(node, {0, 0, petal.angle - 90 - 360}, flyToCircleTime_, Turn::ByLocalAxes);
    return Track(Sequence(node)
                     .AppendInterval(flyToCircleTimeTimeSpane_)
                     .Append(turn)
                     .Join(TweenLocalPosition(node, petal.point, flyToCircleTime_))
                     .Join(TweenScale(node, petal.scale, flyToCircleTime_))
                     .SetAutoKill(false));
}

void GameVictoryAnimationChrysanthemumWin::ThereAndBack(Tween tween) {
    // Two yoyo loops are one way out and one way back, so the value ends where it began after
    // twice the tween's duration.
    Track(std::move(tween)).SetLoops(2, LoopType::Yoyo);
}

}  // namespace game
