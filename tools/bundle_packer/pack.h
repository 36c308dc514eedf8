#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace bundles {

/// Contents by path.
using Files = std::map<std::string, std::string>;

struct PackOptions {
    /// The name of the bundle that holds the manifest of dependencies.
    std::string platform = "Android";
    std::uint64_t buildCode = 1;
    /// The data key. Without one, nothing is put in an envelope.
    std::string key;
};

/// Turns the files of an app's dynamic-resources folder into those of a "dres" folder: a bundle for each folder and
/// for each baked atlas, the platform's manifest and the version manifest, all under their hashed names.
///
/// A bundle depends on another when one of its JSON files or templates names an asset in it. Equal input gives equal
/// output, so that a patch holds only what has changed. Throws for a template that is not JSON.
Files Pack(const Files& assets, const PackOptions& options);

}  // namespace bundles
