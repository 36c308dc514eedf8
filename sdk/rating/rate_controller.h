#pragma once

#include <string_view>

#include "framework/core/scene_singleton.h"
#include "sdk/prelude.h"

namespace QK {

/// Decides when the player is asked for a rating, and remembers that they gave one.
class RateController final : public Singleton<RateController> {
public:
    static void Describe(TypeBuilder<RateController>& type);

    static bool IsRatePass(int star) { return star > 4; }

    /// Opens the app's page in the store. Only iOS needs the id.
    static void ShowRate(std::string_view appId);

    bool Rated() const { return saveData_.isRated; }
    void SetRated(bool rated);

    /// Counts as an ask. True for every third one until the player has rated.
    bool IsShowRate();

    /// Marks the player as having rated; a pass leads on to the store.
    void Rate(int star, std::string_view iOSAppId);

    void Save() const;

private:
    struct RateCtrlSaveDate {
        static void Describe(TypeBuilder<RateCtrlSaveDate>& type);

        int askedRateTime = 0;
        bool isRated = false;
    };

    void OnCreate() override;

    RateCtrlSaveDate saveData_;
};

}  // namespace QK
