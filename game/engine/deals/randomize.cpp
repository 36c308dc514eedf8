/*
 * Shuffles a card list from the back, swapping a randomly picked card out of the unsettled front
 * part into each slot. Unless the flag is set, a pick that resembles the card just settled is
 * drawn again.
 */
#include "game/engine/deals/randomize.h"

#include <utility>

#include "platform/base/random.h"
#include "platform/host/services.h"

namespace game::PNTools {
namespace {

// Bounds the redraws, since near the end every card left may resemble the neighbour.
constexpr int kMaxRedraws = 9;

bool AreAlike(const Card& a, const Card& b) {
    return a.Value == b.Value || a.Suit == b.Suit;
}

}  // namespace

void Randomize(CardList& cards, bool usedTrueRandom) {
    Random random(Rng().NextSeed());
    const Card* neighbour = nullptr;
    for (int last = static_cast<int>(cards.size()) - 1; last > 0; --last) {
        int pick = random.Next(last + 1);
        for (int redraws = 0; neighbour && redraws < kMaxRedraws && AreAlike(*cards[pick], *neighbour); ++redraws) {
            pick = random.Next(last + 1);
        }
        std::swap(cards[last], cards[pick]);
        if (!usedTrueRandom) neighbour = cards[last];
    }
}

}  // namespace game::PNTools
