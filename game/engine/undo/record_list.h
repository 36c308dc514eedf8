#pragma once

#include <utility>
#include <vector>

#include "game/engine/undo/record.h"

namespace game {

/// The undo history of a game, without a limit. The callbacks do the turning and moving.
class RecordList {
public:
    /// The game's score as it stands.
    using ScoreSource = std::function<int()>;

    RecordList(UndoCardFlipCallback flipCallback, UndoCardMoveCallback moveCallback, ScoreSource score = {})
        : score_(std::move(score)) {
        SetCallback(std::move(flipCallback), std::move(moveCallback));
    }
    void SetCallback(UndoCardFlipCallback flipCallback, UndoCardMoveCallback moveCallback);

    /// Forgets everything, and tells the undo button.
    void Reset();

    /// Takes the record as it is, with the score before it or without.
    void Add(Record record) { records_.push_back(std::move(record)); }
    // A new action, before it scores: it notes the score as it stands.
    void Add(const CardList& cards) { AddNew(Record(cards)); }
    void Add(const CardList& cards, Stack& origin) { AddNew(Record(cards, origin)); }
    void Add(const CardList& cards, const StackList& origins) { AddNew(Record(cards, origins)); }
    /// Makes the moves part of the newest action, or an action of their own when there is none.
    void AddToLastEntry(const CardList& cards, const StackList& origins);
    void AddToLastEntry(Card& card, Stack& origin) { AddToLastEntry(CardList{&card}, StackList{&origin}); }
    /// Notes that the newest action turned the card.
    void AddFlip(Card& card);

    bool CanUndo() const { return !records_.empty(); }
    /// What `Undo` would leave the score at most. None with no record, or for one stored without it.
    std::optional<int> NewestScoreBefore() const;
    /// Takes the newest action back. False when there is none, or from inside a callback.
    bool Undo();

    /// Oldest first.
    std::vector<RecordSaveData> GetSaveData() const;

private:
    void AddNew(Record record);

    std::vector<Record> records_;
    bool isWorking_ = false;
    UndoCardFlipCallback filpCardCallback_;
    UndoCardMoveCallback moveCardCallback_;
    ScoreSource score_;
};

}  // namespace game
