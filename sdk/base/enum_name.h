#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace QK {

/// The name that `EnumNames` gives the value, or else its number.
template <class Enum>
    requires requires(Enum value) { EnumNames(value); }
std::string NameOf(Enum value) {
    const std::vector<std::string_view> names = EnumNames(value);
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? std::string(names[index]) : std::to_string(static_cast<int>(value));
}

}  // namespace QK
