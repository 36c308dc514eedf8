/*
 * Turns piles of card names into the save data of a game, or lays them out on a bare table.
 * `ToSnapshot` places the written piles, then gives the remaining cards to one stack, and spreads
 * the waste last, as each step builds on the stacks the one before it filled. `PutOn` starts from
 * the same snapshot, so a bad position throws before the table is cleared.
 */
#include "tests/game/position.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "platform/text/strings.h"

namespace test {
namespace {

using namespace game;

std::vector<std::string> Names(std::string_view pile) {
    return Split(pile, ' ', EmptyPieces::Drop);
}

void Add(GameSaveData& data, int stackId, int cardId, bool isUp) {
    data.stacks[stackId].push_back(cardId);
    data.cardState[cardId] = isUp ? 1 : 0;
}

void AddPile(GameSaveData& data, int stackId, std::string_view pile) {
    for (const std::string& name : Names(pile)) {
        const bool isDown = name.starts_with('-');
        // A stock card lies face down with or without the dash.
        Add(data, stackId, CardId(name.substr(isDown ? 1 : 0)), !isDown && stackId != kStock);
    }
}

// Runs after the written piles, whose cards it strikes from the full deck. What is left goes
// beneath any cards the stack already holds.
void AddTheRest(GameSaveData& data, int stackId) {
    std::vector<int> rest = data.randomCards;
    for (const std::vector<int>& stack : data.stacks) {
        for (const int id : stack) std::erase(rest, id);
    }
    for (const int id : rest) data.cardState[id] = IsWaste(stackId) ? 1 : 0;
    data.stacks[stackId].insert(data.stacks[stackId].begin(), rest.begin(), rest.end());
}

void FanOutWaste(GameSaveData& data) {
    std::vector<int>& waste = data.stacks[kWasteRest];
    // The order matters: of "2c 3c 4c", `kWasteTop` gets 4c, `kWasteSecond` 3c, and 2c stays.
    for (const int stackId : {kWasteTop, kWasteSecond}) {
        if (waste.empty()) return;
        data.stacks[stackId].push_back(waste.back());
        waste.pop_back();
    }
}

}  // namespace

// Only the first and last characters count, so the name must not be empty. "10h" is suit 1 and
// rank 9: id 22, with thirteen cards to a suit.
int CardId(std::string_view name) {
    const std::size_t suit = std::string_view("chsd").find(name.back());
    const std::size_t rank = std::string_view("A234567891JQK").find(name.front());
    if (suit == std::string_view::npos || rank == std::string_view::npos) {
        throw std::invalid_argument("no such card: " + std::string(name));
    }
    return static_cast<int>(suit * kKing + rank);
}

GameSaveData Position::ToSnapshot() const {
    GameSaveData data{.difficult = draw3 ? 3 : 1};
    data.stacks.resize(kStackCount);
    data.cardState.resize(kCardCount);
    data.randomCards.resize(kCardCount);
    std::iota(data.randomCards.begin(), data.randomCards.end(), 0);

    for (int column = 0; column < std::ssize(columns); ++column) AddPile(data, column, columns[column]);
    for (int foundation = kFirstFoundation; const std::string& name : Names(foundations)) {
        const int top = CardId(name);
        // "3d" has id 41, so ids 39 to 41 go down, the ace first.
        for (int id = top - top % kKing; id <= top; ++id) Add(data, foundation, id, true);
        ++foundation;
    }
    AddPile(data, kWasteRest, waste);
    AddPile(data, kStock, stock);
    AddTheRest(data, rest);
    FanOutWaste(data);

    if (!data.IsValid()) throw std::invalid_argument("the position holds a card twice");
    return data;
}

void Position::PutOn(Table& table) const {
    const GameSaveData data = ToSnapshot();
    table.Clear();
    for (Stack& stack : table.Stacks()) {
        for (Card* card : table.Cards(data.stacks[stack.Id])) {
            card->IsUp = data.cardState[card->Id] == 1;
            stack.AddCard(*card);
        }
    }
}

Position NearlyWon() {
    // The foundations take 12 + 3 * 11 = 45 cards and the columns 7, so none are left for the
    // stock.
    return {.columns = {"-Qd Kd", "", "Kc Qh", "Kh Qs", "Ks"}, .foundations = "Qc Jh Js Jd"};
}

}  // namespace test
