/*
 * Deals the cards one after another into a column around the table's centre, waits for it to
 * settle, then throws them off two at a time. Dealing and shooting use the same flight order, so
 * the pairs leave from the top down. The flights themselves are stepped by the base class.
 */
#include "game/screens/victory/animations/v_line_win.h"

#include "framework/core/tasks/engine_thread.h"

namespace game {
namespace {

using KDX::EngineThread::WaitInSecond;

constexpr float kCardsAboveMiddle = 26;
constexpr float kDrop = 45;
constexpr float kShortestWait = 0.0001F;

}  // namespace

REFLECT(GameVictoryAnimationVLineWin) {
    using Self = GameVictoryAnimationVLineWin;
    type.Name("KDXGame.Views.GameVictoryAnimationVLineWin");
    type.Base<ProjectileWin>();
    type.Field("VMargin", &Self::vMargin_);
    type.Field("DealPokerTimeSpane", &Self::dealPokerTimeSpane_);
    type.Field("pokerScaleOnLine", &Self::pokerScaleOnLine_);
    type.Field("FlyTime", &Self::flyTime_);
    type.Field("DealAlpha", &Self::dealAlpha_);
    type.Field("DelayLeave", &Self::delayLeave_);
    type.Field("EmitTimespan", &Self::emitTimespan_);
    type.Field("V", &Self::v_);
    type.Field("A", &Self::a_);
    type.Field("G", &Self::g_);
    type.Field("oblique", &Self::oblique_);
}

Routine GameVictoryAnimationVLineWin::Play() {
    const int count = static_cast<int>(GetPokers().size());
    // With a margin of 15 this is 15 * 26 - 45 = 345: card 0 lies 345 above the centre, card 26 at
    // -45 and card 51 at -420.
    const float top = vMargin_ * kCardsAboveMiddle - kDrop;
    for (int i = 0; i < count; ++i) {
        if (dealPokerTimeSpane_ >= kShortestWait) co_await WaitInSecond(dealPokerTimeSpane_);
        Poker& poker = GetPokerWithFlayIndex(i);
        const Vec2 place = RawParent()->LocalRect().Center() + Vec2(0, top - vMargin_ * i);
        Fly(poker, {place, 0}, dealAlpha_, flyTime_);
        Track(TweenScale(poker.Transform(), pokerScaleOnLine_, flyTime_));
    }
    // The loop does not wait for flights to end, so this lets the last card arrive before the
    // column rests.
    co_await WaitInSecond(flyTime_);
    co_await WaitInSecond(delayLeave_);

    // A card without a partner stays in the column.
    for (int i = 0; i + 1 < count; i += 2) {
        PokerFly(GetPokerWithFlayIndex(i), oblique_);
        PokerFly(GetPokerWithFlayIndex(i + 1), 180 - oblique_);
        co_await WaitInSecond(emitTimespan_);
    }
}

void GameVictoryAnimationVLineWin::PokerFly(Poker& poker, float angle) {
    // At 10 degrees a card goes right and spins clockwise; its partner at 170 goes left and spins
    // anticlockwise.
    Throw(poker, v_, angle, {-g_, angle < 0 ? -a_ : a_}, angle < 90 ? -1 : 1);
}

}  // namespace game
