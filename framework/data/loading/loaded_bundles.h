#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/data/loading/asset_bundle.h"

namespace KDX {

/// The bundles that are open, for good. For the main thread only.
///
/// A path in one of their templates is looked for in all of them, as it stands or below the dynamic-resources folder,
/// and then among the app's own resources. An include may leave out ".prefab" as it does ".json".
class LoadedBundles {
public:
    LoadedBundles();
    LoadedBundles(const LoadedBundles&) = delete;
    LoadedBundles& operator=(const LoadedBundles&) = delete;

    /// Null when the bytes are no bundle. A bundle that is open already stays as it is.
    const AssetBundle* Open(const std::string& name, std::string bytes);
    const AssetBundle* Find(const std::string& name) const;

    /// The files of all bundles, as the engine sees them.
    Resources& GetResources() { return resources_; }

private:
    std::map<std::string, AssetBundle> bundles_;
    Resources resources_;
};

}  // namespace KDX
