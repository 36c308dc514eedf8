#pragma once

#include <algorithm>
#include <optional>
#include <span>

#include "tools/deals/pile.h"

namespace deals {

/// The waste and the stock as one sequence in drawing order, with a cursor between them.
/// Turning the waste over keeps that order, so a touch only ever moves the cursor.
class Talon {
public:
    static constexpr int kCapacity = 24;

    Talon(std::span<const Card, kCapacity> cards, int draw_count) : draw_count_(draw_count) {
        for (const Card card : cards) cards_.Push(card);
    }

    std::span<const Card> Cards() const { return cards_.Cards(); }
    int Size() const { return cards_.Size(); }
    int DrawCount() const { return draw_count_; }
    int WasteSize() const { return waste_size_; }
    bool StockIsEmpty() const { return waste_size_ == Size(); }

    std::optional<Card> WasteTop() const {
        return waste_size_ > 0 ? std::optional(cards_[waste_size_ - 1]) : std::nullopt;
    }

    void Touch() { waste_size_ = StockIsEmpty() ? 0 : std::min(waste_size_ + draw_count_, Size()); }
    void RemoveWasteTop() { cards_.Erase(--waste_size_); }

    /// Whether touching the stock, in this pass or a later one, can bring `Cards()[index]` to the top of the waste.
    bool CanReach(int index) const {
        const int count = index + 1;
        const bool in_this_pass = count >= waste_size_ && (count - waste_size_) % draw_count_ == 0;
        return in_this_pass || count % draw_count_ == 0 || count == Size();
    }

private:
    Pile<kCapacity> cards_;
    int draw_count_;
    int waste_size_ = 0;
};

}  // namespace deals
