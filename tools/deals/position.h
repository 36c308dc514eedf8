#pragma once

#include <array>
#include <optional>
#include <span>

#include "tools/deals/move.h"
#include "tools/deals/pile.h"
#include "tools/deals/talon.h"

namespace deals {

struct Column {
    /// Six hidden cards under a run from king to ace.
    Pile<19> cards;
    int hidden = 0;

    /// The face-up cards, lowest first; empty only in an empty column.
    std::span<const Card> Run() const { return cards.Cards().subspan(hidden); }
};

/// A table under the game's rules, small enough to copy at each step of a search.
class Position {
public:
    Position(const Deck& deck, int drawCount);

    const std::array<Column, kColumnCount>& Columns() const { return columns_; }
    const Talon& GetTalon() const { return talon_; }

    /// The top card of a column or a foundation.
    std::optional<Card> Top(int stack) const;

    /// How many cards of the suit are on their foundation.
    int HomeCount(int suit) const { return homeCounts_[suit]; }

    /// The placement rule alone: it does not ask where the card is now.
    bool Accepts(int stack, Card card) const;

    std::optional<int> FirstColumnFor(Card card) const { return FirstAccepting(card, 0, kColumnCount); }
    std::optional<int> FirstFoundationFor(Card card) const {
        return FirstAccepting(card, kFirstFoundation, kTargetCount);
    }

    bool IsWon() const;

    /// Makes the move and turns up a card that it uncovers. An illegal move changes nothing and gives false.
    bool Play(Move move);

private:
    std::optional<int> FirstAccepting(Card card, int firstStack, int endStack) const;
    bool PlayFromWaste(Move move);
    bool PlayFromColumn(Move move);
    bool PlayFromFoundation(Move move);
    void Put(Card card, int stack);

    std::array<Column, kColumnCount> columns_;
    std::array<std::optional<Card>, kSuitCount> foundationTops_;
    std::array<int, kSuitCount> homeCounts_{};
    Talon talon_;
};

}  // namespace deals
