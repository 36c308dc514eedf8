/*
 * Carries the picked views along with the pointer while the model keeps the cards where they lie,
 * then either flies them back or hands them to Game::MoveToStack. The group is filled by Add,
 * shifted by Move, and still full after either kind of drop, so Reset has to follow. A plain Reset
 * leaves the return flag set, and IsMoving stays true until the last view is home.
 */
#include "game/engine/game/moving_cards.h"

#include "game/engine/driver/zazevovu_manager.h"
#include "game/engine/game/game.h"
#include "game/engine/views/share_data.h"
#include "game/services/sound/sound_manager.h"

namespace game {
namespace {

void CelebrateLanding(int stackId) {
    const bool isHome = IsFoundation(stackId);
    if (isHome) ZazevovuManager::Instance()->PlayCardCollect(stackId);
    PlaySound(isHome ? SoundRes::cardbacksite : SoundRes::place_card);
}

}  // namespace

void MovingCards::Add(const CardItem& cardItem) {
    for (CardItem* view : ViewsOf(cardItem.GetCard().WithCardsAbove())) {
        view->FinishMove();  // One of the upper cards may still be landing.
        // Saved only once any landing is finished, so that a card returns to its resting place and
        // not to a point in flight.
        view->SaveOriginalPos();
        items_.emplace_back(view);
    }
    BringToFront();
}

void MovingCards::Move(Vec2 offset) {
    if (IsEmpty()) return;

    moving_ = true;
    for (CardItem* view : items_) {
        view->SetState(CardItem::State::Drag);
        view->PlaceAt(view->GetNode().AnchoredPosition() + offset * ShareData::GetScaleRadio());
    }
}

void MovingCards::ReturnToOriginalPos() {
    if (IsEmpty()) return;

    isReturn_ = true;
    kLog.Debug("ReturnToOriginalPos items.Count:{0}", items_.size());
    // Reset may empty the group before the cards arrive, so the stack is captured now and not
    // looked up through First() on arrival.
    const auto arrive = WhileAlive(currentGame_, [this, stack = Handle(First()->GetCard().GetStackItem())] {
        isReturn_ = false;
        kLog.Debug("ReturnToOriginalPos isReturn:{0}", isReturn_);
        stack->LayoutCards();
    });
    for (int i = 0; i < GetSize(); ++i) {
        const bool isLast = i == GetSize() - 1;
        kLog.Debug("ReturnToOriginalPos isLast:{0},i:{1}", isLast, i);
        items_[i]->ReturnToOriginalPos(isLast ? arrive : CardItem::Callback());
    }
}

void MovingCards::MoveToDestination(Stack& destination) {
    if (IsEmpty()) return;

    CardList cards;
    for (const CardItem* view : items_) cards.push_back(&view->GetCard());
    currentGame_.MoveToStack(cards, destination, Option::MOVE, CardItem::ANIM_MOVE_TIME, [this, id = destination.Id] {
        CelebrateLanding(id);
        currentGame_.MoveCardFinished();
    });
}

void MovingCards::Reset(bool resetReturnState) {
    for (CardItem* view : items_) {
        // Views that have already left the Drag state keep the one they have.
        if (view->GetState() == CardItem::State::Drag) view->SetState(CardItem::State::Idle);
    }
    items_.clear();
    moving_ = false;
    if (resetReturnState) isReturn_ = false;
}

void MovingCards::BringToFront() const {
    for (const CardItem* view : items_) view->GetNode().SetAsLastSibling();
}

bool MovingCards::IsMoving() const {
    kLog.Debug("IsMoving moving:{0},isReturn:{1}", moving_, isReturn_);
    return moving_ || isReturn_;
}

}  // namespace game
