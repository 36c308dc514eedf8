/*
 * Shows a hint in one of two ways: copies of cards glide to a stack, or a clip plays on the spot.
 * Both start through ShowAt, which stores the callback and places the node. Both end through
 * OnHintComplete, which waits a little before Complete removes the node and calls back. An
 * instance serves for one hint.
 */
#include "game/engine/views/hint_cards.h"

#include "platform/motion/tweens.h"
#include "platform/reflection/reflect.h"
#include "platform/templates/template.h"

namespace game {
namespace {

constexpr float kGlideSeconds = 1;
constexpr float kLingerSeconds = 0.3F;

}  // namespace

REFLECT(HintCards) {
    type.Name("Pento.HintCards");
    type.Base<Component>();
    type.Field("cardsTrans", &HintCards::cardsTrans_);
    type.Field("hintTrans", &HintCards::hintTrans_);
    type.Field("hintAnim", &HintCards::hintAnim_);
    type.Field("cardAnimEvent", &HintCards::cardAnimEvent_);
}

HintCards& HintCards::Create(Node& parent, Vec3 localPosition) {
    Node& node = Instantiate("Prefabs/CardHint", &parent);
    node.SetLocalPosition(localPosition);
    return node.RequireComponent<HintCards>();
}

void HintCards::MoveCards(const std::vector<CardItem*>& views, const StackItem& destination, Callback callback) {
    const float step = destination.GetSpacing();
    // Starts one step short, so that the first card lies at 0. Three cards with a step of 90 lie
    // at 0, 90 and 180.
    float depth = -step;
    for (const CardItem* view : views) {
        depth += step;
        // The ghost shares the real card's model but has a view of its own, so moving it leaves
        // the table alone.
        CardItem::Create(view->GetCard(), view->GetStyle(), *cardsTrans_).PlaceAt({0, -depth});
    }
    // The depth is now that of the last card, which is how much a fan is taller than one card.
    hintTrans_->SetSize(Axis::Vertical, views.empty() ? 0 : hintTrans_->Size().y + depth);

    // The ghosts set out from where the first real view stands; with no views they start at the
    // origin.
    ShowAt(views.empty() ? Vec2(0) : views.front()->GetNode().AnchoredPosition(), std::move(callback));
    TweenAnchoredPosition(GetNode(), destination.GetHintCardPosition(), kGlideSeconds)
        .OnComplete(WhileAlive(*this, [this] { OnHintComplete(kLingerSeconds); }));
}

void HintCards::MainStack(const StackItem& destination, Callback callback) {
    cardAnimEvent_->hint.Add(*this, &HintCards::OnHintAnimCallback);
    ShowAt(destination.GetNode().AnchoredPosition(), std::move(callback));
    // Must follow ShowAt, which stops a hint clip that is playing and would end the hint early.
    PlayHintAnim();
}

void HintCards::ShowAt(Vec2 position, Callback callback) {
    hintAnimCallback_ = std::move(callback);
    GetNode().SetLocalScale({Vec2(Card::Metrics().scale), 1});
    GetNode().SetAnchoredPosition(position);
    SetHintGameObjActivie(true);
}

void HintCards::SetHintGameObjActivie(bool active) {
    cardsTrans_->SetActive(active);
    hintTrans_->SetActive(active);
    // A glide needs nothing here: its tween runs on while hidden and brings the completion itself.
    // After the stop a second call finds no clip playing, so it does not schedule another end.
    if (hintAnim_->IsPlaying(ANIM_HINT)) {
        hintAnim_->Stop();
        OnHintAnimCallback();  // A stopped clip never reaches its end event.
    }
}

void HintCards::OnHintAnimCallback() {
    OnHintComplete(kLingerSeconds);
}

void HintCards::OnHintComplete(float delay) {
    DelayedCall(*this, delay, [this] { Complete(); });
}

void HintCards::Complete() {
    GetNode().SetActive(false);
    GetNode().Destroy();
    // Comes last, when the hint is already out of sight.
    if (hintAnimCallback_) hintAnimCallback_();
}

}  // namespace game
