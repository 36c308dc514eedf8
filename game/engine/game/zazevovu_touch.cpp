/*
 * Turns presses, drags and releases into moves. A press on the stock acts at once; a press on a
 * card that may be picked up records it in onTap_ and movingCards_, and the release decides
 * whether that was a drop or a tap. A drop looks for an overlapped stack that takes the card,
 * while a tap lets DoubleTap choose the destination. Each release clears both records, and until
 * then further presses are ignored.
 */
#include "game/engine/game/zazevovu.h"
#include "game/services/sound/sound_manager.h"
#include "game/services/tools/rect_trans_tools.h"

namespace game {
namespace {

/// What a dropped card has to overlap: the stack's top card, or its empty place.
Rect DropZoneOf(const Stack& stack) {
    const Card* const top = stack.GetTopCard();
    return RectTransTools::RectTransformToScreenSpace(top ? top->GetCardItem()->GetNode()
                                                          : stack.GetStackItem()->GetNode());
}

}  // namespace

void Zazevovu::DoPointerDown(const PointerEvent& event) {
    if (IsAutoPlay() || movingCards_.IsMoving() || onTap_) return;

    if (TestIfMainStackTouched(event.pressPosition)) {
        PressStock();
    } else if (const CardItem* const view = OnTapCardItem(event); view && AddCardToMovementGameTest(view->GetCard())) {
        onTap_.emplace(view->GetId(), view->GetStackId());
        movingCards_.Add(*view);
    }
}

void Zazevovu::DoDrag(const PointerEvent& event) {
    // The first step makes up for the drag threshold, so the card stays held where it was pressed.
    movingCards_.Move(movingCards_.IsDragged() ? event.delta : event.position - event.pressPosition);
}

void Zazevovu::DoPointerUp(const PointerEvent& /*event*/) {
    // A dragged card has onTap_ set as well, so the drag must be tested first or each drop would
    // count as a tap.
    if (movingCards_.IsDragged()) {
        DropHeldCards();
    } else if (onTap_) {
        const Card& card = *GetCard(onTap_->cardId);
        if (!OnTapCalculation(card)) ShakeCards(card);
    }
    // This has to follow the move: MoveHeldCardsTo moves what movingCards_ holds, and the rules
    // also look there to see whether a single card is held.
    ResetOnTap();
    OnTouchCardEnd();
}

void Zazevovu::PressStock() {
    // Turning the waste over counts as a step just as drawing does; a press with nothing to draw
    // is silent and free.
    if (MainStackTouch() != kNothingToDraw) {
        PlaySound(isDraw3_ ? SoundRes::draw_card3 : SoundRes::draw_card1);
        GetGameScore().AddStep();
    }
    TestAfterMove();
}

void Zazevovu::DropHeldCards() {
    if (const StackItem* const target = GetIntersectingStack(*movingCards_.First())) {
        MoveHeldCardsTo(target->GetStack());
    } else {
        movingCards_.ReturnToOriginalPos();
    }
}

StackItem* Zazevovu::GetIntersectingStack(const CardItem& view) const {
    const Rect bounds = RectTransTools::RectTransformToScreenSpace(view.GetNode());
    for (const Stack& stack : GetTable().Targets()) {
        // The card's own stack is left out, so a card let go above it returns to its place. Stacks
        // are tried by rising id: if columns 2 and 3 are both overlapped and both take the card,
        // it goes to column 2.
        if (stack.Id != view.GetStackId() && bounds.Overlaps(DropZoneOf(stack)) && Test(stack, view.GetCard())) {
            kLog.Debug("Intersecting Stack : {0}", stack.Id);
            return stack.GetStackItem();
        }
    }
    return nullptr;
}

bool Zazevovu::OnTapCalculation(const Card& card) {
    // Without a move the held cards stay where they are, and the caller shakes them.
    const auto move = AddCardToMovementGameTest(card) ? DoubleTap(card) : std::nullopt;
    if (move) MoveHeldCardsTo(*GetStack(move->stackId));
    return move.has_value();
}

void Zazevovu::MoveHeldCardsTo(Stack& destination) {
    movingCards_.MoveToDestination(destination);
    GetGameScore().AddStep();
}

void Zazevovu::ShakeCards(const Card& card) {
    for (CardItem* view : ViewsOf(card.WithCardsAbove())) view->Shake();
    PlaySound(SoundRes::card_error);
}

void Zazevovu::ResetOnTap() {
    onTap_.reset();
    movingCards_.Reset();
}

}  // namespace game
