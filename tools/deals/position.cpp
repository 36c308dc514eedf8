/*
 * Deals the cards and applies moves under the placement rules. Play first asks Accepts about the
 * target, then looks for the card on the waste, in the columns and on the foundations, and Put
 * lays it down. The tops are kept by foundation and the home counts by suit, and both must change
 * together.
 */
#include "tools/deals/position.h"

#include <algorithm>

namespace deals {

Position::Position(const Deck& deck, int drawCount) : talon_(std::span(deck).first<Talon::kCapacity>(), drawCount) {
    auto next = deck.rbegin();
    // Deals in rows from the back of the deck: deck[51] to deck[45] go to columns 0 to 6, then
    // deck[44] starts the second row at column 1. Column 2 ends with three cards, two of them
    // hidden.
    for (int row = 0; row < kColumnCount; ++row) {
        for (int column = row; column < kColumnCount; ++column) columns_[column].cards.Push(*next++);
        columns_[row].hidden = row;
    }
}

// Takes column and foundation ids only; kStock would index past the foundations, which is why Play
// handles it first.
std::optional<Card> Position::Top(int stack) const {
    if (stack >= kFirstFoundation) return foundationTops_[stack - kFirstFoundation];
    const auto& cards = columns_[stack].cards;
    return cards.Empty() ? std::nullopt : std::optional(cards.Top());
}

// An empty column takes only a king. An empty foundation takes any ace, so a suit has no fixed
// foundation.
bool Position::Accepts(int stack, Card card) const {
    const std::optional<Card> top = Top(stack);
    if (stack < kColumnCount) return top ? BuildsOn(card, *top) : Rank(card) == kKing;
    return top ? Suit(card) == Suit(*top) && Rank(card) == Rank(*top) + 1 : Rank(card) == kAce;
}

bool Position::IsWon() const {
    return std::ranges::all_of(homeCounts_, [](int count) { return count == kKing; });
}

bool Position::Play(Move move) {
    if (move.TouchesStock()) {
        talon_.Touch();
        return talon_.Size() > 0;
    }
    // A card lies in one place, so at most one of the three succeeds, and each gives false before
    // it changes anything.
    return Accepts(move.stack, move.card) && (PlayFromWaste(move) || PlayFromColumn(move) || PlayFromFoundation(move));
}

std::optional<int> Position::FirstAccepting(Card card, int firstStack, int endStack) const {
    for (int stack = firstStack; stack < endStack; ++stack) {
        if (Accepts(stack, card)) return stack;
    }
    return std::nullopt;
}

bool Position::PlayFromWaste(Move move) {
    if (talon_.WasteTop() != move.card) return false;
    talon_.RemoveWasteTop();
    Put(move.card, move.stack);
    return true;
}

bool Position::PlayFromColumn(Move move) {
    for (Column& column : columns_) {
        const std::span<const Card> run = column.Run();
        // Only the face-up run is searched. If the card is not there, the span is empty.
        const std::span<const Card> moving(std::ranges::find(run, move.card), run.end());
        if (moving.empty()) continue;
        // Foundations take one card at a time, so a card with others on it cannot go home.
        if (move.stack >= kFirstFoundation && moving.size() > 1) return false;

        for (const Card card : moving) Put(card, move.stack);
        column.cards.Truncate(column.cards.Size() - static_cast<int>(moving.size()));
        // With three hidden cards and a run of two, moving both leaves size 3 and an empty run;
        // hidden drops to 2 and one card is face up.
        if (column.hidden > 0 && column.Run().empty()) --column.hidden;
        return true;
    }
    return false;
}

bool Position::PlayFromFoundation(Move move) {
    const auto top = std::ranges::find(foundationTops_, move.card);
    if (top == foundationTops_.end()) return false;
    *top = Rank(move.card) == kAce ? std::nullopt : std::optional<Card>(move.card - 1);
    // Taken off before Put, which adds it again if an ace only changes foundations, so the count
    // stays right.
    --homeCounts_[Suit(move.card)];
    Put(move.card, move.stack);
    return true;
}

// Checks nothing itself: the target must have passed Accepts, and the caller removes the card from
// its old place.
void Position::Put(Card card, int stack) {
    if (stack < kColumnCount) {
        columns_[stack].cards.Push(card);
    } else {
        foundationTops_[stack - kFirstFoundation] = card;
        ++homeCounts_[Suit(card)];
    }
}

}  // namespace deals
