#pragma once

#include <optional>
#include <span>

#include "game/engine/model/card_and_stack.h"
#include "game/engine/model/table.h"

namespace game {

/// What the rules of Zazevovu say about a table. It only reads, and is cheap enough to make for each question.
class Rules {
public:
    /// The points for a move between two stacks. Turning a card counts as a move onto its own stack.
    static int Points(int originId, int destinationId);
    /// Whether the stack is a column with a face-down card on top.
    static bool MustTurnTopCard(const Stack& stack);

    /// While the player `holdsRun`, which is two cards or more, the foundations take nothing.
    Rules(Table& table, bool isDraw3, bool holdsRun = false) : table_(table), isDraw3_(isDraw3), holdsRun_(holdsRun) {}

    Table& GetTable() const { return table_; }
    bool IsDraw3() const { return isDraw3_; }

    /// The bare placement rule, whichever way up the cards lie.
    bool CardTest(const Stack& stack, const Card& card) const;
    /// The rule for a move: both the card and what it lands on are face up.
    bool Test(const Stack& destination, const Card& card) const;
    /// The first of the stacks that passes `Test`, or null.
    Stack* FirstToAccept(std::span<Stack> stacks, const Card& card) const;

    /// Of the waste, only the topmost card may be picked up.
    bool MayPickUp(const Card& card) const;
    Card* PlayableWasteCard() const;

    bool IsWon() const;
    /// Whether the rest of the game needs no decisions.
    bool CanAutoComplete() const;
    /// The next card to go home; it may lie anywhere in the waste.
    std::optional<CardAndStack> NextAutoCompleteMove() const;

    /// The lowest hidden card that a foundation takes or, if cards are hidden but none fits, the lowest such card of
    /// waste and stock.
    std::optional<CardAndStack> FindMagicMove() const;

private:
    CardList HiddenCards() const;
    std::vector<CardAndStack> MovesHome(const CardList& candidates) const;

    Table& table_;
    bool isDraw3_;
    bool holdsRun_;
};

}  // namespace game
