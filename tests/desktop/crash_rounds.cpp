/*
 * Kills the game with SIGKILL at random moments while a thread clicks, then starts it again and
 * compares the stored earnings with those read right after the kill. Even rounds first write a
 * nearly won daily game into the store, so that a click on the king can finish it. The store is
 * written and compared only while no game runs. One seed drives the playing times and the places
 * of the clicks.
 */
#include "tests/desktop/crash_rounds.h"

#include <csignal>
#include <thread>

#include <gmock/gmock.h>

#include "game/engine/save/game_save_helper.h"
#include "platform/text/strings.h"
#include "tests/desktop/desktop.h"
#include "tests/game/game_harness.h"

namespace test {
namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;

// In seconds, the upper end of a round's random playing time.
constexpr float kLongestPlay = 3;

/// A saved game that a tap on one card wins, with the places of what is worth clicking.
struct LastMove {
    // Builds the position inside this process, with three suits complete and the last king still
    // on a column. Saving goes to the harness's own store, from which just the GameSave_ rows are
    // taken, so its other entries do not get into the store under test.
    LastMove() {
        GameHarness game;
        game.Load({.columns = {"Kd"}, .foundations = "Kc Kh Ks Qd"});
        king = game.GripOn(game.View("Kd"));
        stock = game.Game().GetStackItem(game::kStock)->GetNode().WorldBounds().Center();
        game::GameSaveHelper::Save(game.Game(), game::GameMode::Daily, {}, 0, 1);
        for (const SqlRow& row : SqlDatabase(Device().dataFolder / "prefs.db").Query("SELECT key, value FROM prefs")) {
            if (row.GetText("key").starts_with("GameSave_")) values[row.GetText("key")] = row["value"];
        }
    }

    /// A new day each time wins a new crown.
    void WriteTo(const Desktop& desktop, int round) {
        // Only even rounds come here, so six rounds use 01/01/2025, 01/03/2025 and 01/05/2025.
        values["GameSave_Date"] = DateTime(2025, 1, 1).AddDays(round).ToString("MM/dd/yyyy");
        const SqlDatabase store(desktop.StoreFile(), SqlDatabase::Access::ReadWrite);
        for (const auto& [key, value] : values) store.Query("INSERT OR REPLACE INTO prefs VALUES (?, ?)", {key, value});
    }

    Desktop::Store values;
    Vec2 king{};
    Vec2 stock{};
};

// Drops what is not compared, such as the saved game, which may differ after a mere start.
Desktop::Store EarningsOf(const Desktop& desktop) {
    Desktop::Store store = desktop.ReadStore();
    std::erase_if(store, [](const auto& entry) {
        const std::string& key = entry.first;
        return key != "Player_Star" && key != "Player_Magic_Count" && key != "Player_Statistics" &&
               key != "Player_Daily_TotoalCrown";
    });
    return store;
}

/// Returns whether the start has booked a win that the kill had cut short.
bool StartAndClose(Desktop& desktop) {
    desktop.StartGame();
    desktop.WaitForLog("AddListener : Game_Hint");
    EXPECT_EQ(desktop.Game().End(SIGTERM), 0);
    EXPECT_EQ(desktop.Complaints(), "");
    // StartGame removes the old log, so this counts for the latest start alone, and the log can
    // still be read after the game has ended.
    return desktop.CountInLog("PostMessage : UI_ShowGameComplete") > 0;
}

}  // namespace

void PlayCrashRounds(int rounds, std::uint32_t seed) {
    LastMove lastMove;
    Random random(seed);
    Desktop desktop;
    // A first start and orderly end lets the game create its store, because WriteTo inserts into a
    // table that must exist.
    StartAndClose(desktop);

    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        if (round % 2 == 0) lastMove.WriteTo(desktop, round);
        desktop.StartGame();
        // One kill in eight falls into the start itself.
        if (random.Next(8) != 0) desktop.WaitForLog("AddListener : Game_Hint");

        const auto moment = Clock::now() + std::chrono::duration<float>(random.Range(0.0F, kLongestPlay));
        // The seed is drawn in the capture, on this thread, so the two threads do not share a
        // generator.
        std::jthread hand([&, handSeed = random.NextSeed()](const std::stop_token& stop) {
            for (Random where(handSeed); !stop.stop_requested();) {
                const Vec2 anywhere = Vec2(540, 960) * Vec2{where.Value(), where.Value()};
                desktop.Click(std::array{lastMove.king, lastMove.stock, anywhere}[where.Next(3)]);
            }
        });
        std::this_thread::sleep_until(moment);
        // A game that had already ended by itself gives another result than -SIGKILL and fails
        // here.
        ASSERT_EQ(desktop.Game().End(SIGKILL), -SIGKILL) << desktop.Complaints();
        // Assigning an empty jthread requests the stop and joins, so no click of this round
        // reaches the next start.
        hand = {};

        const Desktop::Store flushed = EarningsOf(desktop);
        if (StartAndClose(desktop)) {
            // Takes a copy because operator[] may insert: without any stars stored yet it yields a
            // default value.
            const auto stars = [](Desktop::Store store) { return store["Player_Star"]; };
            EXPECT_GT(stars(EarningsOf(desktop)), stars(flushed));
        } else {
            EXPECT_EQ(EarningsOf(desktop), flushed);
        }
    }
}

}  // namespace test
