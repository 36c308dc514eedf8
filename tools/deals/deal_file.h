#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "tools/deals/move.h"

namespace deals {

/// The deals at the start of each file, which a new player meets first and the hints alone can win.
inline constexpr int kEasyDealCount = 40;

/// A deck, and the proof that it can be won.
struct Deal {
    Deck deck{};
    Solution solution;

    bool operator==(const Deal&) const = default;
};

/// "classic_1" or "classic_3": the name of a draw mode's table, and of its file without the ".tsv".
std::string TableName(int drawCount);

/// The card ids joined by commas.
std::string ToString(const Deck& deck);

/// "s" or "CARD>STACK".
std::string ToString(Move move);

/// Reads lines of id, deck and solution, separated by tabs. A deal's id is its index in the result.
/// Throws std::runtime_error with "FILE:LINE: reason" for a bad line. The solutions are parsed but not played.
std::vector<Deal> ReadDeals(const std::filesystem::path& file);

void WriteDeals(const std::filesystem::path& file, std::span<const Deal> deals);

}  // namespace deals
