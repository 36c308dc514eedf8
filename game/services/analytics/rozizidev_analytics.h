#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/scene_singleton.h"
#include "game/prelude.h"
#include "game/services/analytics/play_round.h"
#include "game/services/tools/second_timer.h"

namespace platform::standins {
struct AdInfo;
}

namespace game {

/// Turns what happens in the game into analytics and attribution events.
class RozizidevAnalytics : public Singleton<RozizidevAnalytics> {
public:
    static void Describe(TypeBuilder<RozizidevAnalytics>& type);

    /// After the player manager, whose count of games tells a new player from an old one.
    void Init();
    void LoadPlayRound();
    void SavePlayRound() const;

    void LogEvent(std::string_view name) const;
    /// The event's one parameter is named like the event.
    void LogEvent(std::string_view name, std::string_view value) const;

    // For the SDK's start-up and its reminders.
    void AppStart_95() const;
    void AppStart_ST_95(bool ok) const;
    void AppStart_ST_95() const { AppStart_95(); }
    void NT_95() const;
    void NT_OK() const;

    void LevelStart(int levelCode);
    void LevelReplay(int levelCode);
    /// After the statistics have counted the win.
    void LevelComplete(int levelCode);
    /// After `LevelComplete`.
    void LogGameCompleteTimes() const;
    void UseMagicWand() const;

    void ThemeStarUnLock(std::string_view id) const;
    void ThemeGameUnLock(std::string_view id) const;
    void ThemeUse(std::string_view id) const;
    void CardbackUse(std::string_view id) const;
    void CardfrontUse(std::string_view id) const;

    /// Counts a full-screen ad.
    void AddShowAdTime();
    void OnAdMaxPaidTaiChiEvent(const std::string& adUnitId, const standins::AdInfo& adInfo) const;
    void OnAdMaxPaidEvent(const std::string& adUnitId, const standins::AdInfo& adInfo) const;

    /// The attribution token for that many wins; empty unless it is a milestone.
    static std::string GetGameCompleteAdjustKey(int count);

protected:
    void OnUpdate() override;
    void OnAppPause(bool paused) override;

private:
    /// Sends the event under its name and again with the suffix of the duplicate events.
    void LogTwice(std::string_view name, const std::optional<std::string>& value = {}) const;
    void FirstGameStart() const;
    void FirstGameComplete() const;
    void OnResume();
    void LogPlayRound(const std::string& key, int completeGames) const;
    void LogDayPlayGameTimes(int day, int completeGames) const;
    void SetInGameSeconds();

    std::optional<PlayRound> playRound_;
    int inGameSeconds_ = 0;
    SecondTimer timerFlag_;
    bool isPause_ = false;
    int showAdTime_ = 0;
};

}  // namespace game
