#pragma once

#include <optional>
#include <string>

#include "game/engine/model/stack.h"

namespace game {

class Game;

/// The figures of the game in progress. The game says what each move is worth.
class GameScore {
public:
    explicit GameScore(const Game& game) : game_(&game) {}

    void Reset() { *this = GameScore(*game_); }
    void Set(int score, int time, int step, bool win);
    /// A win earns the bonus.
    void SetWin(bool win);

    /// Scores a move that is about to be made. It may take the score below 0.
    void Move(const CardList& cards, const StackList& stacks);
    void Move(Card& card, Stack& stack) { Move(CardList{&card}, StackList{&stack}); }
    /// Takes off the points of a move whose cards are about to go back to `stacks`, or gives back what it cost.
    void Undo(const CardList& cards, const StackList& stacks);
    void Undo(Card& card, Stack& stack) { Undo(CardList{&card}, StackList{&stack}); }
    /// Charges and counts one undo, and then holds the score to the limit of the undo, if it has one.
    void Undo();
    /// The undo that has just put cards back may leave the score no higher than `score`: what it was before the
    /// action that the undo took back. The take-offs stop at 0 while the score is at or above 0 and the points of a
    /// move that cost points come back whole, so without it a run of moves and their undos could climb.
    void LimitUndo(std::optional<int> score) { undoLimit_ = score; }
    /// Takes `value` off, stopping at 0; from a score below 0 it comes off whole. A negative `value` gives its points
    /// back.
    void ReduceScore(int value);
    /// The bonus for a short and quick win, once in a game.
    void AddExtraScore();

    /// The counts stop at the top of an int's range.
    void AddStep();
    void AddTime(int seconds);
    void UsedMagic();
    void UsedHints();

    std::string TimeString() const;

    bool IsWin = false;
    int Score = 0;
    int Time = 0;  ///< Seconds.
    int Step = 0;
    int UsedMagicTimes = 0;
    int UsedHintTimes = 0;
    int UndoTimes = 0;

private:
    const Game* game_;
    bool addExScore_ = false;
    std::optional<int> undoLimit_;
};

}  // namespace game
