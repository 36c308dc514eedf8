/*
 * Looks for one useful move on the table and says where a tapped card should go. `Find` runs the
 * private searches in a fixed order, and the first one with a result ends it. Most of them pick a
 * candidate card and pass it to `MoveToFirst`, which asks `rules_` for the first stack that
 * accepts it. The stock search instead works out which cards drawing could bring up. Nothing here
 * moves a card: the searches share `table_` and only read it, so a result holds just until the
 * table changes.
 */
#include "game/engine/rules/hint_search.h"

#include <algorithm>

#include "game/engine/rules/card_order.h"

namespace game {
namespace {

// A null `below` stands for an empty stack and gives false, so an empty column never counts as a
// match here, not even for a king.
bool BuildsOn(const Card& card, const Card* below) {
    return below && Follows(card, *below, PlayMode::ALTERNATING_COLOR, PlayMode3::DESCENDING);
}

// An empty foundation gives false, so an ace never counts as coming next. The emptiness test must
// stay in front of the dereference of the top card.
bool ComesNextAtHome(const Card& card, const Stack& foundation) {
    return card.IsUp && !foundation.IsEmpty() &&
           Follows(card, *foundation.GetTopCard(), PlayMode::SAME_FAMILY, PlayMode3::ASCENDING);
}

/// The lowest card of the column's face-up run, unless it is an ace, which belongs on a foundation.
const Card* MovableRunBase(const Stack& column) {
    const Card* const base = column.GetFirstUpCard();
    return base && base->Value != kAce ? base : nullptr;
}

}  // namespace

HintSearch::Hint HintSearch::Find() const {
    // The order of this list is the order of preference. `UncoverCard` has to stay ahead of
    // `SendColumnTopHome`, or a card just lent by a foundation could be sent home again before a
    // run is laid on it.
    for (const auto search : {&HintSearch::UncoverCard, &HintSearch::EmptyColumn, &HintSearch::SendColumnTopHome,
                              &HintSearch::PlayWasteCard, &HintSearch::TouchStock, &HintSearch::LendFoundationCard,
                              &HintSearch::FreeNextFoundationCard}) {
        if (const Hint hint = (this->*search)()) return hint;
    }
    return std::nullopt;
}

// The hint wins even over a foundation: if it moves this card to another column to uncover
// something, the tap does so too. Only the top card of a stack is offered to the foundations, as a
// card with others on it cannot go home.
Stack* HintSearch::TapDestination(const Card& card) const {
    if (const Hint hint = Find(); hint && hint->cardId == card.Id) return table_.GetStack(hint->stackId);

    Stack* const home = card.IsTopCard() ? rules_.FirstToAccept(table_.Foundations(), card) : nullptr;
    return home ? home : rules_.FirstToAccept(table_.Columns(), card);
}

HintSearch::Hint HintSearch::UncoverCard() const {
    for (const Stack& column : table_.Columns()) {
        const Card* const base = MovableRunBase(column);
        // A base that is the first card of its column has nothing below it to uncover;
        // `EmptyColumn` deals with those.
        if (!base || base->IsFirstCard()) continue;
        if (const Hint hint = MoveToFirst(table_.Columns(), *base, HintAction::UncoverCard)) return hint;
    }
    return std::nullopt;
}

HintSearch::Hint HintSearch::EmptyColumn() const {
    for (const Stack& column : table_.Columns()) {
        const Card* const base = MovableRunBase(column);
        // A king that already starts a column is skipped, since moving it to an empty column would
        // only empty one by filling another.
        if (!base || !base->IsFirstCard() || base->Value == kKing) continue;
        if (const Hint hint = MoveToFirst(table_.Columns(), *base, HintAction::EmptyColumn)) return hint;
    }
    return std::nullopt;
}

/// A card that uncovers another or empties its column goes first; otherwise the lowest.
HintSearch::Hint HintSearch::SendColumnTopHome() const {
    Hint lowest;
    for (const Stack& column : table_.Columns()) {
        const Card* const top = column.GetTopCard();
        const Hint hint = top ? MoveToFirst(table_.Foundations(), *top, HintAction::SendColumnTopHome) : std::nullopt;
        if (!hint) continue;
        // The only face-up card of its column returns at once, even if a lower card was found
        // before. With a 3 and then a 5 both able to go home, the 5 wins if it lies directly on a
        // hidden card; otherwise the 3 does. On equal values the earlier column stays.
        if (top->IsFirstUpCard()) return hint;
        if (!lowest || top->Value < table_.GetCard(lowest->cardId)->Value) lowest = hint;
    }
    return lowest;
}

HintSearch::Hint HintSearch::PlayWasteCard() const {
    const Card* const card = rules_.PlayableWasteCard();
    if (!card) return std::nullopt;
    // An ace is offered to the foundations alone, because a column ending in a two of the other
    // colour would accept it as well.
    return MoveToFirst(card->Value == kAce ? table_.Foundations() : table_.Targets(), *card, HintAction::PlayWasteCard);
}

HintSearch::Hint HintSearch::TouchStock() const {
    return MainStackHint() ? Hint(CardAndStack::StockTouch()) : std::nullopt;
}

/// Brings a card back from a foundation, so that a run can follow it and uncover a card.
HintSearch::Hint HintSearch::LendFoundationCard() const {
    // Three cards must fit: for a red 6 as run base, a black 7 on top of a foundation and a red 8
    // on top of a column. The hint names only the move of the 7; the 6 can follow in a later
    // search.
    for (const Stack& column : table_.Columns()) {
        const Card* const base = MovableRunBase(column);
        const Card* const carrier = base && !base->IsFirstCard() ? FindTestCardInFoundation(*base) : nullptr;
        const int destination = carrier ? MoveFoundationTopCardToTableau(*carrier) : -1;
        if (destination >= 0) return CardAndStack(carrier->Id, destination, HintAction::LendFoundationCard);
    }
    return std::nullopt;
}

/// Moves aside what lies on a card that a foundation is waiting for.
HintSearch::Hint HintSearch::FreeNextFoundationCard() const {
    for (const Stack& foundation : table_.Foundations()) {
        for (const Stack& column : table_.Columns()) {
            // The bound leaves out the top card, which has nothing on it to move aside, and keeps
            // `index + 1` within the column.
            for (int index = 0; index + 1 < column.Count(); ++index) {
                if (!ComesNextAtHome(*column.GetCard(index), foundation)) continue;
                const Card& blocker = *column.GetCard(index + 1);
                if (const Hint hint = MoveToFirst(table_.Columns(), blocker, HintAction::FreeNextFoundationCard)) {
                    return hint;
                }
            }
        }
    }
    return std::nullopt;
}

Stack* HintSearch::MainStackHint() const {
    Stack& stock = table_.Stock();
    // When cards are drawn singly, any card left in the stock is enough and none is tested. With
    // an empty stock, or three cards to a draw, a reachable card has to fit somewhere.
    if (!rules_.IsDraw3() && !stock.IsEmpty()) return &stock;

    for (const Card* card : ReachableCards()) {
        // `CardTest` and not `Test`, because cards in the stock lie face down and `Test` would
        // refuse them.
        const auto accepts = [&](const Stack& stack) { return rules_.CardTest(stack, *card); };
        if (std::ranges::any_of(table_.Targets(), accepts)) return &stock;
    }
    return nullptr;
}

// Lines up the waste from oldest to newest and then the stock from its top down, which is the
// order in which a recycled stock is dealt again. With single draws each of these cards comes up.
CardList HintSearch::ReachableCards() const {
    CardList drawOrder;
    for (const int id : {kWasteRest, kWasteSecond, kWasteTop}) {
        std::ranges::copy(table_.GetStack(id)->GetCards(), std::back_inserter(drawOrder));
    }
    const std::size_t wasteSize = drawOrder.size();
    std::ranges::reverse_copy(table_.Stock().GetCards(), std::back_inserter(drawOrder));
    if (!rules_.IsDraw3()) return drawOrder;

    CardList reachable;
    // `drawn` counts from 1. With 4 cards in the waste and 5 in the stock, this pass shows card 7,
    // a pass after recycling shows 3, 6 and 9, and the last card also ends a shorter draw. The
    // result is 3, 6, 7 and 9.
    for (std::size_t drawn = 1; drawn <= drawOrder.size(); ++drawn) {
        const bool inThisPass = drawn > wasteSize && (drawn - wasteSize) % 3 == 0;
        const bool afterRecycling = drawn % 3 == 0;
        if (inThisPass || afterRecycling || drawn == drawOrder.size()) reachable.push_back(drawOrder[drawn - 1]);
    }
    return reachable;
}

Card* HintSearch::FindTestCardInFoundation(const Card& card) const {
    for (const Stack& foundation : table_.Foundations()) {
        if (BuildsOn(card, foundation.GetTopCard())) return foundation.GetTopCard();
    }
    return nullptr;
}

int HintSearch::MoveFoundationTopCardToTableau(const Card& card) const {
    for (const Stack& column : table_.Columns()) {
        if (BuildsOn(card, column.GetTopCard())) return column.Id;
    }
    return -1;
}

bool HintSearch::MoveSimilarColorCardToFoundationStack(const Card& card) const {
    return std::ranges::any_of(table_.Foundations(), [&](const Stack& stack) { return ComesNextAtHome(card, stack); });
}

HintSearch::Hint HintSearch::MoveToFirst(std::span<Stack> stacks, const Card& card, HintAction action) const {
    const Stack* const destination = rules_.FirstToAccept(stacks, card);
    return destination ? Hint(CardAndStack(card, *destination, action)) : std::nullopt;
}

}  // namespace game
