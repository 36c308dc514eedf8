#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace baker {

/// Both throw Error when they fail.
std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view content);

}  // namespace baker
