#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

/// The scores of the daily challenge, month by month, and the crowns won. Every change is stored and
/// flushed, and merely asking about a month that was never stored stores it, empty.
class DailyData {
public:
    static std::string DailyMonthKey(int year, int month);

    void Load();

    /// False when the store has no record of the month, or one that is no list. Of a list, a day that is damaged or
    /// missing reads as unsolved, the others as they are, and the month is stored so at once.
    bool CacheMonthData(int year, int month);
    void InitMonthData(int year, int month);

    bool Solved(int year, int month, int day) { return GetScore(year, month, day) != 0; }
    /// 0 when unsolved.
    int GetScore(int year, int month, int day) { return Month(year, month).at(day - 1); }
    int GetCompleteCount(int year, int month);

    /// Records a solved day, with at least one point. Only its first solving wins a crown.
    void SetTodayScore(int year, int month, int day, int score);

    int TotalCrown() const { return totalCrown_; }
    void IncreaseAndSaveAllTimeCrown();

    /// The month that the calendar shows; 0 before it has shown any.
    int showingYear = 0;
    int showingMonth = 0;

private:
    std::vector<int>& Month(int year, int month);
    void SaveMonth(int year, int month);

    std::map<std::string, std::vector<int>> cachedScores_;
    int totalCrown_ = 0;
};

}  // namespace game
