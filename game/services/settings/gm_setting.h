#pragma once

#include <optional>

#include "framework/core/scene_singleton.h"
#include "game/prelude.h"

namespace game {

/// The developer flags.
class GMSetting : public Singleton<GMSetting> {
public:
    enum class Type {
        GMEnable,
        GMPopRateLevel,
        GMAutoPopMagic,
        GMGameButtomsEnable,
        GMLoginReward,
        GMGameGuid,
        GMGameFightGuid,
        DebugNotifcation,
    };

    /// What `Save` is to change. Only `GMEnable`, `AutoRun` and `DebugNotifcation` have any effect.
    struct Changes {
        std::optional<bool> GMEnable;
        std::optional<bool> GMPopRateLevel;
        std::optional<bool> GMAutoPopMagic;
        std::optional<bool> GMGameButtomsEnable;
        std::optional<bool> GMLoginReward;
        std::optional<bool> GMGameGuid;
        std::optional<bool> GMGameFightGuid;
        std::optional<bool> AutoRun;
        std::optional<bool> DebugNotifcation;
    };

    static void Describe(TypeBuilder<GMSetting>& type);

    static bool GetBool(Type type, bool fallback);
    static int GetInt(Type type, int fallback);
    static void SetBool(Type type, bool value);
    static void SetInt(Type type, int value);
    static bool GMEnableDefaultValue();
    /// `Instance()->GMEnable`, for what asks every frame: the instance is looked up once a run. From the main thread.
    static bool IsGMEnabled();

    void Init();
    /// Announces `UI_GMSettingChanged`, changed or not.
    void Save(const Changes& changes);

    /// Developer mode.
    bool GMEnable = false;
    /// The game plays by its own hints. Not stored.
    bool AutoRun = false;
    /// Reminders come at short intervals.
    bool DebugNotifcation = false;
    int WinGameRecode = 0;
};

}  // namespace game
