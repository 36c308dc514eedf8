#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace KDX {

/// The 16 bytes that envelopes are closed with. They keep the casual eye out of stored data, and no more: all that
/// makes them ships with the app.
std::string DeriveDataKey(std::string_view seed, std::span<const std::uint8_t> salt);

}  // namespace KDX
