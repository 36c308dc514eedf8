#pragma once

#include "framework/core/scene_singleton.h"
#include "game/services/player/daily_data.h"
#include "game/services/player/score_record_list.h"
#include "game/services/player/statistics_data.h"
#include "game/services/themes/user_theme.h"

namespace game {

/// The player's counters and records. Every change of a counter is stored and flushed, but for the wand whose move is
/// under way (`HoldMagic`).
class PlayerManager : public Singleton<PlayerManager> {
public:
    /// Wins for each magic wand.
    static constexpr int WinProgressMax = 5;

    static void Describe(TypeBuilder<PlayerManager>& type);

    void Init();

    /// The number of games started; replays do not count.
    int PlayTime() const { return playTime_; }
    /// Counts one more game started.
    void SavePlayTime();
    bool IsFirstPlay() const { return playTime_ == 0; }
    bool FirstWin() const { return firstWin_; }
    bool FirstStart() const { return firstStart_; }

    // Neither stars nor wands go below 0. The plain setters add; the developer's ones replace.
    int Star() const { return star_; }
    void SetStar(int delta, bool notify);
    void GMSetStar(int value, bool notify);
    int MagicCount() const { return magicCount_; }
    void SetMagicCount(int delta, bool notify);
    void GMSetMagicCount(int value, bool notify);
    /// For a wand that a video has just paid for and that is yet to be asked for (`Game_MagicUse` with true): stored
    /// at once, without being shown, so that no crash or close before the request loses it.
    void EarnMagic();
    /// A wand that a video paid for and that finds no use now joins the player's wands.
    void KeepEarnedMagic();
    /// For a wand whose move is under way: the count no longer shows it, but the store keeps it until
    /// `PayHeldMagic`, so that a crash before the move is stored loses neither. One that a video `earned` is stored
    /// at once, and so stays the player's if its move is lost.
    void HoldMagic(bool earned);
    /// Stores the count without the held wand. Call it where its move is stored, under one `QKPrefs::SaveTogether`,
    /// and only once the table is.
    void PayHeldMagic();
    bool CanUseMagic() const { return magicCount_ > 0; }

    int WinProgress() const { return winProgress_; }
    /// Counts a win. True when that earns a wand, which is the caller's to grant.
    bool AddWinProgress();

    int GetSuitStatisticsBestScore(int difficulty) const { return statistics_.GetBestScore(difficulty); }
    int GetSuitStatisticsBestTime(int difficulty) const { return statistics_.GetBestTime(difficulty); }
    int GetSuitStatisticsBestSteps(int difficulty) const { return statistics_.GetBestSteps(difficulty); }
    int GetSuitStatisticsWin(int difficulty) const { return statistics_.GetWin(difficulty); }
    int GetTodayBestScore() const { return scoreRecordList_.GetTodayBestScore(); }

    StatisticsData& GetStatisticsData() { return statistics_; }
    ScoreRecordList& GetScoreRecordList() { return scoreRecordList_; }
    DailyData& GetDaily() { return dailyData_; }

    /// After changing it, call `SaveUserTheme`.
    UserTheme& GetUserTheme() { return userTheme_; }
    void LoadUserTheme();
    void SaveUserTheme() const;

    /// When the daily tip was last offered, in Unix seconds.
    int LastLoginTime() const { return lastLoginTime_; }
    void SetLastLoginTime();
    bool IsNewDay() const;
    bool CheckShowDailyTip();

private:
    void ScaleStar();
    void StoreMagicCount() const;

    int playTime_ = 0;
    bool firstWin_ = false;
    bool firstStart_ = false;
    int magicCount_ = 0;
    /// Wands that the store holds and the count no longer shows.
    /// Earned by a video and stored, but neither shown nor yet asked for.
    int magicEarned_ = 0;
    int magicHeld_ = 0;
    int winProgress_ = 0;
    int star_ = 0;
    UserTheme userTheme_;
    int lastLoginTime_ = 0;
    StatisticsData statistics_;
    ScoreRecordList scoreRecordList_;
    DailyData dailyData_;
};

}  // namespace game
