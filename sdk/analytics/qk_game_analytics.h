#pragma once

#include <string>
#include <string_view>

#include "platform/time/date_time.h"
#include "sdk/prelude.h"

namespace QK {

/// Ready-made milestone and retention events for a game that has none of its own. Each is sent once per install.
/// All state is in the store, so the object can be made anew at any time.
class QKGameAnalytics {
public:
    static constexpr std::string_view PrefsKey_LastGameComplete = "LastGameComplete";
    static constexpr std::string_view PrefsKey_FirstGameLogin = "FirstGameLogin";

    /// The pattern gets the number of the level's group of 500.
    static std::string LevelGroupKey(int levelId, std::string_view format);
    static std::string MainLevelGroupKey(int levelId) { return LevelGroupKey(levelId, "MainLevel_{0:D2}"); }
    static std::string DailyLevelGroupKey(int levelId) { return LevelGroupKey(levelId, "DailyLevel_{0:D2}"); }
    static std::string LevelIndexKey(int levelId, std::string_view format = "L{0:D5}");

    QKGameAnalytics();

    /// Answers whether this is the first.
    bool LogFirstGameStart();
    /// Counts a game, unless none has been started. Answers the count.
    int LogEventGameComplete();
    void LogEventDayLogin() const;

    int GetLastGameComplete() const { return lastGameComplete_; }

private:
    static DateTime FirstGameLogin();
    static void OnEventGameComplete(std::string_view key);
    static void OnEventDayLogin(std::string_view key, int loginDay);

    int lastGameComplete_;
    bool firstGameStart_;
    DateTime firstGameLogin_;
};

}  // namespace QK
