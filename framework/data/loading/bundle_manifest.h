#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace KDX {

/// Which bundles need which. It is the one file of the bundle that is named after the platform.
struct AssetBundleManifest {
    static constexpr std::string_view kFileName = "AssetBundleManifest.json";

    /// Direct and indirect ones, each once and never the bundle itself, so a circle does no harm.
    std::vector<std::string> GetAllDependencies(const std::string& bundleName) const;

    /// Stored as a JSON object of arrays.
    std::map<std::string, std::vector<std::string>> directDependencies;
};

}  // namespace KDX
