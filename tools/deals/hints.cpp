/*
 * Chooses a move by trying several kinds of search in a fixed order, and plays whole games with
 * nothing but these choices. Each search only reads the position and gives either a move or
 * nothing, in which case Hint asks the next. WinByHints plays each hint on its own copy of the
 * start until the game is won or the hints fail.
 */
#include "tools/deals/hints.h"

#include <algorithm>

namespace deals {
namespace {

/// Hints can lead in a circle. No game that they win comes near this length.
constexpr std::size_t kMaxMoves = 500;

// Takes the first column that accepts the card. For a card in a run this is never its own column,
// whose top ranks no higher than the card.
std::optional<Move> ToColumn(const Position& position, Card card) {
    const auto stack = position.FirstColumnFor(card);
    return stack ? std::optional(Move{card, *stack}) : std::nullopt;
}

std::optional<Move> ToFoundation(const Position& position, Card card) {
    const auto stack = position.FirstFoundationFor(card);
    return stack ? std::optional(Move{card, *stack}) : std::nullopt;
}

// Moves a whole run off the hidden cards beneath it, leftmost column first. Aces are left to the
// foundation searches. A column with hidden cards always has a run, so front() is valid.
std::optional<Move> UncoverCard(const Position& position) {
    for (const Column& column : position.Columns()) {
        if (column.hidden == 0 || Rank(column.Run().front()) == kAce) continue;
        if (const auto move = ToColumn(position, column.Run().front())) return move;
    }
    return std::nullopt;
}

// Clears a column without hidden cards by moving its whole run. A king is skipped because it could
// only go to another empty column, which gains nothing and could repeat forever.
std::optional<Move> EmptyColumn(const Position& position) {
    for (const Column& column : position.Columns()) {
        if (column.hidden > 0 || column.cards.Empty()) continue;
        const Card base = column.Run().front();
        if (Rank(base) == kAce || Rank(base) == kKing) continue;
        if (const auto move = ToColumn(position, base)) return move;
    }
    return std::nullopt;
}

/// A card that is alone in its run goes first; otherwise the lowest.
std::optional<Move> SendColumnTopHome(const Position& position) {
    std::optional<Move> lowest;
    for (const Column& column : position.Columns()) {
        if (column.cards.Empty()) continue;
        const auto move = ToFoundation(position, column.cards.Top());
        if (!move) continue;
        // Sending a lone card home turns up a hidden card or empties the column, so it beats a
        // lower card found earlier.
        if (column.Run().size() == 1) return move;
        // The strict comparison keeps the leftmost column among equal ranks.
        if (!lowest || Rank(move->card) < Rank(lowest->card)) lowest = move;
    }
    return lowest;
}

// Prefers a column to a foundation, except for an ace, which goes straight home.
std::optional<Move> PlayWasteTop(const Position& position) {
    const std::optional<Card> card = position.GetTalon().WasteTop();
    if (!card) return std::nullopt;
    const auto toColumn = Rank(*card) == kAce ? std::nullopt : ToColumn(position, *card);
    return toColumn ? toColumn : ToFoundation(position, *card);
}

// When drawing one card at a time, a stock that is not empty is always worth a touch. Otherwise
// some card that the talon can reach must have a place on the table now; if none has, the later
// searches get their turn instead of another pass through the stock.
std::optional<Move> TouchStock(const Position& position) {
    const Talon& talon = position.GetTalon();
    if (talon.DrawCount() == 1 && !talon.StockIsEmpty()) return kTouchStock;
    for (int index = 0; index < talon.Size(); ++index) {
        const Card card = talon.Cards()[index];
        if (talon.CanReach(index) && (ToColumn(position, card) || ToFoundation(position, card))) return kTouchStock;
    }
    return std::nullopt;
}

// Finds a foundation top that the card could lie on in a column. For the five of hearts (17) that
// is a black six: clubs (5) or spades (31).
std::optional<Card> FoundationTopToCarry(const Position& position, Card card) {
    for (int stack = kFirstFoundation; stack < kTargetCount; ++stack) {
        if (const auto top = position.Top(stack); top && BuildsOn(card, *top)) return top;
    }
    return std::nullopt;
}

/// Brings a card back from a foundation so that a run can follow it and uncover a card.
std::optional<Move> LendFoundationCard(const Position& position) {
    for (const Column& column : position.Columns()) {
        if (column.hidden == 0 || Rank(column.Run().front()) == kAce) continue;
        const auto carrier = FoundationTopToCarry(position, column.Run().front());
        // A king could only go to an empty column, so it is not brought back.
        if (!carrier || Rank(*carrier) == kKing) continue;
        // Once the carrier lies in a column, UncoverCard, which is asked first, has a move for the
        // run. It therefore acts before SendColumnTopHome can return the carrier.
        if (const auto move = ToColumn(position, *carrier)) return move;
    }
    return std::nullopt;
}

std::optional<Move> FreeNextFoundationCard(const Position& position) {
    for (int stack = kFirstFoundation; stack < kTargetCount; ++stack) {
        const std::optional<Card> top = position.Top(stack);
        // Ids rise with rank within a suit, so top + 1 is the next card for this foundation. After
        // a king it would be the ace of another suit.
        if (!top || Rank(*top) == kKing) continue;
        for (const Column& column : position.Columns()) {
            const auto wanted = std::ranges::find(column.Run(), *top + 1);
            // The distance is 0 when the card is not in this run and 1 when it is on top with
            // nothing to clear away. From 2 on, wanted[1] is the card lying directly on it, and
            // moves with all above it.
            if (column.Run().end() - wanted < 2) continue;
            if (const auto move = ToColumn(position, wanted[1])) return move;
        }
    }
    return std::nullopt;
}

}  // namespace

// The first search with a move wins, so changing the order changes the hints and the games that
// WinByHints can win.
std::optional<Move> Hint(const Position& position) {
    for (const auto kind : {UncoverCard, EmptyColumn, SendColumnTopHome, PlayWasteTop, TouchStock, LendFoundationCard,
                            FreeNextFoundationCard}) {
        if (const auto move = kind(position)) return move;
    }
    return std::nullopt;
}

std::optional<Solution> WinByHints(const Position& start) {
    Position position = start;
    Solution moves;
    while (!position.IsWon()) {
        const std::optional<Move> hint = Hint(position);
        // The check comes after IsWon, so a game won by exactly kMaxMoves moves still counts. A
        // start that is already won gives an empty solution, not nullopt.
        if (!hint || moves.size() == kMaxMoves || !position.Play(*hint)) return std::nullopt;
        moves.push_back(*hint);
    }
    return moves;
}

}  // namespace deals
