#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

class CardItem;
class Stack;
class StackItem;

inline constexpr int kAce = 1;
inline constexpr int kTen = 10;
inline constexpr int kKing = 13;
inline constexpr int kSuitCount = 4;
inline constexpr int kCardCount = kSuitCount * kKing;

/// The size at which the layout shows the cards, in table units.
struct CardMetrics {
    float width = 0;
    float height = 0;
    /// From the card art to the table.
    float scale = 0;
};

/// One card of the deck. The stacks keep `StackId` and `Stack` up to date.
class Card {
public:
    /// The suit of each run of thirteen ids: 1 club, 2 heart, 3 spade, 4 diamond.
    static std::array<int, kSuitCount>& cardSuitOrder();
    static CardMetrics& Metrics();

    Card(int id, int suit, int value) : Id(id), Suit(suit), Value(value) {}

    void RemoveFromCurrentStack();
    /// Leaves its stack, if it is on one, for the top of another.
    void MoveOnto(game::Stack& destination);

    /// -1 on no stack.
    int GetIndexOnStack() const;
    bool IsTopCard() const;
    /// At the bottom of its stack.
    bool IsFirstCard() const { return GetIndexOnStack() == 0; }
    bool IsFirstUpCard() const;
    /// This card and all that lie on it, bottom first.
    std::vector<Card*> WithCardsAbove() const;

    bool HasColorOf(const Card& other) const { return Suit % 2 == other.Suit % 2; }

    CardItem* GetCardItem() const;
    StackItem* GetStackItem() const;

    std::string ToString() const;

    const int Id;
    const int Suit;
    const int Value;
    int StackId = -1;
    bool IsUp = false;
    game::Stack* Stack = nullptr;
};

using CardList = std::vector<Card*>;

std::vector<int> IdsOf(const CardList& cards);
std::vector<CardItem*> ViewsOf(const CardList& cards);
/// Whether these are the ids of the deck, each once, in any order.
bool IsWholeDeck(std::span<const int> ids);

}  // namespace game
