#include "tools/deals/solver.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

namespace deals {
namespace {

constexpr std::size_t kMaxPositions = 100'000;

// How promising each kind of step is; the search tries the highest first.
constexpr int kUncover = 400;
constexpr int kColumnToFoundation = 300;
constexpr int kTalonToFoundation = 200;
constexpr int kTalonToColumn = 100;
constexpr int kEmptyColumn = 50;
constexpr int kSplitRun = 0;

/// A card's move, with the touches of the stock that must first bring it up. Drawing is never a step of its own,
/// which keeps the search shallow.
struct Step {
    Move move;
    int promise = 0;
    bool fromTalon = false;
};

/// Equal for positions that offer the same moves, whatever the order of their columns and foundations.
std::uint64_t Fingerprint(const Position& position) {
    const auto hash = [](std::span<const Card> cards, std::uint64_t bits) {
        for (const Card card : cards) {
            bits = (bits + card + 1) * 0x9E3779B97F4A7C15U;
            bits ^= bits >> 29U;
        }
        return bits;
    };

    // The cursor matters only when it is out of step with a fresh pass.
    const Talon& talon = position.GetTalon();
    const bool inStep = talon.StockIsEmpty() || talon.WasteSize() % talon.DrawCount() == 0;
    std::uint64_t sum = hash(talon.Cards(), (inStep ? 1U : 1U + talon.WasteSize()) << 16U);
    for (const Column& column : position.Columns()) sum += hash(column.cards.Cards(), column.hidden << 8U);
    return sum;
}

/// A card is not needed on the table once both cards that could lie on it are home.
bool IsSpare(const Position& position, Card card) {
    const int otherColour = IsRed(card) ? 0 : 1;
    const int home = std::min(position.HomeCount(otherColour), position.HomeCount(otherColour + 2));
    return Rank(card) <= 2 || Rank(card) <= home + 1;
}

std::optional<Step> ForcedStep(const Position& position) {
    for (const Column& column : position.Columns()) {
        if (column.cards.Empty() || !IsSpare(position, column.cards.Top())) continue;
        if (const auto stack = position.FirstFoundationFor(column.cards.Top())) {
            return Step{{column.cards.Top(), *stack}};
        }
    }
    return std::nullopt;
}

void AddStepsToColumns(const Position& position, Step step, std::vector<Step>& steps) {
    for (step.move.stack = 0; step.move.stack < kColumnCount; ++step.move.stack) {
        if (!position.Accepts(step.move.stack, step.move.card)) continue;
        steps.push_back(step);
        if (Rank(step.move.card) == kKing) return;  // One empty column is as good as another.
    }
}

void AddColumnSteps(const Position& position, const Column& column, std::vector<Step>& steps) {
    const std::span<const Card> run = column.Run();
    if (run.empty()) return;

    const int uncover = kUncover + column.hidden;
    if (const auto stack = position.FirstFoundationFor(run.back())) {
        steps.push_back({{run.back(), *stack}, run.size() == 1 && column.hidden > 0 ? uncover : kColumnToFoundation});
    }
    if (column.hidden > 0 || Rank(run.front()) != kKing) {
        AddStepsToColumns(position, {{run.front()}, column.hidden > 0 ? uncover : kEmptyColumn}, steps);
    }
    for (std::size_t index = 1; index < run.size(); ++index) {
        if (position.FirstFoundationFor(run[index - 1])) AddStepsToColumns(position, {{run[index]}, kSplitRun}, steps);
    }
}

bool WouldCarryARun(const Position& position, Card card) {
    return std::ranges::any_of(position.Columns(), [card](const Column& column) {
        return column.hidden > 0 && BuildsOn(column.Run().front(), card);
    });
}

void AddTalonSteps(const Position& position, std::vector<Step>& steps) {
    const Talon& talon = position.GetTalon();
    for (int index = 0; index < talon.Size(); ++index) {
        if (!talon.CanReach(index)) continue;
        const Card card = talon.Cards()[index];
        const int distance = (index + 1 - talon.WasteSize() + talon.Size()) % talon.Size();
        if (const auto stack = position.FirstFoundationFor(card)) {
            steps.push_back({{card, *stack}, kTalonToFoundation - distance, true});
        }
        const int promise = WouldCarryARun(position, card) ? kUncover : kTalonToColumn;
        AddStepsToColumns(position, {{card}, promise - distance, true}, steps);
    }
}

std::vector<Step> Steps(const Position& position) {
    if (const auto forced = ForcedStep(position)) return {*forced};

    std::vector<Step> steps;
    for (const Column& column : position.Columns()) AddColumnSteps(position, column, steps);
    AddTalonSteps(position, steps);
    std::ranges::sort(steps, {}, [](const Step& step) { return std::tuple(-step.promise, step.move); });
    return steps;
}

/// A depth-first search that enters no position twice.
class Search {
public:
    bool Wins(const Position& position) {
        if (position.IsWon()) return true;
        if (seen_.size() == kMaxPositions || !seen_.insert(Fingerprint(position)).second) return false;

        const std::size_t length = line_.size();
        for (const Step& step : Steps(position)) {
            if (Wins(After(position, step))) return true;
            line_.resize(length);
        }
        return false;
    }

    Solution TakeLine() { return std::move(line_); }

private:
    Position After(Position position, const Step& step) {
        while (step.fromTalon && position.GetTalon().WasteTop() != step.move.card) Play(position, kTouchStock);
        Play(position, step.move);
        return position;
    }

    void Play(Position& position, Move move) {
        position.Play(move);
        line_.push_back(move);
    }

    std::unordered_set<std::uint64_t> seen_;
    Solution line_;
};

}  // namespace

std::optional<Solution> Solve(const Position& start) {
    Search search;
    return search.Wins(start) ? std::optional(search.TakeLine()) : std::nullopt;
}

}  // namespace deals
