/*
 * Maps a stored undo record to named fields and tells whether its ids can be looked up. Only the
 * score is filtered on the way in; the lists of ids are judged by IsSound.
 */
#include "game/engine/undo/record_save_data.h"

#include <algorithm>
#include <limits>

#include "game/engine/model/stack.h"
#include "platform/reflection/reflect.h"

namespace game {
namespace {

bool AreAllBelow(const std::vector<int>& ids, int count) {
    return std::ranges::all_of(ids, [count](int id) { return id >= 0 && id < count; });
}

Json WriteScore(const RecordSaveData& data) {
    return data.scoreBefore ? Json(*data.scoreBefore) : Json();
}

/// Anything but a whole number in the range of an int is taken as not stored, and spoils nothing else.
void ReadScore(RecordSaveData& data, const Json& json) {
    using Limits = std::numeric_limits<int>;
    // A score from an earlier use of the object must not outlive a missing or unusable value.
    data.scoreBefore.reset();
    // Tested first because an unsigned number also counts as an integer: read as signed, 2^64 - 1
    // would turn into -1 and pass the range check.
    if (json.is_number_unsigned()) {
        const auto score = json.get<std::uint64_t>();
        if (score <= static_cast<std::uint64_t>(Limits::max())) data.scoreBefore = static_cast<int>(score);
    } else if (json.is_number_integer()) {
        const auto score = json.get<std::int64_t>();
        if (score >= Limits::min() && score <= Limits::max()) data.scoreBefore = static_cast<int>(score);
    }
}

}  // namespace

REFLECT(RecordSaveData) {
    type.Field("cards", &RecordSaveData::cards);
    type.Field("origins", &RecordSaveData::origins);
    type.Field("orders", &RecordSaveData::orders);
    type.Field("flips", &RecordSaveData::flips);
    type.Property("scoreBefore", &WriteScore, &ReadScore);
}

bool RecordSaveData::IsSound() const {
    // Three cards with three origins and one order pass, three cards with two origins do not.
    // Empty lists pass.
    return origins.size() == cards.size() && orders.size() <= cards.size() && AreAllBelow(cards, kCardCount) &&
           AreAllBelow(origins, kStackCount) && AreAllBelow(flips, kCardCount);
}

}  // namespace game
