#pragma once

#include <algorithm>
#include <cstdint>
#include <ranges>

namespace KDX::IdIndexExtentions {

/// The first item with that `Id` in a list of pointers; null when there is none.
template <std::ranges::range Items, class Item = std::ranges::range_value_t<Items>>
Item GetWithId(const Items& list, std::uint32_t id) {
    const auto found = std::ranges::find_if(list, [id](const Item& item) { return item && item->Id == id; });
    return found == std::ranges::end(list) ? nullptr : *found;
}

}  // namespace KDX::IdIndexExtentions
