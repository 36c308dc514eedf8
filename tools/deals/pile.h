#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "tools/deals/card.h"

namespace deals {

/// Cards from the bottom up, held in place so that copying a position allocates nothing.
template <std::size_t Capacity>
class Pile {
public:
    std::span<const Card> Cards() const { return {cards_.data(), size_}; }
    int Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    Card Top() const { return cards_[size_ - 1]; }
    Card operator[](int index) const { return cards_[index]; }

    void Push(Card card) { cards_[size_++] = card; }
    void Truncate(int size) { size_ = static_cast<std::uint8_t>(size); }

    void Erase(int index) {
        std::shift_left(cards_.begin() + index, cards_.begin() + size_, 1);
        --size_;
    }

private:
    std::array<Card, Capacity> cards_{};
    std::uint8_t size_ = 0;
};

}  // namespace deals
