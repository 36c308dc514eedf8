#pragma once

#include <optional>
#include <vector>

#include "game/prelude.h"
#include "platform/reflection/type.h"

namespace game {

/// The stored form of a `Record`, by ids.
struct RecordSaveData {
    static void Describe(TypeBuilder<RecordSaveData>& type);

    /// Whether every id exists and every card has an origin.
    bool IsSound() const;
    bool operator==(const RecordSaveData&) const = default;

    std::vector<int> cards;
    std::vector<int> origins;
    /// May be shorter than `cards`; the rest is 0.
    std::vector<int> orders;
    std::vector<int> flips;
    /// The score before the action. Snapshots from older builds lack it, and a value that is not a whole number in
    /// the range of an int reads as none too: such an undo is held only by its take-offs and cost.
    std::optional<int> scoreBefore;
};

}  // namespace game
