/*
 * Looks up the two ids of a move in ShareData at each call, so the move itself holds no pointers.
 */
#include "game/engine/model/card_and_stack.h"

#include "game/engine/views/share_data.h"
#include "platform/text/format.h"

namespace game {

Card* CardAndStack::GetCard() const {
    return ShareData::GetCard(cardId);
}

Stack* CardAndStack::GetStack() const {
    return ShareData::GetStack(stackId);
}

std::string CardAndStack::ToString() const {
    return Format("[CardAndStack] card = {0} , stackId = {1}", cardId, stackId);
}

}  // namespace game
