/*
 * Fades the cards out where they lie, gathers them unseen at the launch point, and throws them
 * from there one after another. Play prepares the whole set and hands each card to PokerFly, which
 * picks a random lean and leaves the flight to the inherited Throw.
 */
#include "game/screens/victory/animations/fireworks_win.h"

#include "framework/core/helpers/collection_utils.h"
#include "framework/core/tasks/engine_thread.h"
#include "platform/base/random.h"

namespace game {
namespace {

using KDX::EngineThread::WaitFrame;
using KDX::EngineThread::WaitInSecond;

}  // namespace

REFLECT(GameVictoryAnimationFireworksWin) {
    using Self = GameVictoryAnimationFireworksWin;
    type.Name("KDXGame.Views.GameVictoryAnimationFireworksWin");
    type.Base<ProjectileWin>();
    type.Field("HideTime", &Self::hideTime_);
    type.Field("IsRandom", &Self::isRandom_);
    type.Field("parabolicPokerScale", &Self::parabolicPokerScale_);
    type.Field("EmitPosition", &Self::emitPosition_);
    type.Field("EmitTimespan", &Self::emitTimespan_);
    type.Field("V", &Self::v_);
    type.Field("A", &Self::a_);
    type.Field("G", &Self::g_);
    type.Field("oblique", &Self::oblique_);
}

Routine GameVictoryAnimationFireworksWin::Play() {
    Pokers pokers = GetPokers();
    for (Poker* poker : pokers) {
        poker->SetParent(*content_, true);
        FadeTo(*poker, 0, hideTime_);
    }
    co_await WaitInSecond(hideTime_);
    // Moved only once the fade has had its time, and made visible a frame later, so that the jump
    // is not seen.
    for (Poker* poker : pokers) poker->SetLocalPosition(emitPosition_);
    co_await WaitFrame();
    for (Poker* poker : pokers) poker->SetAlpha(1);
    co_await WaitFrame();

    if (isRandom_) KDX::CollectionUtils::RandomSort(pokers);
    for (const Poker* poker : pokers) poker->Transform().SetLocalScale(parabolicPokerScale_ / ScaleRate());
    for (const Handle<Poker>& poker : pokers) {
        // With a gap of 0 all cards leave in the same frame.
        if (emitTimespan_ > 0) co_await WaitInSecond(emitTimespan_);
        PokerFly(*poker);
    }
}

void GameVictoryAnimationFireworksWin::PokerFly(Poker& poker) {
    // The lean is added to 90 degrees, straight up, so the default of 10 gives launch angles from
    // 80 to 100.
    const float lean = Rng().Range(-oblique_, oblique_);
    poker.SetLocalPosition(emitPosition_);
    Throw(poker, v_, 90 + lean, {a_, -g_}, lean);
}

}  // namespace game
