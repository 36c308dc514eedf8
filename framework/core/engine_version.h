#pragma once

#include <cstdint>
#include <string_view>

/// The framework's own version, for the start-up banner.
namespace KDX::KDXEngineVersion {

inline constexpr std::string_view Version = "3.1.475";
inline constexpr std::int64_t BuildCode = 20250415114852;
inline constexpr std::string_view BuildTime = "2025-04-15 11:48:52";

}  // namespace KDX::KDXEngineVersion
