#pragma once

#include <optional>

#include "game/engine/rules/rules.h"

namespace game {

/// Finds one useful move. The same position always gives the same one.
class HintSearch {
public:
    using Hint = std::optional<CardAndStack>;

    explicit HintSearch(Rules rules) : rules_(rules), table_(rules.GetTable()) {}

    /// The first move of the best `HintAction` that has one.
    Hint Find() const;
    /// Where a tap sends the card: where the hint points if it is about this card, else home, else to a column.
    Stack* TapDestination(const Card& card) const;

    /// The stock, if touching it can bring up a playable card; otherwise null.
    Stack* MainStackHint() const;
    /// A foundation's top card on which `card` could lie in a column, or null.
    Card* FindTestCardInFoundation(const Card& card) const;
    /// The first column on whose top card `card` fits, or -1.
    int MoveFoundationTopCardToTableau(const Card& card) const;
    /// Whether the card is face up and continues a foundation.
    bool MoveSimilarColorCardToFoundationStack(const Card& card) const;

private:
    Hint UncoverCard() const;
    Hint EmptyColumn() const;
    Hint SendColumnTopHome() const;
    Hint PlayWasteCard() const;
    Hint TouchStock() const;
    Hint LendFoundationCard() const;
    Hint FreeNextFoundationCard() const;

    Hint MoveToFirst(std::span<Stack> stacks, const Card& card, HintAction action) const;
    /// The cards that drawing and recycling alone can bring to the top of the waste.
    CardList ReachableCards() const;

    Rules rules_;
    Table& table_;
};

}  // namespace game
