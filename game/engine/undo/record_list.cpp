/*
 * Keeps the player's actions in order and undoes the newest one through two callbacks. A later
 * step of the same action, such as a turned card, is added to the last record, so that one undo
 * takes it all back. `SetCallback` must have been called before `Undo`.
 */
#include "game/engine/undo/record_list.h"

#include "game/services/messages/event_manager.h"

namespace game {

void RecordList::SetCallback(UndoCardFlipCallback flipCallback, UndoCardMoveCallback moveCallback) {
    filpCardCallback_ = std::move(flipCallback);
    moveCardCallback_ = std::move(moveCallback);
}

void RecordList::Reset() {
    records_.clear();
    EventManager::PostMessageData(MsgType::UI_UpdateUndoBtnState, false);
}

void RecordList::AddNew(Record record) {
    // The score is read now, so the record has to be added before the action earns its points.
    if (score_) record.SetScoreBefore(score_());
    Add(std::move(record));
}

void RecordList::AddToLastEntry(const CardList& cards, const StackList& origins) {
    if (records_.empty()) {
        Add(cards, origins);
    } else {
        // The added moves happened last and so must be undone first.
        records_.back().AddInFront(cards, origins);
    }
}

void RecordList::AddFlip(Card& card) {
    // Without a record there is no action to which the turn belongs, and it is not noted.
    if (!records_.empty()) records_.back().AddFlip(card);
}

std::optional<int> RecordList::NewestScoreBefore() const {
    return records_.empty() ? std::nullopt : records_.back().GetScoreBefore();
}

bool RecordList::Undo() {
    kLog.Debug("records.Count : {0}", records_.size());
    // A call from within a callback returns false, so an undo cannot start inside another.
    if (isWorking_ || records_.empty()) return false;

    // The callbacks put cards back and must not add or remove records, or `record` dangles.
    isWorking_ = true;
    Record& record = records_.back();
    // Cards are turned back first, before the moved ones return and cover them.
    filpCardCallback_(record.GetFlipCards());
    while (record.HasMoreToDo()) {
        isWorking_ = true;
        record.UndoMore(moveCardCallback_);
    }
    records_.pop_back();
    isWorking_ = false;
    return true;
}

std::vector<RecordSaveData> RecordList::GetSaveData() const {
    std::vector<RecordSaveData> data;
    data.reserve(records_.size());
    for (const Record& record : records_) data.push_back(record.GetSaveData());
    return data;
}

}  // namespace game
