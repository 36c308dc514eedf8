#include "tools/deals/generator.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <numeric>
#include <random>
#include <thread>
#include <utility>

#include "tools/deals/hints.h"
#include "tools/deals/solver.h"

namespace deals {
namespace {

/// The easy deals are the shortest of this many that the hints win.
constexpr int kEasyCandidates = 400;

struct Stage {
    const char* name;
    std::uint32_t stream;  ///< Keeps the stages' shuffles apart.
    int wanted;
    std::optional<Solution> (*prove)(const Position&);
};

/// The hints go first because they are quick, and their games read like a person's.
std::optional<Solution> WinAnyhow(const Position& start) {
    const auto hinted = WinByHints(start);
    return hinted ? hinted : Solve(start);
}

/// Shuffles until a deck is proven. Each slot has a random stream of its own, so the threads' timing does not matter.
Deal FindDeal(const Order& order, const Stage& stage, int slot, std::atomic<int>& shuffles) {
    std::seed_seq seeds{order.seed, static_cast<std::uint32_t>(order.drawCount), stage.stream,
                        static_cast<std::uint32_t>(slot)};
    std::mt19937_64 random(seeds);
    Deck deck;
    std::iota(deck.begin(), deck.end(), 0);
    while (true) {
        std::ranges::shuffle(deck, random);
        ++shuffles;
        if (const auto solution = stage.prove(Position(deck, order.drawCount))) return {deck, *solution};
    }
}

std::vector<Deal> FindDeals(const Order& order, const Stage& stage,
                            const std::function<void(const Progress&)>& report) {
    std::vector<Deal> deals(stage.wanted);
    std::atomic<int> nextSlot = 0;
    std::atomic<int> shuffles = 0;
    std::mutex reporting;
    int found = 0;

    const auto work = [&] {
        for (int slot = nextSlot++; slot < stage.wanted; slot = nextSlot++) {
            deals[slot] = FindDeal(order, stage, slot, shuffles);
            const std::scoped_lock lock(reporting);
            report({stage.name, ++found, stage.wanted, shuffles});
        }
    };
    std::vector<std::jthread> workers(order.threads);
    for (std::jthread& worker : workers) worker = std::jthread(work);
    for (std::jthread& worker : workers) worker.join();
    return deals;
}

}  // namespace

std::vector<Deal> Generate(const Order& order, const std::function<void(const Progress&)>& report) {
    std::vector<Deal> deals = FindDeals(order, {"easy", 0, kEasyCandidates, WinByHints}, report);
    std::ranges::sort(deals, {}, [](const Deal& deal) { return std::pair(deal.solution.size(), deal.deck); });
    deals.resize(kEasyDealCount);

    const auto mixed = FindDeals(order, {"mixed", 1, order.dealCount - kEasyDealCount, WinAnyhow}, report);
    deals.insert(deals.end(), mixed.begin(), mixed.end());
    return deals;
}

}  // namespace deals
