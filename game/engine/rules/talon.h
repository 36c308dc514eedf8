#pragma once

#include <functional>

#include "game/engine/model/table.h"

namespace game {

/// The stock and the waste fan: which cards a draw, a recycle and a refill move, and in what order.
class Talon {
public:
    /// Puts a card on a stack.
    using Mover = std::function<void(Card&, Stack&)>;

    /// What a step did. Moving each card back to its origin, first to last, undoes it.
    struct Moves {
        CardList cards;
        StackList origins;
        CardList turned;
    };

    Talon(Table& table, Mover move);

    /// Turns up to `count` cards from the stock, which is not empty. A `Refill` must follow.
    Moves Draw(int count) const;
    /// Closes a gap at the top of the fan.
    Moves Refill() const;
    /// Turns the waste face down and returns it in the order in which it is to go onto the stock.
    CardList TurnWasteOver() const;

private:
    void PushDown(Stack& from, Stack& to, Moves& moves) const;

    Mover move_;
    Stack& top_;
    Stack& second_;
    Stack& rest_;
    Stack& stock_;
};

}  // namespace game
