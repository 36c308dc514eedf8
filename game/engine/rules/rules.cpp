/*
 * Answers questions about placement, points, winning and automatic moves by reading the table.
 * `CardTest` holds the bare placement rule, `Test` adds that the cards must be face up, and
 * `FirstToAccept` applies `Test` to a row of stacks. Moves by the player and auto-completion go
 * through `Test`, while the magic move uses `CardTest`, as it may take hidden cards.
 */
#include "game/engine/rules/rules.h"

#include <algorithm>

#include "game/engine/rules/card_order.h"

namespace game {
namespace {

constexpr int kTurnPoints = 5;
constexpr int kWasteToColumnPoints = 5;
constexpr int kFoundationPoints = 10;

}  // namespace

// The order of the tests matters: equal ids mean a turned card and must be caught first. A waste
// card played to a column earns 5, going on to a foundation earns 10, and coming back from there
// costs 10. A move between foundations, or from the stock, is worth 0.
int Rules::Points(int originId, int destinationId) {
    if (originId == destinationId) return kTurnPoints;
    if (IsFoundation(originId)) return IsFoundation(destinationId) ? 0 : -kFoundationPoints;
    if (originId != kStock && IsFoundation(destinationId)) return kFoundationPoints;
    return IsWaste(originId) && IsColumn(destinationId) ? kWasteToColumnPoints : 0;
}

bool Rules::MustTurnTopCard(const Stack& stack) {
    return IsColumn(stack.Id) && !stack.IsEmpty() && !stack.GetTopCard()->IsUp;
}

bool Rules::CardTest(const Stack& stack, const Card& card) const {
    if (IsColumn(stack.Id)) {
        if (stack.IsEmpty()) return card.Value == kKing;
        return CanCardBePlaced(stack, card, PlayMode::ALTERNATING_COLOR, PlayMode3::DESCENDING);
    }
    // While a run is held a foundation falls through to the final false, as do the stock and the
    // waste.
    if (IsFoundation(stack.Id) && !holdsRun_) {
        if (stack.IsEmpty()) return card.Value == kAce;
        return CanCardBePlaced(stack, card, PlayMode::SAME_FAMILY, PlayMode3::ASCENDING);
    }
    return false;
}

// An empty destination has no top card to look at, so it is tested first.
bool Rules::Test(const Stack& destination, const Card& card) const {
    return card.IsUp && (destination.IsEmpty() || destination.GetTopCard()->IsUp) && CardTest(destination, card);
}

Stack* Rules::FirstToAccept(std::span<Stack> stacks, const Card& card) const {
    const auto found = std::ranges::find_if(stacks, [&](const Stack& stack) { return Test(stack, card); });
    return found == stacks.end() ? nullptr : &*found;
}

bool Rules::MayPickUp(const Card& card) const {
    // Compares addresses, so it must be the very card on the table and not a copy. A column card
    // passes at any depth, and its face is not looked at.
    if (IsWaste(card.StackId)) return &card == PlayableWasteCard();
    // A foundation's second card can be pressed while the top one is still on its way.
    return IsColumn(card.StackId) || card.IsTopCard();
}

// Empty stacks are passed over, so a card is still found when the top of the fan has just been
// played and not yet refilled.
Card* Rules::PlayableWasteCard() const {
    for (const Stack& stack : table_.Waste()) {
        if (!stack.IsEmpty()) return stack.GetTopCard();
    }
    return nullptr;
}

bool Rules::IsWon() const {
    // A full foundation holds as many cards as the value of a king. Only the number is checked;
    // `CardTest` is what keeps the order.
    return std::ranges::all_of(table_.Foundations(), [](const Stack& stack) { return stack.Count() == kKing; });
}

bool Rules::CanAutoComplete() const {
    if (!HiddenCards().empty()) return false;
    // With single draws every card of the talon can be brought up in turn. With three to a draw,
    // cards may stay buried, so at most one may be left in the stock and one on top of the waste.
    if (!isDraw3_) return true;

    const auto count = [this](int stackId) { return table_.GetStack(stackId)->Count(); };
    return count(kStock) <= 1 && count(kWasteTop) <= 1 && count(kWasteSecond) == 0 && count(kWasteRest) == 0;
}

std::optional<CardAndStack> Rules::NextAutoCompleteMove() const {
    CardList columnTops;
    for (const Stack& column : table_.Columns()) {
        if (!column.IsEmpty()) columnTops.push_back(column.GetTopCard());
    }
    CardList waste;
    for (const Stack& stack : table_.Waste())
        waste.insert(waste.end(), stack.GetCards().rbegin(), stack.GetCards().rend());

    // All column tops are tried on every foundation before the waste is. The stock is not
    // searched, so a needed card there gives no move until it is drawn.
    for (const CardList& candidates : {columnTops, waste}) {
        for (const Stack& foundation : table_.Foundations()) {
            const auto card = std::ranges::find_if(candidates, [&](const Card* c) { return Test(foundation, *c); });
            if (card != candidates.end()) return CardAndStack(**card, foundation);
        }
    }
    return std::nullopt;
}

std::optional<CardAndStack> Rules::FindMagicMove() const {
    const CardList hidden = HiddenCards();
    if (hidden.empty()) return std::nullopt;

    std::vector<CardAndStack> moves = MovesHome(hidden);
    if (moves.empty()) {
        CardList talon;
        for (const Stack& stack : table_.WasteAndStock()) {
            talon.insert(talon.end(), stack.GetCards().begin(), stack.GetCards().end());
        }
        moves = MovesHome(talon);
    }
    kLog.Debug("cardAndStacks : {0}", moves.size());
    // `std::ranges::min` must not be given an empty range, so this return has to come first.
    if (moves.empty()) return std::nullopt;
    return std::ranges::min(moves, {}, [this](const CardAndStack& move) { return table_.GetCard(move.cardId)->Value; });
}

CardList Rules::HiddenCards() const {
    CardList hidden;
    for (const Stack& column : table_.Columns()) {
        std::ranges::remove_copy_if(column.GetCards(), std::back_inserter(hidden), &Card::IsUp);
    }
    return hidden;
}

std::vector<CardAndStack> Rules::MovesHome(const CardList& candidates) const {
    const std::span<Stack> foundations = table_.Foundations();
    std::vector<CardAndStack> moves;
    for (const Card* card : candidates) {
        // Each candidate yields at most one move, to the first foundation that fits. An ace
        // therefore takes the first empty one.
        const auto home = std::ranges::find_if(foundations, [&](const Stack& stack) { return CardTest(stack, *card); });
        if (home != foundations.end()) moves.emplace_back(*card, *home);
    }
    return moves;
}

}  // namespace game
