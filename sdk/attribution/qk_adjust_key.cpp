/*
 * Makes the attribution tokens known to reflection by name, and gives callers the set stored in
 * the SDK settings. Get() answers with a reference in either case, so callers need no null check,
 * but they must expect empty tokens.
 */
#include "sdk/attribution/qk_adjust_key.h"

#include "platform/reflection/reflect.h"
#include "sdk/startup/qk_sdk_settings.h"

namespace QK {

REFLECT(QKAdjustKey) {
    type.Field("app_id", &QKAdjustKey::app_id);
    type.Field("banner_tap", &QKAdjustKey::banner_tap);
    type.Field("interstitial_tap", &QKAdjustKey::interstitial_tap);
    type.Field("video_tap", &QKAdjustKey::video_tap);
    type.Field("first_game_start", &QKAdjustKey::first_game_start);
    type.Field("first_game_complete", &QKAdjustKey::first_game_complete);
    type.Field("playgame_20minute", &QKAdjustKey::playgame_20minute);
    type.Field("game_complete_3", &QKAdjustKey::game_complete_3);
    type.Field("game_complete_5", &QKAdjustKey::game_complete_5);
    type.Field("game_complete_10", &QKAdjustKey::game_complete_10);
    type.Field("game_complete_20", &QKAdjustKey::game_complete_20);
    type.Field("game_complete_50", &QKAdjustKey::game_complete_50);
    type.Field("game_complete_100", &QKAdjustKey::game_complete_100);
}

const QKAdjustKey& QKAdjustKey::Get() {
    // Static, so that the reference to the empty set stays valid after the return.
    static const QKAdjustKey kNoTokens;
    // Looked up on each call, so settings that appear later are used from the next call on.
    const QKSdkSettings* const settings = QKSdkSettings::Instance();
    return settings ? settings->attributionTokens : kNoTokens;
}

}  // namespace QK
