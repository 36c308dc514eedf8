#pragma once

#include <filesystem>
#include <string>

/// What the host learns from the system around it.
namespace platform {

/// "assets" beside the program, or else ../share/<name> from there. Throws when there is neither.
std::filesystem::path FindAssetFolder(const std::string& name);

/// $XDG_DATA_HOME/<name>, by default below ~/.local/share. It need not exist. Throws when there is no home.
std::filesystem::path DataFolder(const std::string& name);

/// The language of the user's messages as a BCP 47 tag; "en-US" when none is set.
std::string UserLocale();

/// 32 random hexadecimal digits, kept in a file of the folder.
std::string LoadOrCreateUniqueId(const std::filesystem::path& folder);

}  // namespace platform
