#include <map>
#include <string>

#include <gmock/gmock.h>

#include "game/services/player/player_manager.h"
#include "game/services/settings/setting_manager.h"
#include "platform/storage/preference_store.h"
#include "tests/game/game_harness.h"

namespace test {
namespace {

using namespace game;
using Values = std::map<std::string, Json>;

/// The store's integers and texts.
Values ReadStore() {
    Values values;
    for (const std::string& key : Prefs().Keys()) {
        const bool isNumber = Prefs().GetInt(key, 0) == Prefs().GetInt(key, 1);
        values[key] = isNumber ? Json(Prefs().GetInt(key)) : Json(Prefs().GetString(key));
    }
    return values;
}

void WriteStore(const Values& values) {
    Prefs().DeleteAll();
    for (const auto& [key, value] : values) {
        value.is_number() ? Prefs().SetInt(key, value.get<int>()) : Prefs().SetString(key, value.get<std::string>());
    }
}

/// Leaves stars, records, options and a game in progress in the store.
void PlayAWhile(GameHarness& player) {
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
    GameHarness player({}, [&next] {
        if (!next.empty()) WriteStore(next);
    });
    PlayAWhile(player);
    const Values sound = ReadStore();
    ASSERT_GT(sound.at("Player_Star"), 0);

    const auto startWith = [&](Values values) {
        next = std::move(values);
        player.Restart(TestRuntime::Ending::Crash);
        return ReadStore();
    };
    // A start changes a few values of its own accord, such as the count of starts.
    const Values started = startWith(sound);

    for (const auto& [damagedKey, _] : sound) {
        SCOPED_TRACE(damagedKey);
        Values damaged = sound;
        damaged[damagedKey] = "[{7";
        Values found = startWith(damaged);
        for (const auto& [key, value] : sound) {
            if (key != damagedKey && started.at(key) == value) EXPECT_EQ(found[key], value) << key;
        }
    }
}

}  // namespace
}  // namespace test
