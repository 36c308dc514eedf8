#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Which bundle an asset lives in. The packer and the loader both go by these rules.
namespace KDX::BundleNames {

inline constexpr std::string_view kAtlasExtension = ".atlas.json";

/// The path with slashes for backslashes.
std::string ToAssetName(std::string_view name);

/// The path in lower case, with dots for slashes.
std::string OfPath(std::string_view path);
/// The same for the folder that the asset lies in.
std::string OfFolder(std::string_view assetName);

/// Whether the name of a bundle was made from a path inside a folder of interface textures.
bool IsUITexture(std::string_view bundleName);

/// The bundles of the two atlases that an interface texture may have been baked into.
struct AtlasBundles {
    std::string ofFolder;
    std::string ofFile;
};

/// None for an asset outside the folders of interface textures.
std::optional<AtlasBundles> OfUITexture(std::string_view assetName);

/// Whether the path has more than one such folder, of which only the first counts.
bool HasNestedUITextures(std::string_view assetName);

}  // namespace KDX::BundleNames
