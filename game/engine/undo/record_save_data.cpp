#include "game/engine/undo/record_save_data.h"

#include <algorithm>

#include "game/engine/model/stack.h"
#include "platform/reflection/reflect.h"

namespace game {
namespace {

bool AreAllBelow(const std::vector<int>& ids, int count) {
    return std::ranges::all_of(ids, [count](int id) { return id >= 0 && id < count; });
}

}  // namespace

REFLECT(RecordSaveData) {
    type.Field("cards", &RecordSaveData::cards);
    type.Field("origins", &RecordSaveData::origins);
    type.Field("orders", &RecordSaveData::orders);
    type.Field("flips", &RecordSaveData::flips);
}

bool RecordSaveData::IsSound() const {
    return origins.size() == cards.size() && orders.size() <= cards.size() && AreAllBelow(cards, kCardCount) &&
           AreAllBelow(origins, kStackCount) && AreAllBelow(flips, kCardCount);
}

}  // namespace game
