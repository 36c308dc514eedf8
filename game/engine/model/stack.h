#pragma once

#include <vector>

#include "game/engine/model/card.h"
#include "game/engine/model/stack_ids.h"

namespace game {

/// One pile of the table, bottom card first. A lookup that finds nothing gives null or -1.
class Stack {
public:
    explicit Stack(int id) : Id(id) {}

    // On the stock, these two announce the new count.
    void AddCard(Card& card);
    void RemoveCard(Card& card);
    /// For a new deal. It announces nothing, and the cards keep their `Stack` until they are dealt.
    void RemoveAllCard();

    int Count() const { return static_cast<int>(cards_.size()); }
    int GetSize() const { return Count(); }
    bool IsEmpty() const { return cards_.empty(); }

    Card* GetCard(int index) const { return index >= 0 && index < Count() ? cards_[index] : nullptr; }
    Card* GetCardFromTop(int index) const { return GetCard(Count() - 1 - index); }
    Card* GetTopCard() const { return GetCardFromTop(0); }
    int GetIndexOfCard(const Card& card) const;
    int GetFirstUpCardPos() const;
    Card* GetFirstUpCard() const { return GetCard(GetFirstUpCardPos()); }

    const CardList& GetCards() const { return cards_; }
    std::vector<int> GetCardIds() const { return IdsOf(cards_); }

    StackItem* GetStackItem() const;

    const int Id;

private:
    void AnnounceCount() const;

    CardList cards_;
};

using StackList = std::vector<Stack*>;

}  // namespace game
