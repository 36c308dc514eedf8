#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The bytes of a regular file; none when it is absent or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Replaces the file in one step, creating its folders. On failure the former contents are kept.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Whether the path, appended to a folder, is sure to name something in that folder.
bool StaysInsideFolder(std::string_view relativePath);

}  // namespace platform
