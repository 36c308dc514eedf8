/*
 * Compares cards by value and suit for the rules, and changes nothing. Follows is the basic test
 * between two neighbours; the tests for placing a card and for a whole run are built on it.
 */
#include "game/engine/rules/card_order.h"

namespace game {
namespace {

bool SuitsAgree(const Card& a, const Card& b, PlayMode mode) {
    switch (mode) {
        case PlayMode::SAME_COLOR: return a.HasColorOf(b);
        case PlayMode::ALTERNATING_COLOR: return !a.HasColorOf(b);
        case PlayMode::DOESNT_MATTER: return true;
        case PlayMode::SAME_FAMILY: return a.Suit == b.Suit;
    }
    return false;
}

}  // namespace

bool Follows(const Card& card, const Card& below, PlayMode mode, PlayMode3 direction) {
    // Descending, a 6 may lie on a 7, because 6 equals 7 - 1.
    const int step = direction == PlayMode3::DESCENDING ? -1 : 1;
    return card.Value == below.Value + step && SuitsAgree(card, below, mode);
}

bool CanCardBePlaced(const Stack& stack, const Card& card, PlayMode mode, PlayMode3 direction) {
    return stack.IsEmpty() || Follows(card, *stack.GetTopCard(), mode, direction);
}

bool SameCardOnOtherStack(const Card& card, const Stack& otherStack, PlayMode2 mode) {
    // For the bottom card the index is -1, so there is no card below and the answer is false.
    const Card* const below = card.Stack ? card.Stack->GetCard(card.GetIndexOnStack() - 1) : nullptr;
    const Card* const other = otherStack.GetTopCard();
    if (!below || !below->IsUp || !other || below->Value != other->Value) return false;

    switch (mode) {
        case PlayMode2::SAME_VALUE_AND_COLOR: return below->HasColorOf(*other);
        case PlayMode2::SAME_VALUE_AND_FAMILY: return below->Suit == other->Suit;
        case PlayMode2::SAME_VALUE: return true;
    }
    return false;
}

bool TestCardsUpToTop(const Stack& stack, int index, PlayMode mode) {
    // The loop ends where GetCard gives null. An index outside the stack, such as -1 from a failed
    // lookup, therefore gives true at once.
    for (; const Card* const card = stack.GetCard(index); ++index) {
        const Card* const above = stack.GetCard(index + 1);
        if (!card->IsUp || (above && !Follows(*above, *card, mode, PlayMode3::DESCENDING))) return false;
    }
    return true;
}

}  // namespace game
