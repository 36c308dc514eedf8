/*
 * Turns the comma-joined text of a deal into card ids and checks that they form a whole deck.
 */
#include "game/engine/deals/level.h"

#include <stdexcept>

#include "game/engine/model/card.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace game {

std::optional<std::vector<int>> Level::GetCardIds() const {
    if (Cards.empty()) return std::nullopt;

    std::vector<int> ids;
    for (const std::string& piece : Split(Cards, ',')) {
        const std::optional<int> id = ParseInt(piece);
        if (!id) throw std::invalid_argument("not a card id: " + piece);
        ids.push_back(*id);
    }
    return ids;
}

bool Level::IsPlayable() const {
    try {
        const auto ids = GetCardIds();
        // Empty Cards fail here through the missing list, while a text such as "5,x" fails through
        // the exception caught below.
        return ids && IsWholeDeck(*ids);
    } catch (const std::invalid_argument&) {
        return false;
    }
}

std::string Level::ToString() const {
    return Format("Id:{0}, Cards:{1}", Id, Cards);
}

}  // namespace game
