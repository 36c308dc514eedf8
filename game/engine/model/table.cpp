/*
 * Builds the deck and the stacks once, then deals by changing just which stack lists which card.
 */
#include "game/engine/model/table.h"

namespace game {

Table::Table() {
    // Id 27 is in the third run, as 27 / 13 is 2, and has the value 27 % 13 + 1, a two.
    for (int id = 0; id < kCardCount; ++id) cards_.emplace_back(id, Card::cardSuitOrder()[id / kKing], id % kKing + 1);
    for (int id = 0; id < kStackCount; ++id) stacks_.emplace_back(id);
}

Card* Table::GetCard(int id) {
    return id >= 0 && id < kCardCount ? &cards_[id] : nullptr;
}

Stack* Table::GetStack(int id) {
    return id >= 0 && id < kStackCount ? &stacks_[id] : nullptr;
}

CardList Table::Cards() {
    CardList cards;
    for (Card& card : cards_) cards.push_back(&card);
    return cards;
}

CardList Table::Cards(std::span<const int> ids) {
    CardList cards;
    for (const int id : ids) cards.push_back(&cards_.at(id));
    return cards;
}

void Table::Clear() {
    for (Stack& stack : stacks_) stack.RemoveAllCard();
    for (Card& card : cards_) card.IsUp = false;
}

void Table::Deal(CardList order) {
    const auto dealOnto = [&order](Stack& stack) {
        stack.AddCard(*order.back());
        order.pop_back();
    };

    Clear();
    for (int row = 0; row < kColumnCount; ++row) {
        // Column n gets n + 1 cards, so the order needs at least 28; a full deck leaves 24 for the
        // stock.
        for (Stack& column : Columns().subspan(row)) dealOnto(column);
    }
    // This waits until the columns are full, as the top cards are not settled before.
    for (Stack& column : Columns()) column.GetTopCard()->IsUp = true;
    while (!order.empty()) dealOnto(Stock());
}

}  // namespace game
