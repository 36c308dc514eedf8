#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Whether a symbolic link may stand for a file.
enum class Links { AreFollowed, AreRefused };

/// The bytes of a regular file; none when it is absent or cannot be read, or is no regular file, such as a pipe, which
/// would keep the reader waiting. When links are refused, none for a link either: the file is opened without following
/// one and looked at once it is open, so that nothing put in its place after a check is read.
std::optional<std::string> ReadFile(const std::filesystem::path& file, Links links = Links::AreFollowed);

/// The size of a regular file, from one look that follows no link; none for a link and for anything else.
std::optional<std::uintmax_t> RegularFileSize(const std::filesystem::path& file);

/// Replaces the file in one step, creating its folders. On failure the former contents are kept, and a crash may leave
/// a draft beside the file, which `IsDraftName` tells.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Whether `name` is that of a draft that `WriteFileAtomically` leaves beside the file `fileName` when it is cut short.
bool IsDraftName(std::string_view name, std::string_view fileName);

/// Whether the path, appended to a folder, is sure to name something in that folder.
bool StaysInsideFolder(std::string_view relativePath);

}  // namespace platform
