/*
 * Checks the rules of a solitaire game, the generator of winnable deals and the file they are kept
 * in. Cards are the numbers 0 to 51, and a move names a card and its target: 0 to 6 are the
 * columns, 7 to 10 the foundations. Wins replays a solution through Position, so the generator is
 * judged by the same rules that the first test pins down.
 */
#include <fstream>
#include <numeric>
#include <string>

#include <gmock/gmock.h>

#include "tests/support/folders.h"
#include "tools/deals/deal_file.h"
#include "tools/deals/generator.h"
#include "tools/deals/position.h"

namespace deals {
namespace {

// Stops at the first move that is refused and reports its index, counted from 0. A solution that
// ends early fails as well, since cards are left.
testing::AssertionResult Wins(const Deal& deal, int drawCount) {
    Position position(deal.deck, drawCount);
    for (int index = 0; const Move move : deal.solution) {
        if (!position.Play(move)) return testing::AssertionFailure() << "move " << index << ": " << ToString(move);
        ++index;
    }
    return position.IsWon() ? testing::AssertionSuccess() : testing::AssertionFailure() << "cards are left";
}

Deck OrderedDeck() {
    Deck deck;
    std::iota(deck.begin(), deck.end(), 0);
    return deck;
}

// The ordered deck shows the cards 51, 44, 38, 33, 29, 26 and 24; its stock starts with the clubs, ace first.
TEST(Position, RefusesIllegalMoves) {
    // Each illegal move breaks just one rule. Card 37 is a queen that would fit on the king 51 in
    // column 0 if it were face up, and card 29 is visible and of the right colour, but a four.
    const struct {
        const char* what;
        int drawCount;
        Solution legal;
        Move illegal;
    } cases[] = {
        {"a card still in the stock", 1, {}, {0, 7}},
        {"a buried waste card", 3, {kTouchStock}, {0, 7}},
        {"a two on an empty foundation", 1, {kTouchStock, kTouchStock}, {1, 7}},
        {"a two on another suit's ace", 1, {{26, 7}, kTouchStock, kTouchStock}, {1, 7}},
        {"a card under a foundation's top", 1, {kTouchStock, {0, 7}, kTouchStock, {1, 7}}, {0, 8}},
        {"a hidden card", 1, {}, {37, 0}},
        {"a gap in rank", 1, {}, {29, 0}},
        {"a card of the same colour", 1, {kTouchStock, kTouchStock, kTouchStock}, {2, 4}},
    };
    for (const auto& [what, drawCount, legal, illegal] : cases) {
        Position position(OrderedDeck(), drawCount);
        // The moves that lead up to the illegal one have to succeed, or its refusal would prove
        // nothing.
        for (const Move move : legal) ASSERT_TRUE(position.Play(move)) << what;
        EXPECT_FALSE(position.Play(illegal)) << what;
    }
}

TEST(Generator, FindsTheSameWinnableDealsOnAnyNumberOfThreads) {
    const auto generate = [](unsigned threads) {
        return Generate({.drawCount = 3, .dealCount = 60, .seed = 7, .threads = threads}, [](const Progress&) {});
    };
    const std::vector<Deal> deals = generate(1);
    ASSERT_EQ(deals.size(), 60U);
    for (const Deal& deal : deals) EXPECT_TRUE(Wins(deal, 3));
    // The same seed has to give equal deals in the same order, however the work is shared out.
    EXPECT_EQ(generate(3), deals);
}

TEST(DealFile, NamesTheFileAndLineOfABadDeal) {
    const test::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "deals.tsv";
    // The second move is not playable, yet the deal is read back unchanged: reading checks the
    // form of a solution, not whether it wins.
    const std::vector<Deal> good{{OrderedDeck(), {kTouchStock, {51, 10}}}};
    WriteDeals(file, good);
    EXPECT_EQ(ReadDeals(file), good);

    // Cuts off the leading "0,", which leaves the 51 cards from 1 on. A case puts its own first
    // card in front, so "1," makes card 1 appear twice.
    const std::string tail = ToString(OrderedDeck()).substr(2);
    const std::pair<std::string, std::string> cases[] = {
        {"1\t1," + tail + "\ts", "card 1 is in the deck twice"},
        {"1\t52," + tail + "\ts", "\"52\" is not a card"},
        {"1\t" + tail + "\ts", "the deck has 51 cards"},
        {"2\t0," + tail + "\ts", "expected the id 1"},
        {"1\t0," + tail + "\ts 3>11", "\"11\" is not a column or a foundation"},
        {"1\t0," + tail, "expected an id, a deck and a solution"},
    };
    for (const auto& [line, reason] : cases) {
        WriteDeals(file, good);
        std::ofstream(file, std::ios::app) << line << '\n';
        EXPECT_THAT([&] { ReadDeals(file); },
                    testing::ThrowsMessage<std::runtime_error>(file.string() + ":2: " + reason));
    }
}

}  // namespace
}  // namespace deals
