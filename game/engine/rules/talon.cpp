/*
 * Moves cards between the stock and the three waste stacks, and notes each move so that it can be
 * undone. `Draw` pushes the old fan down and lays out new cards, `Refill` closes the gaps it may
 * leave, and `TurnWasteOver` prepares a recycle. The cards themselves travel through `move_`.
 */
#include "game/engine/rules/talon.h"

#include <utility>

namespace game {
namespace {

// Must run before `move_`, while `card.Stack` still names the origin.
void NoteInFront(Talon::Moves& moves, Card& card) {
    moves.cards.insert(moves.cards.begin(), &card);
    moves.origins.insert(moves.origins.begin(), card.Stack);
}

}  // namespace

Talon::Talon(Table& table, Mover move)
    : move_(std::move(move)),
      top_(*table.GetStack(kWasteTop)),
      second_(*table.GetStack(kWasteSecond)),
      rest_(*table.GetStack(kWasteRest)),
      stock_(table.Stock()) {}

Talon::Moves Talon::Draw(int count) const {
    Moves moves;
    PushDown(second_, rest_, moves);
    PushDown(top_, count == 1 ? second_ : rest_, moves);

    for (; count > 0 && !stock_.IsEmpty(); --count) {
        Card& card = *stock_.GetTopCard();
        card.IsUp = true;
        // Newest first, so that undoing puts the first card drawn back on top of the stock.
        NoteInFront(moves, card);
        moves.turned.push_back(&card);
        move_(card, top_);
    }

    // Of three drawn cards a, b and c, b goes to the second stack, then a to the rest, and c stays
    // on top. These shifts are not noted, as the cards already have the stock as their origin.
    if (top_.Count() == 3) move_(*top_.GetCardFromTop(1), second_);
    if (top_.Count() == 2) move_(*top_.GetCardFromTop(1), rest_);
    return moves;
}

Talon::Moves Talon::Refill() const {
    Moves moves;
    if (!top_.IsEmpty() && !second_.IsEmpty()) return moves;

    // The second stack must give up its card before it receives one from the rest.
    for (const auto& [from, to] : {std::pair(&second_, &top_), std::pair(&rest_, &second_)}) {
        if (Card* const card = from->GetTopCard()) {
            NoteInFront(moves, *card);
            move_(*card, *to);
        }
    }
    return moves;
}

// Turns the cards but moves none. The newest comes first and so ends up lowest in the stock, which
// keeps the draw order for the next pass.
CardList Talon::TurnWasteOver() const {
    CardList cards;
    for (const Stack* stack : {&top_, &second_, &rest_}) {
        cards.insert(cards.end(), stack->GetCards().rbegin(), stack->GetCards().rend());
    }
    for (Card* card : cards) card->IsUp = false;
    return cards;
}

void Talon::PushDown(Stack& from, Stack& to, Moves& moves) const {
    while (Card* const card = from.GetTopCard()) {
        moves.cards.push_back(card);
        moves.origins.push_back(&from);
        move_(*card, to);
    }
}

}  // namespace game
