#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The name of a month, 1 to 12, as it stands alone in a locale such as "en" or "pt_BR".
std::string MonthName(int month, std::string_view locale);
std::string AbbreviatedMonthName(int month, std::string_view locale);

}  // namespace platform
