#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/engine/model/table.h"
#include "game/engine/undo/record_save_data.h"

namespace game {

using UndoCardFlipCallback = std::function<void(const CardList& cards)>;
using UndoCardMoveCallback =
    std::function<void(const CardList& cards, const StackList& origins, const std::vector<int>& orders)>;

/// One action of the player: the cards that it turned, and those that it moved with the stacks they came from.
/// The moves are undone in groups, the lowest order first.
class Record {
public:
    /// The cards have not moved yet.
    explicit Record(const CardList& cards);
    Record(const CardList& cards, Stack& origin) : Record(cards, StackList(cards.size(), &origin)) {}
    Record(const CardList& cards, const StackList& origins) { AddInFront(cards, origins); }
    /// The data must be sound.
    Record(const RecordSaveData& data, Table& table);

    void AddFlip(Card& card) { flipCards_.push_back(&card); }
    /// The score from just before the action, which undoing it may not leave the score above. None for an action
    /// that was stored without it.
    std::optional<int> GetScoreBefore() const { return scoreBefore_; }
    void SetScoreBefore(std::optional<int> score) { scoreBefore_ = score; }
    /// Adds a group that is undone before all others.
    void AddInFront(const CardList& cards, const StackList& stacks);

    bool HasMoreToDo() const { return !entries_.empty(); }
    /// Hands the next group over and forgets it.
    void UndoMore(const UndoCardMoveCallback& moveCallback);
    /// Has the turned cards turned back, then calls `callback`.
    void Undo(const std::function<void()>& callback, const UndoCardFlipCallback& flipCallback) const;

    CardList GetCards() const;
    StackList GetStacks() const;
    const CardList& GetFlipCards() const { return flipCards_; }
    RecordSaveData GetSaveData() const;

private:
    struct Entry {
        Card* card;
        Stack* origin;
        int order;
    };

    std::vector<Entry> entries_;
    CardList flipCards_;
    std::optional<int> scoreBefore_;
};

}  // namespace game
