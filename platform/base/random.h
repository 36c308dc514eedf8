#pragma once

#include <algorithm>
#include <cstdint>
#include <random>

namespace platform {

/// A source of chance. The same seed gives the same draws.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    /// From `min` up to but excluding `max`; `min` when the range is empty.
    int Range(int min, int max) { return min < max ? std::uniform_int_distribution(min, max - 1)(engine_) : min; }

    /// Between the two, which may come in either order.
    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// From 0 up to but excluding `count`.
    int Next(int count) { return Range(0, count); }

    /// From 0 up to but excluding 1.
    float Value() { return std::uniform_real_distribution<float>()(engine_); }

    /// A seed for a generator of its own, whose draws will not disturb this one's.
    std::uint32_t NextSeed() { return static_cast<std::uint32_t>(engine_()); }

    template <std::ranges::random_access_range Items>
    void Shuffle(Items&& items) {
        std::ranges::shuffle(items, engine_);
    }

private:
    std::mt19937 engine_;
};

}  // namespace platform
