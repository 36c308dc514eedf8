/*
 * A plain value type of four floats with channel-by-channel arithmetic that can run at compile
 * time. Alpha takes part in every operator just as the colours do, and nothing is clamped, so a
 * result may leave the range from 0 to 1.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// An sRGB colour with straight (not premultiplied) alpha; channels run from 0 to 1.
struct Color {
    // The defaults make a new colour opaque white, which leaves another unchanged when multiplied.
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    /// "#RRGGBBAA".
    std::string ToString() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // White plus white gives 2 in each channel, alpha included.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace platform
