#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

using CsvRow = std::vector<std::string>;

/// A cell in double quotes may hold commas, line breaks and doubled quotes. Empty lines and a byte order mark are
/// skipped; rows may differ in length.
std::vector<CsvRow> ParseCsv(std::string_view text);

}  // namespace platform
