#pragma once

#include <ranges>
#include <vector>

#include "framework/prelude.h"
#include "platform/base/random.h"
#include "platform/host/services.h"

namespace KDX::CollectionUtils {

/// Walks a copy, so `each` may change the list.
template <std::ranges::range Items, class Action>
void ForEach(const Items& items, Action each) {
    for (const auto& item : std::vector(std::ranges::begin(items), std::ranges::end(items))) each(item);
}

/// A list that is not there is not empty.
template <std::ranges::range Items>
bool IsEmpty(const Items* items) {
    return items && std::ranges::empty(*items);
}

template <std::ranges::range Items>
bool IsNull(const Items* items) {
    return items == nullptr;
}

/// The default value when there are no items.
template <std::ranges::bidirectional_range Items, class T = std::ranges::range_value_t<Items>>
T Last(const Items& items) {
    return std::ranges::empty(items) ? T{} : *std::ranges::rbegin(items);
}

/// Every order is equally likely.
template <std::ranges::random_access_range Items>
void RandomSort(Items& items) {
    Random(Rng().NextSeed()).Shuffle(items);
}

}  // namespace KDX::CollectionUtils
