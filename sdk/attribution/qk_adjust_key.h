#pragma once

#include <string>

#include "platform/reflection/type.h"
#include "sdk/prelude.h"

namespace QK {

/// The tokens that the attribution service knows the app and its events by. They are part of the SDK's settings.
struct QKAdjustKey {
    static void Describe(TypeBuilder<QKAdjustKey>& type);

    /// All empty when the settings are missing.
    static const QKAdjustKey& Get();

    std::string app_id;

    std::string banner_tap;
    std::string interstitial_tap;
    std::string video_tap;

    std::string first_game_start;
    std::string first_game_complete;
    std::string playgame_20minute;
    std::string game_complete_3;
    std::string game_complete_5;
    std::string game_complete_10;
    std::string game_complete_20;
    std::string game_complete_50;
    std::string game_complete_100;
};

}  // namespace QK
