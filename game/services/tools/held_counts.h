#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

/// A stored figure can be anything an int holds, and a long run can push one further, so figures are summed in a
/// wider type and held at the ends of the range: one that wrapped round would jump from one end to the other.
constexpr int HeldSum(std::int64_t sum) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
}

/// A count is held like a sum, and never below 0. No play leaves a count below 0, so a stored one that is below is
/// damaged and reads as 0.
constexpr int HeldCount(std::int64_t count) {
    return std::max(HeldSum(count), 0);
}

/// One more, held at the top of the range.
constexpr void CountOne(int& count) {
    count = HeldCount(std::int64_t{count} + 1);
}

}  // namespace game
