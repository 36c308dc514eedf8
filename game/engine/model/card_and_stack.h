#pragma once

#include <string>

#include "game/engine/model/stack.h"

namespace game {

/// Why a move is proposed. The hints are in the order of their rank.
enum class HintAction {
    None = 0,  ///< A tap, auto-complete or the wand.
    UncoverCard = 1,
    EmptyColumn = 2,
    SendColumnTopHome = 3,
    PlayWasteCard = 4,
    TouchStock = 5,
    LendFoundationCard = 6,
    FreeNextFoundationCard = 7,
};

/// A proposed move: a card, with all that lie on it, to a stack.
struct CardAndStack {
    static CardAndStack StockTouch() { return {-1, kStock, HintAction::TouchStock}; }

    CardAndStack(int cardId, int stackId, HintAction hintAction = HintAction::None)
        : cardId(cardId), stackId(stackId), hintAction(hintAction) {}
    CardAndStack(const Card& card, const Stack& stack, HintAction hintAction = HintAction::None)
        : CardAndStack(card.Id, stack.Id, hintAction) {}

    int GetCardId() const { return cardId; }
    int GetStackId() const { return stackId; }
    bool IsStockTouch() const { return stackId == kStock; }

    /// Of the table on the screen. A touch of the stock has no card.
    Card* GetCard() const;
    Stack* GetStack() const;

    std::string ToString() const;
    bool operator==(const CardAndStack&) const = default;

    int cardId;
    int stackId;
    HintAction hintAction;
};

}  // namespace game
