/*
 * Damages the stored preferences in many ways and checks that the game still starts and keeps what
 * was not damaged. The first test rewrites the store through its own interface as each run starts,
 * while the others alter the database file with SQL between runs. PlayAWhile supplies the contents
 * for the first two tests. They compare against a start on sound data, because starting the game
 * changes some values by itself.
 */
#include <map>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/screens/hub/ui_controller.h"
#include "game/services/player/player_manager.h"
#include "game/services/settings/prefs_key.h"
#include "game/services/settings/setting_manager.h"
#include "platform/host/device.h"
#include "platform/storage/preference_store.h"
#include "tests/game/game_harness.h"

namespace test {
namespace {

using namespace game;
using Values = std::map<std::string, Json>;

/// Deep enough that anything that walks it on the stack overflows the stack.
constexpr int kOverflowingDepth = 300'000;

// The result is well-formed, so it is the depth alone that strains a reader. The reserve covers
// both sides and the single "1": for "[" and "]" that is 600,001 characters.
std::string Nested(std::string_view open, std::string_view close) {
    std::string text;
    text.reserve((open.size() + close.size()) * kOverflowingDepth + 1);
    for (int level = 0; level < kOverflowingDepth; ++level) text += open;
    text += "1";
    for (int level = 0; level < kOverflowingDepth; ++level) text += close;
    return text;
}

// Looks at the first character and does not parse, so a damaged record would count as well.
bool HoldsJsonText(const Json& value) {
    return value.is_string() &&
           (value.get<std::string>().starts_with('[') || value.get<std::string>().starts_with('{'));
}

/// The store's integers and texts.
Values ReadStore() {
    Values values;
    for (const std::string& key : Prefs().Keys()) {
        // The store is asked twice with different defaults. A stored number comes back the same
        // both times, while a key without one gives 0 and then 1 and is read as text.
        const bool isNumber = Prefs().GetInt(key, 0) == Prefs().GetInt(key, 1);
        values[key] = isNumber ? Json(Prefs().GetInt(key)) : Json(Prefs().GetString(key));
    }
    return values;
}

void WriteStore(const Values& values) {
    // Clearing first matters, since keys missing from the values would otherwise survive from the
    // run before.
    Prefs().DeleteAll();
    for (const auto& [key, value] : values) {
        value.is_number() ? Prefs().SetInt(key, value.get<int>()) : Prefs().SetString(key, value.get<std::string>());
    }
}

/// Leaves stars, records, options and a game in progress in the store.
void PlayAWhile(GameHarness& player) {
    // The order counts. The win comes first to earn stars and records, and the new game comes
    // last, so the closing restart finds it unfinished.
    player.Win();
    player.Restart();
    PlayerManager::Instance()->GetDaily().SetTodayScore(2025, 6, 15, 500);
    SettingManager& settings = *SettingManager::Instance();
    settings.SetLeftHand(true);
    settings.SetTheme("Theme02");
    settings.SetCardback("Cardback02");
    settings.SetCardfront("2");
    player.NewGame();
    player.TapStock();
    player.Restart();
}

TEST(DamagedStore, TheGameStartsWithAnyOneValueDamagedAndKeepsTheOthers) {
    Values next;
    // The hook keeps a reference to next, so next has to be declared before the player and outlive
    // it. While it is empty the hook leaves the store alone, which lets PlayAWhile restart without
    // losing its progress.
    GameHarness player({}, [&next] {
        if (!next.empty()) WriteStore(next);
    });
    PlayAWhile(player);
    const Values sound = ReadStore();
    ASSERT_GT(sound.at("Player_Star"), 0);

    // Hands the values to the hook, restarts so that the game starts on them, and returns what the
    // store holds afterwards.
    const auto startWith = [&](Values values) {
        next = std::move(values);
        player.Restart(TestRuntime::Ending::Crash);
        return ReadStore();
    };
    // A start changes a few values of its own accord, such as the count of starts.
    const Values started = startWith(sound);

    // The short damage goes into each key, numbers included. The deep ones go just into values
    // that already hold JSON text.
    const struct {
        std::string name;
        std::string text;
        bool onlyInRecords;
    } kDamages[] = {
        {"cut short", "[{7", false},
        {"deep arrays", Nested("[", "]"), true},
        {"deep objects", Nested(R"({"a":)", "}"), true},
    };
    int damagedRecords = 0;
    for (const auto& [name, text, onlyInRecords] : kDamages) {
        for (const auto& [damagedKey, soundValue] : sound) {
            if (onlyInRecords && !HoldsJsonText(soundValue)) continue;
            SCOPED_TRACE(fmt::format("{} in {}", name, damagedKey));
            damagedRecords += onlyInRecords ? 1 : 0;
            // Each round starts from a fresh copy, so one value at a time is damaged.
            Values damaged = sound;
            damaged[damagedKey] = text;
            Values found = startWith(damaged);
            for (const auto& [key, value] : sound) {
                // Values that a sound start changes are skipped, as is the damaged one. Indexing
                // found gives null for a lost key, so the loss is reported as a mismatch instead
                // of throwing.
                if (key != damagedKey && started.at(key) == value) EXPECT_EQ(found[key], value) << key;
            }
        }
    }
    // The snapshot's lists and records, the statistics, today's scores, the themes and the daily months at least.
    EXPECT_GE(damagedRecords, 2 * 9);
}

TEST(DamagedStore, AnUnreadableRowLeavesTheRestOfTheStoreToTheGame) {
    GameHarness player;
    PlayAWhile(player);
    const Values sound = ReadStore();
    // A further undamaged restart shows which values change by themselves, and those are left out
    // of the comparison.
    player.Restart();
    const Values started = ReadStore();

    // damagedKey names the value that a case may lose. Cases without one expect all the settled
    // values back, including the statistics stored as a blob. In SQLite a blob never equals a
    // text, so the blob key stands beside the real one.
    const struct {
        std::string name;
        std::string statement;
        std::string damagedKey;
    } kCases[] = {
        {"a null key", "INSERT INTO prefs VALUES(NULL, '{}')", {}},
        {"a null key and value", "INSERT INTO prefs VALUES(NULL, NULL)", {}},
        {"the key of the stars as a blob", "INSERT INTO prefs VALUES(CAST('Player_Star' AS BLOB), 0)", {}},
        {"a null value", "UPDATE prefs SET value = NULL WHERE key = 'Player_Magic_Count'", "Player_Magic_Count"},
        {"a record as a blob", "UPDATE prefs SET value = CAST(value AS BLOB) WHERE key = 'Player_Statistics'", {}},
    };
    for (const auto& [name, statement, damagedKey] : kCases) {
        SCOPED_TRACE(name);
        // The statement is captured by reference, which holds because the restarts that use it
        // happen within the same pass of the loop.
        player.BetweenRuns([&statement](const std::filesystem::path& data) {
            SqlDatabase(data / "prefs.db", SqlDatabase::Access::ReadWrite).Query(statement);
        });
        // Twice: the second start reads what the first one wrote with the row still in the file.
        for (int start = 0; start < 2; ++start) {
            player.Restart();
            const Values found = ReadStore();
            for (const auto& [key, value] : sound) {
                if (key == damagedKey || started.at(key) != value) continue;
                // A missing key is turned into null, so it fails the comparison under its name and
                // does not throw from at().
                EXPECT_EQ(found.contains(key) ? found.at(key) : Json(), value) << key;
            }
        }
        // One unreadable row must not cause the whole database to be set aside under another name.
        EXPECT_FALSE(std::filesystem::exists(Device().dataFolder / "prefs.db.damaged-1"));
    }
    EXPECT_TRUE(player.HasLogged("was passed over"));
}

TEST(DamagedStore, AnUnreadableRowOfAOneTimeFlagLeavesItsStepDone) {
    constexpr double kWindowSeconds = 0.6;
    GameHarness player;
    PlayerManager::Instance()->GMSetStar(275, false);
    // Opens the daily screen and gives the guide 0.6 seconds to appear. The first call also uses
    // up the guide's one showing, so it has to come before the damage.
    const auto isGuideShown = [&player] {
        UIController::Instance()->ShowDaily(std::nullopt);
        player.Wait(kWindowSeconds);
        return player.IsShown("UIDailyGuide");
    };
    // The calendar's guide shows the first time, and only then.
    ASSERT_TRUE(isGuideShown());

    // Each flag is damaged twice over: once with its value set to null, and once with its key
    // turned into a blob that a lookup by text does not match. Taking either for a flag that was
    // never set would repeat the step.
    const struct {
        std::string name;
        std::string statement;
    } kCases[] = {
        {"a null flag of the stars", "UPDATE prefs SET value = NULL WHERE key = 'ScaleStarCount'"},
        {"the stars' flag under a blob key",
         "UPDATE prefs SET key = CAST(key AS BLOB), value = 0 WHERE key = 'ScaleStarCount'"},
        {"a null flag of the guide", "UPDATE prefs SET value = NULL WHERE key = 'ShowDailyGuide'"},
        {"the guide's flag under a blob key",
         "UPDATE prefs SET key = CAST(key AS BLOB), value = 1 WHERE key = 'ShowDailyGuide'"},
    };
    for (const auto& [name, statement] : kCases) {
        SCOPED_TRACE(name);
        player.BetweenRuns([&statement](const std::filesystem::path& data) {
            SqlDatabase(data / "prefs.db", SqlDatabase::Access::ReadWrite).Query(statement);
        });
        // The second start shows that the first one did not leave the flag in a state that brings
        // the step back.
        for (int start = 0; start < 2; ++start) {
            player.Restart();
            EXPECT_EQ(PlayerManager::Instance()->Star(), 275);
            EXPECT_FALSE(isGuideShown());
        }
    }
    // Reads the stars from the store as well, since the checks above asked the running manager.
    EXPECT_EQ(Prefs().GetInt(PrefsKey::Player_Star), 275);
}

}  // namespace
}  // namespace test
