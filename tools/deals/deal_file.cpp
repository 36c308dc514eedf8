/*
 * Converts deals to and from lines of tab-separated text. On reading, ParseLine splits a line into
 * cells and hands them to the deck and move parsers, which report bad text as
 * std::invalid_argument. ReadDeals catches that and adds the file and line. Writing uses the same
 * separators, and ids are not stored in a Deal but follow from its place in the list.
 */
#include "tools/deals/deal_file.h"

#include <algorithm>
#include <bitset>
#include <charconv>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace deals {
namespace {

// Keeps empty pieces: "1,,2" gives three, and an empty text gives one empty piece. The pieces are
// views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start <= text.size();) {
        // After the last separator find gives npos, which min turns into the end of the text.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// Accepts 0 to limit - 1. On empty or overflowing text from_chars leaves the number at -1, which
// the range check rejects, and for "12x" the parse stops before the end.
int ParseBelow(std::string_view text, int limit, std::string_view what) {
    int number = -1;
    if (std::from_chars(text.begin(), text.end(), number).ptr != text.end() || number < 0 || number >= limit) {
        throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, what));
    }
    return number;
}

Card ParseCard(std::string_view text) {
    return static_cast<Card>(ParseBelow(text, kDeckSize, "a card"));
}

Deck ParseDeck(std::string_view text) {
    const auto ids = Split(text, ',');
    // Must come before the transform, which writes one card for each piece into an array of fixed
    // size.
    if (ids.size() != kDeckSize) throw std::invalid_argument(fmt::format("the deck has {} cards", ids.size()));

    Deck deck;
    std::ranges::transform(ids, deck.begin(), ParseCard);
    // 52 ids, each below 52 and none seen twice, mean that every card is there exactly once.
    std::bitset<kDeckSize> seen;
    for (const Card card : deck) {
        if (seen[card]) throw std::invalid_argument(fmt::format("card {} is in the deck twice", card));
        seen.set(card);
    }
    return deck;
}

// "12>7" takes card 12 to stack 7. Stack ids end below kTargetCount, so "s" is the only way to
// write a touch of the stock.
Move ParseMove(std::string_view text) {
    if (text == "s") return kTouchStock;
    const auto halves = Split(text, '>');
    if (halves.size() != 2) throw std::invalid_argument(fmt::format("\"{}\" is not a move", text));
    return {ParseCard(halves[0]), ParseBelow(halves[1], kTargetCount, "a column or a foundation")};
}

Deal ParseLine(std::string_view line, int id) {
    const auto cells = Split(line, '\t');
    if (cells.size() != 3) throw std::invalid_argument("expected an id, a deck and a solution");
    // The id must equal the line's index, so a line that was removed, added or moved is noticed.
    if (ParseBelow(cells[0], std::numeric_limits<int>::max(), "an id") != id) {
        throw std::invalid_argument(fmt::format("expected the id {}", id));
    }

    Deal deal{ParseDeck(cells[1])};
    // An empty solution is an error, as Split still gives one empty piece, which is not a move. So
    // are two spaces in a row.
    for (const std::string_view move : Split(cells[2], ' ')) deal.solution.push_back(ParseMove(move));
    return deal;
}

}  // namespace

std::string TableName(int drawCount) {
    return fmt::format("classic_{}", drawCount);
}

// Card is an 8-bit integer, which fmt prints as a number; an ostream would write it as a
// character.
std::string ToString(const Deck& deck) {
    return fmt::to_string(fmt::join(deck, ","));
}

std::string ToString(Move move) {
    return move.TouchesStock() ? "s" : fmt::format("{}>{}", move.card, move.stack);
}

std::vector<Deal> ReadDeals(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));

    std::vector<Deal> deals;
    for (std::string line; std::getline(in, line);) {
        // Ids count from 0 and the lines in messages from 1. A blank line is an error too, since
        // it lacks the three cells.
        const int id = static_cast<int>(deals.size());
        try {
            deals.push_back(ParseLine(line, id));
        } catch (const std::invalid_argument& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), id + 1, error.what()));
        }
    }
    return deals;
}

void WriteDeals(const std::filesystem::path& file, std::span<const Deal> deals) {
    std::ofstream out(file);
    for (int id = 0; const Deal& deal : deals) {
        out << id++ << '\t' << ToString(deal.deck);
        // The tab closes the deck's cell before the first move; later moves get a space: "s 12>7".
        for (char separator = '\t'; const Move move : deal.solution) {
            out << separator << ToString(move);
            separator = ' ';
        }
        out << '\n';
    }
    // Output is buffered, so a full disk may show only at the flush. A file that could not be
    // opened is reported here as well, because the stream stays failed.
    if (!out.flush()) throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
}

}  // namespace deals
