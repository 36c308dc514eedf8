#pragma once

#include <compare>
#include <vector>

#include "tools/deals/card.h"

namespace deals {

// Stacks have the game's ids: the columns, then the foundations.
inline constexpr int kColumnCount = 7;
inline constexpr int kFirstFoundation = 7;
inline constexpr int kTargetCount = 11;
inline constexpr int kStock = 14;

/// Takes a card, with all that lie on it, to a column or a foundation; or touches the stock.
struct Move {
    Card card = 0;
    int stack = kStock;

    constexpr bool TouchesStock() const { return stack == kStock; }
    auto operator<=>(const Move&) const = default;
};

/// Draws from the stock, or turns the waste over when the stock is empty.
inline constexpr Move kTouchStock{};

using Solution = std::vector<Move>;

}  // namespace deals
