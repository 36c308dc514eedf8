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

    Talon(std::span<const Card, kCapacity> cards, int drawCount) : drawCount_(drawCount) {
        for (const Card card : cards) cards_.Push(card);
    }

    std::span<const Card> Cards() const { return cards_.Cards(); }
    int Size() const { return cards_.Size(); }
    int DrawCount() const { return drawCount_; }
    int WasteSize() const { return wasteSize_; }
    bool StockIsEmpty() const { return wasteSize_ == Size(); }

    std::optional<Card> WasteTop() const {
        return wasteSize_ > 0 ? std::optional(cards_[wasteSize_ - 1]) : std::nullopt;
    }

    void Touch() { wasteSize_ = StockIsEmpty() ? 0 : std::min(wasteSize_ + drawCount_, Size()); }
    void RemoveWasteTop() { cards_.Erase(--wasteSize_); }

    /// Whether touching the stock, in this pass or a later one, can bring `Cards()[index]` to the top of the waste.
    bool CanReach(int index) const {
        const int count = index + 1;
        const bool inThisPass = count >= wasteSize_ && (count - wasteSize_) % drawCount_ == 0;
        return inThisPass || count % drawCount_ == 0 || count == Size();
    }

private:
    Pile<kCapacity> cards_;
    int drawCount_;
    int wasteSize_ = 0;
};

}  // namespace deals
