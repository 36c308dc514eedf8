/*
 * Runs a win animation on cards that belong to the table. SetPokerUIAsync takes the cards, notes
 * how they were and starts three routines: the time limit, the animation and the skip button.
 * Whichever of the time limit or a click comes first leads to Close, which stops all motion before
 * it hands the cards back. Subclasses supply Play and move cards through the tween helpers here,
 * whose shared list is what lets closing stop every tracked tween.
 */
#include "game/screens/victory/game_victory_animation_base_win.h"

#include <limits>

#include "framework/core/tasks/engine_thread.h"
#include "game/services/sound/sound_manager.h"

namespace game {
namespace {

constexpr int kCardsPerFoundation = 13;
constexpr Vec3 kParkingPlace{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), 0};

/// Moves the pivot and leaves the rectangle where it is.
void Repivot(Node& node, Vec2 pivot) {
    // The new pivot's world position is worked out while the old pivot still holds; afterwards the
    // node is put there, which undoes the shift that the change of pivot causes.
    const Rect rect = node.LocalRect();
    const Vec3 position = node.LocalToWorld({rect.Min() + rect.Size() * pivot, 0});
    node.SetPivot(pivot);
    node.SetWorldPosition(position);
}

}  // namespace

REFLECT(GameVictoryAnimationBaseWin) {
    using Self = GameVictoryAnimationBaseWin;
    type.Name("KDXGame.Views.GameVictoryAnimationBaseWin");
    type.Base<KDX::CanvasView>();
    type.Field("TotalTimes", &Self::totalTimes_);
    type.Field("ClickToSkipText", &Self::clickToSkipText_);
    type.Field("Content", &Self::content_);
    type.Field("ScaleRate", &Self::scaleRate_);
}

void GameVictoryAnimationBaseWin::SetPokerUIAsync(PokerGroups pokerViewsGroups, Node& rawParent,
                                                  Button& clickToSkipBtn) {
    pokerViewsGroups_ = std::move(pokerViewsGroups);
    rawParent_ = &rawParent;
    clickToSkipBtn_ = &clickToSkipBtn;
    // The map is sorted by stack id, so the cards come in foundation order.
    for (const auto& [foundation, group] : pokerViewsGroups_) pokers_.insert(pokers_.end(), group.begin(), group.end());
    std::erase_if(pokers_, [](const Poker* poker) { return !KDX::IsAlive(poker); });

    // One card's scale, rotation and pivot stand for all, so the cards must come in alike. They
    // have to be read before the pivots are moved below.
    if (!pokers_.empty()) {
        const Node& first = pokers_.front()->Transform();
        rawScale_ = first.LocalScale();
        rawRot_ = first.LocalRotation();
        rawPivot_ = first.Pivot();
    }
    for (const Poker* poker : pokers_) Repivot(poker->Transform(), Vec2(0.5F));
    // Now and not only on starting: cards that the animation takes in at once would grow with the window.
    Enlarge();

    clickToSkipBtn.onClick.Add(*this, &GameVictoryAnimationBaseWin::Close);
    StartRoutine(CloseWhenTimeIsUp());
    StartRoutine(Play());
    StartRoutine(ShowSkipButton());
}

// Closing early stops this routine with the others, so the limit does not fire after a skip.
Routine GameVictoryAnimationBaseWin::CloseWhenTimeIsUp() {
    co_await KDX::EngineThread::WaitInSecond(totalTimes_);
    Close();
}

Routine GameVictoryAnimationBaseWin::ShowSkipButton() {
    co_await KDX::EngineThread::WaitFrame();
    if (clickToSkipBtn_) clickToSkipBtn_->GetNode().SetActive(true);
}

// The order matters: routines and tweens stop first, or they could move cards that are already
// parked. The cards leave before the node is destroyed, because an animation may have put them
// under it.
void GameVictoryAnimationBaseWin::Close() {
    OnBeforeDestroy();
    HandleCloseComplete();
    if (clickToSkipBtn_) clickToSkipBtn_->onClick.Remove(*this);
    ResetPokerItems();
    GetNode().Destroy();
}

void GameVictoryAnimationBaseWin::ResetPokerItems() {
    // Cards can die while the animation runs, so each handle is checked again.
    for (Poker* poker : pokers_) {
        if (!poker) continue;
        Node& node = poker->Transform();
        // The parent comes first, since the local values set below are relative to it.
        node.SetParent(rawParent_);
        node.SetPivot(rawPivot_);
        node.SetLocalScale(rawScale_);
        node.SetLocalRotation(rawRot_);
        node.SetLocalPosition(kParkingPlace);
        poker->SetAlpha(1);
    }
}

Poker& GameVictoryAnimationBaseWin::GetPokerWithFlayIndex(int i) const {
    // Index 0 is foundation 7, place 12, its king; index 14 is foundation 8, place 11, its queen.
    // Each foundation must hold its full 13 cards, as `at` throws for a missing place.
    const int foundation = static_cast<int>(PokerQueueType::RozizidevOK1) + i / kCardsPerFoundation;
    return *pokerViewsGroups_.at(PokerQueueType{foundation}).at(kCardsPerFoundation - 1 - i % kCardsPerFoundation);
}

void GameVictoryAnimationBaseWin::PlayDealOnePokerSound() const {
    PlaySound(SoundRes::draw_card1);
}

void GameVictoryAnimationBaseWin::OnStart() {
    Enlarge();
    CanvasView::OnStart();
    OnPain();
    // This has to follow OnPain, which finds the caption.
    if (clickToSkipText_ && captionLift_ > 0) {
        Node& caption = clickToSkipText_->Transform();
        caption.SetWorldPosition(caption.WorldPosition() + Vec3(0, captionLift_, 0));
    }
}

void GameVictoryAnimationBaseWin::Enlarge() {
    // Both SetPokerUIAsync and OnStart call this, and only the first call scales. A rate set after
    // that has no effect on the window.
    if (!std::exchange(enlarged_, true)) GetNode().SetLocalScale(GetNode().LocalScale() * scaleRate_);
}

void GameVictoryAnimationBaseWin::OnPain() {
    clickToSkipText_ = GetChild("ClickToSkipText");
    content_ = GetChild("Content");
}

void GameVictoryAnimationBaseWin::OnDestroy() {
    OnBeforeDestroy();
    HandleCloseComplete();
    CanvasView::OnDestroy();
}

void GameVictoryAnimationBaseWin::HandleCloseComplete() {
    StopAllRoutines();
    // The list is emptied as it is taken, so the second run on destruction finds no tweens to kill
    // again.
    for (const Tween& tween : std::exchange(tweens_, {})) tween.Kill();
}

Tween GameVictoryAnimationBaseWin::Track(Tween tween) {
    return tweens_.emplace_back(std::move(tween));
}

void GameVictoryAnimationBaseWin::Fly(Poker& poker, Vec3 localPosition, float alphaInFlight, float seconds) {
    poker.SetAlpha(alphaInFlight);
    poker.Transform().SetAsLastSibling();
    // The tween only moves the card; full opacity returns on completion, so a killed flight leaves
    // the card at its flight alpha until ResetPokerItems.
    Track(TweenLocalPosition(poker.Transform(), localPosition, seconds)).OnComplete(WhileAlive(poker, [&poker] {
        poker.SetAlpha(1);
    }));
    PlayDealOnePokerSound();
}

Tween GameVictoryAnimationBaseWin::FadeTo(Poker& poker, float alpha, float seconds) {
    return Track(TweenProperty(poker, &Poker::Alpha, &Poker::SetAlpha, alpha, seconds));
}

Tween GameVictoryAnimationBaseWin::SpinEndlessly(Node& node, float direction, float secondsPerTurn) {
    // Only the sign of `direction` counts: -1 and -5 both give -360 degrees a turn.
    const Vec3 turn{0, 0, std::copysign(360.0F, direction)};
    // Linear easing keeps the speed even where one loop joins the next.
    return Track(TweenRotation(node, turn, secondsPerTurn, Turn::ByWorldAxes))
        .SetEase(Ease::Linear)
        .SetLoops(kEndlessLoops);
}

}  // namespace game
