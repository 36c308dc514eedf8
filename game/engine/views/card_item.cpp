/*
 * Shows one card of the model and keeps the picture in step with it. Create hooks up the clip
 * events and then sets the card, which styling and turning read. A single state says what occupies
 * the view: clips start only from rest, while a move takes over from whatever went on. An animated
 * turn ends in SetIsUp, which writes the new side to the model as well as to the view.
 */
#include "game/engine/views/card_item.h"

#include "game/services/tools/resources_tools.h"
#include "platform/motion/tweens.h"
#include "platform/reflection/reflect.h"
#include "platform/templates/template.h"
#include "platform/text/format.h"

namespace game {
namespace {

/// This style has no atlas of its own: it is the large-index faces without their court portraits.
constexpr int kPlainCourtStyle = 4;
constexpr int kLargeIndexStyle = 2;

}  // namespace

REFLECT(CardItem) {
    type.Name("Pento.CardItem");
    type.Base<Poker>();
    type.Field("shadowImage", &CardItem::shadowImage_);
    type.Field("cardFrontImage", &CardItem::cardFrontImage_);
    type.Field("cardBackImage", &CardItem::cardBackImage_);
    type.Field("cardFront", &CardItem::cardFront_);
    type.Field("cardBack", &CardItem::cardBack_);
    type.Field("pivot", &CardItem::pivot_);
    type.Field("cardAnim", &CardItem::cardAnim_);
    type.Field("animEvent", &CardItem::animEvent_);
}

CardItem& CardItem::Create(Card& card, int style, Node& parent) {
    Node& node = Instantiate("Prefabs/CardItem", &parent);
    node.SetName(card.ToString());
    auto& view = node.RequireComponent<CardItem>();
    view.ListenToClips();
    view.SetCard(card, style);
    return view;
}

/// Not left to the start hook: a first deal may run while a page hides the table.
void CardItem::ListenToClips() {
    // Only the state needs clearing after a shake, while the two turns below still have to change
    // the face.
    animEvent_->shake.Add(*this, [this] { Leave(State::Shake); });
    animEvent_->flipUp.Add(*this, &CardItem::SetFlipUp);
    animEvent_->flipDown.Add(*this, &CardItem::SetFlipDown);
}

int CardItem::ConvertLoadStyle(int style) {
    return style == kPlainCourtStyle ? kLargeIndexStyle : style;
}

SpritePtr CardItem::LoadCardStyle(int style, std::string_view name) {
    return ResourcesTools::LoadCardFrontStyle(style, name);
}

void CardItem::SetCard(Card& card, int style) {
    // Stored first, because both calls below read the card through this pointer.
    card_ = &card;
    SetStyle(style);
    SetIsUp(card.IsUp);
}

void CardItem::SetStyle(int style) {
    style_ = style;
    SetCardImage(card_->Suit, card_->Value, style);
}

void CardItem::SetCardImage(int suit, int value, int style) {
    // The style as asked for decides on the portrait, the converted one names the atlas. Style 4
    // with suit 2 and value 12 thus gives "poker_s02_heart_12", the plain face from atlas 2.
    const bool hasPortrait = value > kTen && style != kPlainCourtStyle;
    const int atlas = ConvertLoadStyle(style);
    const std::string name =
        Format(hasPortrait ? CARD_FRONT_PORTRAIT_STYLE : CARD_FRONT_STYLE, atlas, CARD_SUIT_STRING.at(suit), value);
    kLog.Debug("cardFrontStr:{0}", name);
    cardFrontImage_->SetSprite(LoadCardStyle(atlas, name));
}

void CardItem::SetCardback(std::string_view name) {
    if (SpritePtr sprite = ResourcesTools::LoadCardBackStyle(name)) cardBackImage_->SetSprite(std::move(sprite));
}

void CardItem::SetIsUp(bool isUp) {
    // A stopped clip may not send its end event, so its state is left by hand here. A move or a
    // drag keeps its state, as Leave touches only the one it names.
    cardAnim_->Stop();
    Leave(State::Shake);
    Leave(State::Flip);
    pivot_->SetAnchoredPosition({});

    card_->IsUp = isUp;
    cardFront_->SetActive(isUp);
    cardBack_->SetActive(!isUp);
    // Clears what a clip that was cut short may have left in the scale.
    cardFront_->SetLocalScale(Vec3(1));
    cardBack_->SetLocalScale(Vec3(1));
}

void CardItem::SetState(State state) {
    state_ = state;
    shadowImage_->GetNode().SetActive(state == State::Drag);
}

void CardItem::Leave(State state) {
    if (state_ == state) SetState(State::Idle);
}

void CardItem::PlayClip(State state, std::string_view clip) {
    // A second request during a clip, a move or a drag is dropped, not queued.
    if (state_ != State::Idle) return;
    SetState(state);
    cardAnim_->Play(clip);
}

void CardItem::MoveTo(Vec2 position, float duration, Callback callback) {
    SetState(State::Moving);
    GetNode().SetAsLastSibling();

    // The old move stops where it is, so the new one starts from the card's present place.
    move_.Kill();
    moveTarget_ = position;
    move_ = TweenAnchoredPosition(GetNode(), position, duration).OnComplete(WhileAlive(*this, [this] {
        Leave(State::Moving);
    }));
    // A timer of its own, not part of the tween, so killing the move does not lose the callback.
    if (callback) DelayedCall(*this, duration, std::move(callback));
}

void CardItem::PlaceAt(Vec2 position) {
    // Lets a layout run during a flight without cutting it short, as long as the card's place is
    // still the target.
    if (move_.IsActive() && moveTarget_ == position) return;
    FinishMove();
    GetNode().SetAnchoredPosition(position);
}

void CardItem::CancelMoves() {
    // The killed tween no longer gets to its completion, which would have left the state.
    move_.Kill();
    Leave(State::Moving);
    // Takes the delayed callbacks too, which killing the move alone would leave running.
    KillTweensOf(*this);
}

}  // namespace game
