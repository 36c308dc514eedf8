/*
 * Keeps the order of a pile and the links from its cards back to it. AddCard and RemoveCard update
 * both sides before they announce the count, so a listener finds them in agreement.
 */
#include "game/engine/model/stack.h"

#include <algorithm>

#include "game/engine/views/share_data.h"
#include "game/services/messages/event_manager.h"

namespace game {

void Stack::AddCard(Card& card) {
    cards_.push_back(&card);
    card.Stack = this;
    card.StackId = Id;
    AnnounceCount();
}

void Stack::RemoveCard(Card& card) {
    // The card must be on this stack, because its links are cleared below even when nothing is
    // erased.
    std::erase(cards_, &card);
    card.Stack = nullptr;
    card.StackId = -1;
    AnnounceCount();
}

void Stack::RemoveAllCard() {
    for (Card* card : cards_) card->StackId = -1;
    cards_.clear();
}

int Stack::GetIndexOfCard(const Card& card) const {
    const auto found = std::ranges::find(cards_, &card);
    return found == cards_.end() ? -1 : static_cast<int>(found - cards_.begin());
}

int Stack::GetFirstUpCardPos() const {
    const auto found = std::ranges::find_if(cards_, &Card::IsUp);
    return found == cards_.end() ? -1 : static_cast<int>(found - cards_.begin());
}

StackItem* Stack::GetStackItem() const {
    return ShareData::GetStackItem(Id);
}

void Stack::AnnounceCount() const {
    // Other stacks change silently, as the message concerns the stock's count.
    if (Id == kStock) EventManager::PostMessage(MsgType::UI_UpdateCardCounts);
}

}  // namespace game
