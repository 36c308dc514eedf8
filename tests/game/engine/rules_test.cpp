/*
 * Checks the rules on a bare table: legal moves, hints, auto-complete, the wand's choice and
 * points. Positions are written as strings with the cards of a stack from bottom to top and a
 * minus before one that lies face down; cards not named go to the stock unless rest names another
 * place. Put lays a position on the fixture's one table, which the Rules objects read as it
 * stands, so a later Put also changes what earlier ones see.
 */
#include <set>

#include <gmock/gmock.h>

#include "game/engine/rules/card_order.h"
#include "game/engine/rules/hint_search.h"
#include "game/engine/rules/talon.h"
#include "tests/game/game_harness.h"

namespace test {
namespace {

using namespace game;
using enum HintAction;

/// The game's rules on a bare table, without views.
class RulesTest : public testing::Test {
protected:
    RulesTest() { QKLog::SetLogType(QKLog::Enable_Error); }

    Rules Put(const Position& position) {
        position.PutOn(table);
        return {table, position.draw3};
    }

    Card& CardOf(std::string_view name) { return *table.GetCard(CardId(name)); }

    /// False for a move that the rules refuse.
    bool Play(const Rules& rules, deals::Move move) {
        // The talon is handed Card::MoveOnto as its way of moving a card, so draws and refills
        // take effect at once.
        const Talon talon(table, &Card::MoveOnto);
        if (!move.TouchesStock()) {
            Card& card = *table.GetCard(move.card);
            // Taken before the move, because card.Stack names the destination afterwards and the
            // card left on top of the origin may still have to be turned.
            Stack& origin = *card.Stack;
            Stack& destination = *table.GetStack(move.stack);
            // The last argument tells the rules that other cards lie on this one, which rules out
            // a foundation. The test comes before any change, so a refused move leaves the table
            // as it was.
            if (!rules.MayPickUp(card) || !Rules(table, rules.IsDraw3(), !card.IsTopCard()).Test(destination, card)) {
                return false;
            }
            for (Card* moved : card.WithCardsAbove()) moved->MoveOnto(destination);
            if (Rules::MustTurnTopCard(origin)) origin.GetTopCard()->IsUp = true;
        } else if (table.Stock().IsEmpty()) {
            for (Card* card : talon.TurnWasteOver()) card->MoveOnto(table.Stock());
        } else {
            talon.Draw(rules.IsDraw3() ? 3 : 1);
        }
        // Playing a card from the waste can leave a gap in the fan, so the refill follows moves as
        // well as draws.
        talon.Refill();
        return true;
    }

    TestRuntime runtime;
    Table table;
};

class ShippedDealsTest : public RulesTest, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Draw, ShippedDealsTest, testing::Values(1, 3), testing::PrintToStringParamName());

TEST_P(ShippedDealsTest, AreDistinctAndWonByTheirSolutionsWhichForTheEasyOnesAreTheHints) {
    // One object serves all the deals, since it reads the table anew at each call.
    const Rules rules(table, GetParam() == 3);
    std::set<deals::Deck> decks;
    for (int id = 0; const deals::Deal& deal : ShippedDeals(GetParam())) {
        table.Deal(table.Cards(std::vector<int>(deal.deck.begin(), deal.deck.end())));
        for (const deals::Move move : deal.solution) {
            // For the easy deals the hint has to name the solution's move at each step, so a
            // player who follows the hints wins. For a touch of the stock the stacks alone are
            // compared, because the card does not matter there.
            if (id < deals::kEasyDealCount) {
                const CardAndStack hint = HintSearch(rules).Find().value();
                ASSERT_TRUE(hint.stackId == move.stack && (hint.IsStockTouch() || hint.cardId == move.card))
                    << "deal " << id << ": " << hint.ToString() << " in place of " << deals::ToString(move);
            }
            ASSERT_TRUE(Play(rules, move)) << "deal " << id << ": " << deals::ToString(move);
        }
        ASSERT_TRUE(rules.IsWon()) << "deal " << id;
        decks.insert(deal.deck);
        ++id;
    }
    // A set drops duplicates, so a deal that occurs twice would make the count fall short.
    EXPECT_EQ(decks.size(), 2000U);
}

TEST_F(RulesTest, RefusesWhatDoesNotFit) {
    const Rules rules = Put({.columns = {"7s", "", "-8d", "6h", "6c", "5h", "Qd"}, .waste = "3h 2h 2c"});
    // Each refusal has its own reason: 6c has the colour of 7s, 5h skips a rank, the 8d that would
    // take 7s lies face down, an empty column takes no queen, and 2c finds no ace on its
    // foundation. Neither the stock nor the middle of the fan takes a card from the player.
    const struct {
        const char* card;
        int stack;
        bool fits;
    } cases[] = {
        {"6h", 0, true},  {"6c", 0, false}, {"5h", 0, false},      {"7s", 2, false},
        {"Qd", 1, false}, {"2c", 8, false}, {"2c", kStock, false}, {"2c", kWasteSecond, false},
    };
    for (const auto& [card, stack, fits] : cases) {
        EXPECT_EQ(rules.Test(*table.GetStack(stack), CardOf(card)), fits) << card << " on " << stack;
    }
    EXPECT_TRUE(rules.MayPickUp(CardOf("2c")));
    // It lies in the fan but under 2c, and just the top card of the waste may be picked up.
    EXPECT_FALSE(rules.MayPickUp(CardOf("2h")));

    Put({.columns = {"2h Ac"}, .foundations = "Ah"});
    EXPECT_TRUE(rules.Test(table.Foundations()[0], CardOf("2h")));
    // The same card on the same foundation, refused because the flag says that it carries others.
    EXPECT_FALSE(Rules(table, false, true).Test(table.Foundations()[0], CardOf("2h")));
}

TEST_F(RulesTest, HintsGoByRank) {
    const auto move = [](const char* card, int stack, HintAction action) {
        return CardAndStack(CardId(card), stack, action);
    };
    // The cases offer rival moves. In the first, 8h goes to 9s because that uncovers 2s, although
    // Ac could go home. In the sixth, 2c goes from the waste onto 3h rather than onto Ac. Near the
    // end, 4h comes back from its foundation to take 3s, and 4c moves to 5d so that 5h can go
    // home.
    const struct {
        Position position;
        std::optional<CardAndStack> hint;
    } cases[] = {
        {{.columns = {"Ac", "8d", "", "-2s 8h", "", "9s"}}, move("8h", 5, UncoverCard)},
        {{.columns = {"Kh", "", "Ac", "9s", "10d"}}, move("9s", 4, EmptyColumn)},
        {{.columns = {"6h 5c", "4s 3h"}, .foundations = "4c 2h"}, move("3h", 8, SendColumnTopHome)},
        {{.columns = {"4s 3h", "-Kd 5c"}, .foundations = "4c 2h"}, move("5c", 7, SendColumnTopHome)},
        {{.columns = {"2s"}, .foundations = "Ac", .waste = "Ah"}, move("Ah", 8, PlayWasteCard)},
        {{.columns = {"3h"}, .foundations = "Ac", .waste = "2c"}, move("2c", 0, PlayWasteCard)},
        {{.columns = {"9h"}}, CardAndStack::StockTouch()},
        {{.columns = {"3s", "5c"}, .foundations = "4h", .rest = 0}, move("4h", 1, LendFoundationCard)},
        {{.columns = {"Qs", "5h 4c", "5d"}, .foundations = "4h", .rest = 0}, move("4c", 2, FreeNextFoundationCard)},
        {{.columns = {"9h"}, .waste = "5c 7d", .rest = 0}, std::nullopt},
    };
    for (int index = 0; const auto& [position, hint] : cases) {
        EXPECT_EQ(HintSearch(Put(position)).Find(), hint) << "case " << index;
        ++index;
    }
}

TEST_F(RulesTest, TheDrawThreeHintSeesEveryCardThatCanComeUp) {
    // The stock is drawn from the end of its string, but a recycled waste from the beginning of
    // its own. In the last case, drawing 10c and 9c and recycling brings up 6c and then 9c, so Ah
    // is never on top.
    const struct {
        const char* waste;
        const char* stock;
        bool helps;
    } cases[] = {
        {"5c 6c Ah 7c", "", true},         // The third after a recycle.
        {"5c", "9c Ah 7c 6c", true},       // The third of the stock as it lies.
        {"", "Ah 7c 6c 5c", true},         // The last.
        {"", "Ah 5c", true},               // The last of fewer than three.
        {"5c Ah 6c 7c", "9c 10c", false},  // Always covered.
    };
    for (const auto& [waste, stock, helps] : cases) {
        const HintSearch search(Put({.columns = {"2s"}, .waste = waste, .stock = stock, .rest = 0, .draw3 = true}));
        EXPECT_EQ(search.MainStackHint() != nullptr, helps) << waste << " / " << stock;
    }
}

TEST_F(RulesTest, AutoCompleteNeedsAnOpenTableauAndInDrawThreeNextToNoStock) {
    // In draw three, the two kings still missing may be split between waste and stock, but two in
    // either of them are too many.
    const struct {
        Position position;
        bool can;
    } cases[] = {
        {{.columns = {"Kc"}}, true},
        {{.columns = {"-Qc Kc"}}, false},
        {{.foundations = "Kc Kh Qs Qd", .waste = "Ks", .draw3 = true}, true},
        {{.foundations = "Kc Kh Qs Qd", .draw3 = true}, false},
        {{.foundations = "Kc Kh Qs Qd", .waste = "Ks Kd", .draw3 = true}, false},
    };
    for (const auto& [position, can] : cases) EXPECT_EQ(Put(position).CanAutoComplete(), can);

    const Rules rules = Put({.foundations = "3h", .waste = "4h 9c 9d 9s"});
    // The 4h is under three other cards of the waste, and auto-complete still takes it straight
    // from there.
    EXPECT_EQ(rules.NextAutoCompleteMove(), CardAndStack(CardId("4h"), 7));
}

TEST_F(RulesTest, TheWandTakesTheLowestHiddenCardBeforeAnyOfTheStock) {
    // Both twos rank below 5c, and of the two 2h is in the earlier column.
    EXPECT_EQ(Put({.columns = {"-5c 9h", "-2h 9d", "-2s 9c"}, .foundations = "4c As Ah"}).FindMagicMove(),
              CardAndStack(CardId("2h"), 9));
    // The hidden Kc does not fit on 4c, so the wand turns to the stock and finds 2s.
    EXPECT_EQ(Put({.columns = {"-Kc 9h"}, .foundations = "4c As 2h 2d"}).FindMagicMove(),
              CardAndStack(CardId("2s"), 8));
    // Without a hidden card in the columns there is no target, although the aces are in the stock.
    EXPECT_EQ(Put({.columns = {"9h"}}).FindMagicMove(), std::nullopt);
}

TEST_F(RulesTest, ScoresMovesByTheirStacks) {
    // Stacks 0 to 6 are the columns and 7 to 10 the foundations. A card sent home gives 10, and
    // taking it back costs 10. The pair with the same column twice gives the 5 points for a card
    // turned up there.
    const std::array<int, 3> cases[] = {{11, 3, 5}, {13, 7, 10}, {0, 10, 10}, {7, 0, -10}, {7, 11, -10},
                                        {4, 4, 5},  {1, 2, 0},   {7, 8, 0},   {14, 7, 0},  {11, 14, 0}};
    for (const auto [origin, destination, points] : cases) {
        EXPECT_EQ(Rules::Points(origin, destination), points) << origin << " to " << destination;
    }
}

TEST_F(RulesTest, RecognisesRunsAndTwins) {
    Put({.columns = {"-Kd 9h 8s 7d", "9d"}});
    const Stack& column = table.Columns()[0];
    EXPECT_TRUE(TestCardsUpToTop(column, 1, PlayMode::ALTERNATING_COLOR));
    EXPECT_FALSE(TestCardsUpToTop(column, 1, PlayMode::SAME_FAMILY));
    // The run from index 0 starts with the face-down Kd, which fails even when suit and colour do
    // not matter.
    EXPECT_FALSE(TestCardsUpToTop(column, 0, PlayMode::DOESNT_MATTER));
    // What is compared is the 9h under 8s with the 9d on top of the other column: equal in value
    // and colour, but not in suit.
    EXPECT_TRUE(SameCardOnOtherStack(CardOf("8s"), table.Columns()[1], PlayMode2::SAME_VALUE_AND_COLOR));
    EXPECT_FALSE(SameCardOnOtherStack(CardOf("8s"), table.Columns()[1], PlayMode2::SAME_VALUE_AND_FAMILY));
}

}  // namespace
}  // namespace test
