#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The two "dres" folders, which hold bundles and manifests under their hashed names. Safe to use from any thread.
namespace KDX::DresFiles {

/// Among the shipped assets.
std::filesystem::path ShippedFolder();
bool HasShippedFolder();

/// In the data folder. Its files hide the shipped ones.
std::filesystem::path PatchFolder();

/// The file that is stored for that name, as it lies there: perhaps in an envelope.
std::optional<std::string> Read(std::string_view name);

}  // namespace KDX::DresFiles
