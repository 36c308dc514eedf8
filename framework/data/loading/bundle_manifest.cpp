#include "framework/data/loading/bundle_manifest.h"

#include <algorithm>

namespace KDX {

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundleName) const {
    std::vector<std::string> reached{bundleName};
    for (std::size_t i = 0; i < reached.size(); ++i) {
        const auto direct = directDependencies.find(reached[i]);
        if (direct == directDependencies.end()) continue;
        for (const std::string& dependency : direct->second) {
            if (std::ranges::find(reached, dependency) == reached.end()) reached.push_back(dependency);
        }
    }
    reached.erase(reached.begin());
    return reached;
}

}  // namespace KDX
