#pragma once

#include <array>
#include <cstdint>

namespace deals {

/// A card's id in the game: 0..12 are the clubs from ace to king, then come hearts, spades and diamonds.
using Card = std::uint8_t;

inline constexpr int kAce = 1;
inline constexpr int kKing = 13;
inline constexpr int kSuitCount = 4;
inline constexpr int kDeckSize = 52;

/// The order of a deal: the last card is dealt first, and the first ends on top of the stock.
using Deck = std::array<Card, kDeckSize>;

constexpr int Rank(Card card) {
    return card % kKing + 1;
}

constexpr int Suit(Card card) {
    return card / kKing;
}

constexpr bool IsRed(Card card) {
    return Suit(card) % 2 == 1;
}

/// Whether `upper` may lie on `lower` in a column.
constexpr bool BuildsOn(Card upper, Card lower) {
    return Rank(upper) + 1 == Rank(lower) && IsRed(upper) != IsRed(lower);
}

}  // namespace deals
