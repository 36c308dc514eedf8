#pragma once

#include <span>
#include <vector>

#include "game/engine/model/stack.h"

namespace game {

/// The 52 cards and the 15 stacks, by id. They are made once, so pointers to them last as long as the table.
class Table {
public:
    Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    /// Null for an id that is out of range.
    Card* GetCard(int id);
    Stack* GetStack(int id);

    /// In the order of their ids.
    CardList Cards();
    /// Throws for an id that is out of range.
    CardList Cards(std::span<const int> ids);

    std::span<Stack> Stacks() { return stacks_; }
    std::span<Stack> Columns() { return Stacks().subspan(kFirstColumn, kColumnCount); }
    std::span<Stack> Foundations() { return Stacks().subspan(kFirstFoundation, kFoundationCount); }
    /// Where a card can be put: the columns, then the foundations.
    std::span<Stack> Targets() { return Stacks().first(kWasteTop); }
    /// From the top card's stack down.
    std::span<Stack> Waste() { return Stacks().subspan(kWasteTop, kStock - kWasteTop); }
    std::span<Stack> WasteAndStock() { return Stacks().subspan(kWasteTop); }
    Stack& Stock() { return stacks_[kStock]; }

    /// Takes every card off its stack and turns it face down.
    void Clear();
    /// Deals from the end of `order`, so that its first card ends on top of the stock.
    void Deal(CardList order);

private:
    std::vector<Card> cards_;
    std::vector<Stack> stacks_;
};

}  // namespace game
