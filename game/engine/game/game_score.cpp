#include "game/engine/game/game_score.h"

#include <algorithm>
#include <cstdint>

#include "game/engine/game/game.h"
#include "game/services/tools/held_counts.h"
#include "game/services/tools/pn_tools.h"

namespace game {
namespace {

// Each step and each second that a win stays under these earns a point.
constexpr int kParSteps = 250;
constexpr int kParSeconds = 240;

std::vector<int> StackIdsOf(const CardList& cards) {
    std::vector<int> ids(cards.size());
    std::ranges::transform(cards, ids.begin(), &Card::StackId);
    return ids;
}

std::vector<int> StackIdsOf(const StackList& stacks) {
    std::vector<int> ids(stacks.size());
    std::ranges::transform(stacks, ids.begin(), &Stack::Id);
    return ids;
}

}  // namespace

void GameScore::Set(int score, int time, int step, bool win) {
    Score = score;
    Time = time;
    Step = step;
    IsWin = win;
}

void GameScore::SetWin(bool win) {
    IsWin = win;
    if (win) {
        AddExtraScore();
    } else {
        addExScore_ = false;
    }
}

void GameScore::Move(const CardList& cards, const StackList& stacks) {
    const int points = game_->AddPointsToScore(cards, StackIdsOf(cards), StackIdsOf(stacks), false);
    Score = HeldSum(std::int64_t{Score} + points);
    kLog.Debug("Move points : {0}", points);
}

void GameScore::Undo(const CardList& cards, const StackList& stacks) {
    const int points = game_->AddPointsToScore(cards, StackIdsOf(stacks), StackIdsOf(cards), true);
    ReduceScore(points);
    kLog.Debug("Undo points : {0}", points);
}

void GameScore::Undo() {
    const int cost = game_->UndoCostScore();
    ReduceScore(cost);
    if (undoLimit_) Score = std::min(Score, *undoLimit_);
    undoLimit_.reset();
    AddStep();
    CountOne(UndoTimes);
    kLog.Debug("Undo cost points : {0}", cost);
}

void GameScore::ReduceScore(int value) {
    // A negative value is what the undone move took away, and comes back whole. What is taken off stops at 0 while
    // the score is at or above it, and comes off whole below 0, so that moving and undoing cannot climb out of a
    // negative score.
    if (value > 0 && Score >= 0) {
        Score = std::max(HeldSum(Score - std::int64_t{value}), 0);
    } else {
        Score = HeldSum(Score - std::int64_t{value});
    }
}

void GameScore::AddExtraScore() {
    if (addExScore_) return;

    const std::int64_t stepBonus = kParSteps - std::int64_t{Step};
    const std::int64_t timeBonus = kParSeconds - std::int64_t{Time};
    Score = HeldSum(Score + std::max<std::int64_t>(stepBonus, 0) + std::max<std::int64_t>(timeBonus, 0));
    kLog.Debug("Score : {0}, timeEx :{1}", stepBonus, timeBonus);
    addExScore_ = true;
}

void GameScore::AddStep() {
    CountOne(Step);
    kLog.Debug("AddStep : {0}", Step);
}

void GameScore::AddTime(int seconds) {
    Time = HeldCount(std::int64_t{Time} + seconds);
}

void GameScore::UsedMagic() {
    CountOne(UsedMagicTimes);
}

void GameScore::UsedHints() {
    CountOne(UsedHintTimes);
}

std::string GameScore::TimeString() const {
    return PNTools::TimeString(Time);
}

}  // namespace game
