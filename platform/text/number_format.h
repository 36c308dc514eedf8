#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// The numeric specifiers of `Format`. Throws `FormatError` for one that does not suit the number.
std::string FormatNumber(std::int64_t number, std::string_view specifier);
std::string FormatNumber(double number, std::string_view specifier);

}  // namespace platform
