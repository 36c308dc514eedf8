#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"
#include "platform/reflection/type.h"

namespace game {

class GameScore;

/// One finished game.
struct ScoreRecord {
    static void Describe(TypeBuilder<ScoreRecord>& type);

    int Score = 0;
    int Time = 0;  ///< Seconds.
    int Step = 0;
    std::string DateStr;
};

/// The games finished today. Those of earlier days drop out of the store with the next save.
class ScoreRecordList {
public:
    static std::string TodayKey();

    void Load();
    /// Stores without a flush.
    void Save() const;
    void Set(int score, int time, int step);
    /// Records a finished game's score, seconds and moves.
    void Set(const GameScore& score);

    /// Best first.
    std::vector<ScoreRecord> GetTodayScores() const;
    /// 0 when there is none.
    int GetTodayBestScore() const;

private:
    std::vector<ScoreRecord> records_;
};

}  // namespace game
