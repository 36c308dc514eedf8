/*
 * Converts colors between hex text, one byte a channel, and floats from 0 to 1.
 */
#include "platform/base/color.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "platform/base/math.h"

namespace platform {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;

    std::uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    // Parsing must reach the end, so "#12G456", which stops at the G, is refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits carry no alpha and become opaque: FF8000 turns into FF8000FF.
    if (text.size() == 7) bits = bits << 8U | 0xFFU;

    const auto channel = [bits](unsigned shift) { return static_cast<float>(bits >> shift & 0xFFU) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToString() const {
    // Clamped first, so that each channel fits two digits: 0.5 gives 80, and 1.5 gives FF.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace platform
