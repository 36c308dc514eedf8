/*
 * Covers where deals come from and how they are shuffled. The fixture builds a small database with
 * good and bad rows for the level lookups, while the free tests check win percentages, the shuffle
 * and the choice between a stored deal and a shuffled one. Several results are random, so they are
 * checked by bounds or as sets.
 */
#include <set>

#include <gmock/gmock.h>

#include "game/engine/deals/level_manager.h"
#include "game/engine/deals/randomize.h"
#include "game/engine/save/game_save_helper.h"
#include "game/services/player/player_manager.h"
#include "game/services/settings/data_game_opts.h"
#include "platform/reflection/reflect.h"
#include "tests/game/game_harness.h"

namespace test {
namespace {

using namespace game;
using testing::AllOf;
using testing::Ge;
using testing::Le;

/// The deal source on a draw-one table of 100 rows, of which the last three are bad, and no draw-three table.
class LevelManagerTest : public testing::Test {
protected:
    LevelManagerTest() {
        const SqlDatabase database(folder.Path() / "levels.db", SqlDatabase::Access::ReadWrite);
        const std::string deck = deals::ToString(ShippedDeals(1).front().deck);
        const std::string badDecks[] = {"", "1,two", deck + ",7"};
        // One transaction holds all the inserts; otherwise SQLite would commit each of them
        // separately.
        database.Query("BEGIN");
        database.Query("CREATE TABLE classic_1 (Id INTEGER, Cards TEXT)");
        for (std::int64_t id = 0; id < 100; ++id) {
            // Ids 0 to 96 share one good deck. The last three take a bad one by id - 97, so id 99
            // gets the full deck with one number too many.
            database.Query("INSERT INTO classic_1 VALUES (?, ?)", {id, id < 97 ? deck : badDecks[id - 97]});
        }
        database.Query("COMMIT");

        Node& node = Node::Create("Levels");
        // The tagged node and its file have to be in place before Init runs.
        node.SetTag("LevelDBManager");
        FromJson({{"file", (folder.Path() / "levels.db").string()}}, node.AddComponent<LevelDatabase>());
        levels.Init();
    }

    // The folder is declared first and so outlives the runtime that uses the database in it. The
    // manager is fetched last, once the runtime exists.
    TempFolder folder;
    TestRuntime runtime;
    LevelManager& levels = *LevelManager::Instance();
};

TEST_F(LevelManagerTest, TheDailyLevelIsTheDayOfTheYear) {
    // February 1 is day 32. April 10 is 31 + 28 + 31 + 10 = 100, one past the last id, and gives
    // row 0. The day after has no level.
    EXPECT_EQ(levels.Daily(1, {2025, 2, 1}).value().Id, 32);
    EXPECT_EQ(levels.Daily(1, {2025, 4, 10}).value().Id, 0);
    EXPECT_FALSE(levels.Daily(1, {2025, 4, 11}));
}

TEST_F(LevelManagerTest, ABadRowOrAMissingTableIsNoLevel) {
    // The first three ids are the bad rows, and 100 does not exist.
    for (const int id : {97, 98, 99, 100}) EXPECT_FALSE(levels.GetLevel(1, id)) << id;
    EXPECT_FALSE(levels.Next(3, 9));
    EXPECT_FALSE(levels.Daily(3, {2025, 1, 1}));
}

TEST_F(LevelManagerTest, TheFirstGamesAreEasyAndDistinctAndLaterOnesAreNot) {
    std::set<int> easy;
    // Twenty calls must give twenty different ids, all below 40.
    for (int game = 0; game < 20; ++game) easy.insert(levels.Next(1, 4).value().Id);
    EXPECT_THAT(easy, AllOf(testing::SizeIs(20), testing::Each(testing::Lt(40))));

    std::set<int> later;
    // A pick can land on a bad row and yield no level, so a default level stands in for it. One id
    // of 40 or more is enough to show the wider range.
    for (int game = 0; game < 20; ++game) later.insert(levels.Next(1, 5).value_or(Level()).Id);
    EXPECT_THAT(later, testing::Contains(Ge(40)));
}

TEST(Deals, AQuickerWinBeatsMorePlayers) {
    const TestRuntime runtime;
    // The times sit at the edges of the bands: 601 seconds falls in the lowest and 600 already in
    // the next. The answer may vary within a band, hence a range and not a value.
    for (const auto [seconds, least] : {std::pair(601, 0.5F), {600, 0.6F}, {301, 0.7F}, {181, 0.8F}, {100, 0.9F}}) {
        EXPECT_THAT(LevelManager::GetCompleteTimeWinPercent(seconds), AllOf(Ge(least), Le(least + 0.091F))) << seconds;
    }
}

TEST(Deals, AShuffleKeepsLikeCardsApart) {
    const TestRuntime runtime;
    Table table;
    CardList cards = table.Cards();
    PNTools::Randomize(cards, false);
    // Spreading the cards must not lose or double any of them.
    EXPECT_TRUE(IsWholeDeck(IdsOf(cards)));

    // After any card, 12 of the 51 others share its suit and 3 its value. Over 51 neighbouring
    // pairs that makes about 15 in a fair shuffle.
    int alike = 0;
    for (int i = 1; i < kCardCount; ++i) {
        if (cards[i]->Suit == cards[i - 1]->Suit || cards[i]->Value == cards[i - 1]->Value) ++alike;
    }
    EXPECT_LE(alike, 6);  // A fair shuffle has about 15.
}

TEST(Deals, ALostRollShufflesARandomGameButNeverAWinnableOne) {
    GameHarness player;
    // These two settings make the roll a lost one, so the mode alone decides whether the stored
    // deal is kept.
    DataGameOpts::Instance()->randomAfterPlay = 0;
    DataGameOpts::Instance()->winningDealRate = -1;
    const auto isDealtAsStored = [&] {
        return player.Snapshot().randomCards == player.Driver().CurrentPlayLevel().value().GetCardIds();
    };

    player.NewGame(GameMode::Winnable);
    EXPECT_TRUE(isDealtAsStored());
    player.NewGame(GameMode::Random);
    EXPECT_FALSE(isDealtAsStored());
    // The shuffled game is also read back from the save, which must carry this code in place of a
    // level's own.
    EXPECT_EQ(GameSaveHelper::Load().value().levelCode, 99999);
}

}  // namespace
}  // namespace test
