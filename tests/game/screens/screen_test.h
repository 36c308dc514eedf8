/*
 * Gives the tests of the screens short access to the game's singletons, and input helpers that
 * wait until a window has had time to move.
 */
#pragma once

#include <string>

#include <gmock/gmock.h>

#include "game/screens/hub/ui_controller.h"
#include "game/services/localization/i18n_manager.h"
#include "game/services/player/player_manager.h"
#include "game/services/settings/setting_manager.h"
#include "tests/game/game_harness.h"

namespace test {

/// A player who gives the windows time to move.
class ScreenTest : public testing::Test, public GameHarness {
protected:
    static constexpr double kWindowSeconds = 0.6;

    static game::UIController& Hub() { return *game::UIController::Instance(); }
    static game::PlayerManager& Player() { return *game::PlayerManager::Instance(); }
    static game::SettingManager& Settings() { return *game::SettingManager::Instance(); }

    void Click(std::string_view path) {
        Tap(path);
        Wait(kWindowSeconds);
    }

    void Back() {
        PressBack();
        Wait(kWindowSeconds);
    }

    // Refers to the component's own text, so take a copy to compare it with a later one.
    const std::string& TextOf(std::string_view path) const { return Get<platform::Text>(path).GetText(); }
};

}  // namespace test
