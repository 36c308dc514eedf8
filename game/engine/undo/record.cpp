/*
 * Remembers one action as a list of cards with their origins, each with an order number that tells
 * when it is undone. `AddInFront` puts a new group before the others, and `UndoMore` hands out the
 * lowest group and removes it until none is left. Turned cards are kept apart from the moves.
 */
#include "game/engine/undo/record.h"

#include <algorithm>

namespace game {

Record::Record(const CardList& cards) {
    // Reads the origin from the card itself, so the record must be made before the card moves.
    for (Card* card : cards) entries_.push_back({card, card->Stack, 0});
}

Record::Record(const RecordSaveData& data, Table& table)
    : flipCards_(table.Cards(data.flips)), scoreBefore_(data.scoreBefore) {
    for (std::size_t i = 0; i < data.cards.size(); ++i) {
        // Missing orders count as 0, which puts those cards into the first group. `origins` has no
        // such fallback and must be as long as `cards`.
        const int order = i < data.orders.size() ? data.orders[i] : 0;
        entries_.push_back({table.GetCard(data.cards[i]), table.GetStack(data.origins[i]), order});
    }
}

void Record::AddInFront(const CardList& cards, const StackList& stacks) {
    std::vector<Entry> entries;
    entries.reserve(cards.size() + entries_.size());
    for (std::size_t i = 0; i < cards.size(); ++i) entries.push_back({cards[i], stacks[i], 0});
    // Existing orders 0, 0, 1 become 1, 1, 2, which leaves 0 to the new group.
    for (const Entry& entry : entries_) entries.push_back({entry.card, entry.origin, entry.order + 1});
    entries_ = std::move(entries);
}

void Record::UndoMore(const UndoCardMoveCallback& moveCallback) {
    if (entries_.empty()) return;

    // The minimum is looked up because the remaining groups keep their numbers: once group 0 is
    // gone, the lowest may be 1.
    const int order = std::ranges::min(entries_, {}, &Entry::order).order;
    CardList cards;
    StackList origins;
    for (const Entry& entry : entries_) {
        if (entry.order != order) continue;
        cards.push_back(entry.card);
        origins.push_back(entry.origin);
    }
    // The group is removed before the callback runs, so `HasMoreToDo` is already up to date inside
    // it.
    std::erase_if(entries_, [order](const Entry& entry) { return entry.order == order; });
    moveCallback(cards, origins, std::vector(cards.size(), order));
}

void Record::Undo(const std::function<void()>& callback, const UndoCardFlipCallback& flipCallback) const {
    flipCallback(flipCards_);
    callback();
}

CardList Record::GetCards() const {
    CardList cards(entries_.size());
    std::ranges::transform(entries_, cards.begin(), &Entry::card);
    return cards;
}

StackList Record::GetStacks() const {
    StackList stacks(entries_.size());
    std::ranges::transform(entries_, stacks.begin(), &Entry::origin);
    return stacks;
}

// Groups that were already handed out are gone from `entries_` and are not saved.
RecordSaveData Record::GetSaveData() const {
    RecordSaveData data;
    for (const Entry& entry : entries_) {
        data.cards.push_back(entry.card->Id);
        data.origins.push_back(entry.origin->Id);
        data.orders.push_back(entry.order);
    }
    data.flips = IdsOf(flipCards_);
    data.scoreBefore = scoreBefore_;
    return data;
}

}  // namespace game
