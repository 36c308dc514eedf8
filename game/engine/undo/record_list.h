#pragma once

#include <utility>
#include <vector>

#include "game/engine/undo/record.h"

namespace game {

/// The undo history of a game, without a limit. The callbacks do the turning and moving.
class RecordList {
public:
    RecordList(UndoCardFlipCallback flipCallback, UndoCardMoveCallback moveCallback) {
        SetCallback(std::move(flipCallback), std::move(moveCallback));
    }
    void SetCallback(UndoCardFlipCallback flipCallback, UndoCardMoveCallback moveCallback);

    /// Forgets everything, and tells the undo button.
    void Reset();

    void Add(Record record) { records_.push_back(std::move(record)); }
    void Add(const CardList& cards) { Add(Record(cards)); }
    void Add(const CardList& cards, Stack& origin) { Add(Record(cards, origin)); }
    void Add(const CardList& cards, const StackList& origins) { Add(Record(cards, origins)); }
    /// Makes the moves part of the newest action, or an action of their own when there is none.
    void AddToLastEntry(const CardList& cards, const StackList& origins);
    void AddToLastEntry(Card& card, Stack& origin) { AddToLastEntry(CardList{&card}, StackList{&origin}); }
    /// Notes that the newest action turned the card.
    void AddFlip(Card& card);

    bool CanUndo() const { return !records_.empty(); }
    /// Takes the newest action back. False when there is none, or from inside a callback.
    bool Undo();

    /// Oldest first.
    std::vector<RecordSaveData> GetSaveData() const;

private:
    std::vector<Record> records_;
    bool isWorking_ = false;
    UndoCardFlipCallback filpCardCallback_;
    UndoCardMoveCallback moveCardCallback_;
};

}  // namespace game
