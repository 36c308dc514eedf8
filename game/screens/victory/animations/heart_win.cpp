/*
 * Sends the cards round a path and then bursts them apart. Play starts one runner for each card,
 * spread evenly along the path, and Board hangs the card on its runner, so that it is carried
 * along while it closes in on it. When turnTimes_ seconds have passed since the last boarding, the
 * runners stop and BlowOut throws each card from where it is.
 */
#include "game/screens/victory/animations/heart_win.h"

#include "framework/core/tasks/engine_thread.h"
#include "platform/base/random.h"
#include "platform/host/services.h"

namespace game {
namespace {

using KDX::EngineThread::WaitInSecond;

float RandomSign() {
    return Rng().Next(2) == 0 ? -1 : 1;
}

}  // namespace

REFLECT(GameVictoryAnimationHeartWin) {
    using Self = GameVictoryAnimationHeartWin;
    type.Name("KDXGame.Views.GameVictoryAnimationHeartWin");
    type.Base<GameVictoryAnimationBaseWin>();
    type.Field("Container", &Self::container_);
    type.Field("DealPokerTime", &Self::dealPokerTime_);
    type.Field("DealPokerTimeSpane", &Self::dealPokerTimeSpane_);
    type.Field("DealMoveAlpha", &Self::dealMoveAlpha_);
    type.Field("OnLineScale", &Self::onLineScale_);
    type.Field("TurnTimes", &Self::turnTimes_);
    type.Field("OutTime", &Self::outTime_);
    type.Field("OutRateForToCenterDistanceRate", &Self::outRateForToCenterDistanceRate_);
    type.Field("UnOutRateForToCenterDistanceRate", &Self::unOutRateForToCenterDistanceRate_);
    type.Field("OutCross3", &Self::outCross3_);
    type.Field("UnOutTime111", &Self::unOutTime111_);
    type.Field("RandomRote", &Self::randomRote_);
}

Routine GameVictoryAnimationHeartWin::Play() {
    const auto runners = StartRunners();
    Node& container = container_->Transform();
    // Shifts the container left and down by half the size of the runners' parent: 400 by 300 gives
    // 200 and 150.
    container.SetLocalPosition(container.LocalPosition() - Vec3(runners.front()->GetNode().Parent()->Size() / 2.0F, 0));

    for (int i = 0; i < std::ssize(GetPokers()); ++i) {
        if (dealPokerTimeSpane_ > 0) co_await WaitInSecond(dealPokerTimeSpane_);
        Board(GetPokerWithFlayIndex(i), runners[i]->GetNode());
    }
    co_await WaitInSecond(turnTimes_);

    // The cards hang under the runners, which would otherwise go on carrying them during the
    // burst.
    for (TweenPath* runner : runners) runner->Pause();
    for (Poker* poker : GetPokers()) {
        // The fade belongs to the card, the move and the scaling to its node, so both are cleared
        // before BlowOut moves the node.
        KillTweensOf(*poker, true);
        KillTweensOf(poker->Transform(), true);
        BlowOut(poker->Transform());
    }
}

std::vector<Handle<TweenPath>> GameVictoryAnimationHeartWin::StartRunners() const {
    std::vector runners{Handle(GetNode().GetComponentInChildren<TweenPath>())};
    const Node& first = runners.front()->GetNode();
    // The reference is to the node and not to an element of the vector, so it stays valid as the
    // vector grows.
    while (runners.size() < GetPokers().size()) {
        runners.emplace_back(first.Clone(first.Parent()).GetComponent<TweenPath>());
    }
    for (std::size_t i = 0; i < runners.size(); ++i) {
        // Runner i starts i / n of the way along: with 52 runners and a path of 8 seconds, runner
        // 13 starts at 2 seconds.
        runners[i]->GetTween().Goto(runners[i]->Duration() * i / runners.size());
        runners[i]->Play();
    }
    return runners;
}

void GameVictoryAnimationHeartWin::Board(Poker& poker, Node& runner) {
    Node& card = poker.Transform();
    card.SetParent(&runner, Keep::World);
    poker.SetAlpha(dealMoveAlpha_);
    Track(TweenLocalPosition(card, Vec3(0), dealPokerTime_)).SetEase(Ease::Linear);
    Track(TweenScale(card, onLineScale_, dealPokerTime_));
    FadeTo(poker, 1, dealPokerTime_);
}

void GameVictoryAnimationHeartWin::BlowOut(Node& card) {
    const Vec3 fromCentre = content_->Transform().WorldToLocal(card.WorldPosition());
    // Each axis draws its own sign, so the push goes along one of four diagonals.
    const Vec3 push = outCross3_ > 0 ? Vec3{RandomSign(), RandomSign(), 0} * outCross3_ : Vec3(0);

    const Sequence flight(card);
    // First through the centre to the other side, then outwards: with rates of 0.5 and 3, an
    // offset of 100 gives the targets -50 and 300, before the push.
    flight.Append(TweenLocalPosition(card, -unOutRateForToCenterDistanceRate_ * fromCentre, unOutTime111_))
        .Append(TweenLocalPosition(card, outRateForToCenterDistanceRate_ * fromCentre + push, outTime_));
    // Join ties the turn to the step appended last, so the card spins only on the way out.
    if (randomRote_ > 0)
        flight.Join(TweenRotation(card, {0, 0, RandomSign() * randomRote_}, outTime_, Turn::ByWorldAxes));
    Track(flight);
}

}  // namespace game
