/*
 * Answers questions about a card's place by asking the stack it points to, and finds its views by
 * id in ShareData. A card with no stack gives -1, false or an empty list, so callers need not
 * check first. The helpers at the end turn lists of cards into ids or views in the same order.
 */
#include "game/engine/model/card.h"

#include <algorithm>
#include <ranges>

#include "game/engine/model/stack.h"
#include "game/engine/views/share_data.h"
#include "platform/host/services.h"
#include "platform/text/format.h"

namespace game {

std::array<int, kSuitCount>& Card::cardSuitOrder() {
    struct SuitOrder {
        std::array<int, kSuitCount> suits{1, 2, 3, 4};
    };
    return PerRun<SuitOrder>().suits;
}

CardMetrics& Card::Metrics() {
    return PerRun<CardMetrics>();
}

void Card::RemoveFromCurrentStack() {
    if (Stack) Stack->RemoveCard(*this);
}

void Card::MoveOnto(game::Stack& destination) {
    // Leaving comes first: once AddCard has set the new stack, the removal would take the card off
    // that one and leave it listed in the old.
    RemoveFromCurrentStack();
    destination.AddCard(*this);
}

int Card::GetIndexOnStack() const {
    return Stack ? Stack->GetIndexOfCard(*this) : -1;
}

bool Card::IsTopCard() const {
    return Stack && Stack->GetTopCard() == this;
}

bool Card::IsFirstUpCard() const {
    return Stack && Stack->GetFirstUpCard() == this;
}

CardList Card::WithCardsAbove() const {
    if (!Stack) return {};
    const CardList& cards = Stack->GetCards();
    // If the stack no longer lists this card, as after RemoveAllCard, the search stops at the end
    // and the list is empty.
    return {std::ranges::find(cards, this), cards.end()};
}

CardItem* Card::GetCardItem() const {
    return ShareData::GetCardItem(Id);
}

StackItem* Card::GetStackItem() const {
    return ShareData::GetStackItem(StackId);
}

std::string Card::ToString() const {
    return Format("[Card {0}, {1}, {2}QID:{3}]", Id, Suit, Value, StackId);
}

std::vector<int> IdsOf(const CardList& cards) {
    std::vector<int> ids(cards.size());
    std::ranges::transform(cards, ids.begin(), &Card::Id);
    return ids;
}

std::vector<CardItem*> ViewsOf(const CardList& cards) {
    std::vector<CardItem*> views(cards.size());
    std::ranges::transform(cards, views.begin(), &Card::GetCardItem);
    return views;
}

bool IsWholeDeck(std::span<const int> ids) {
    // The count must match too: 51 ids fail, and so does a list with 7 twice and no 8.
    return std::ranges::is_permutation(ids, std::views::iota(0, kCardCount));
}

}  // namespace game
