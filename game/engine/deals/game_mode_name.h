/*
 * Maps the three game modes to fixed texts; a value that matches no case gives "Unknown".
 */
#pragma once

#include <string_view>

#include "game/services/game_start.h"

namespace game {

/// For the log.
constexpr std::string_view NameOf(GameMode mode) {
    switch (mode) {
        case GameMode::Random: return "Random";
        case GameMode::Winnable: return "Winnable";
        case GameMode::Daily: return "Daily";
    }
    return "Unknown";
}

}  // namespace game
