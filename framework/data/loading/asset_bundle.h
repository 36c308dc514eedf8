#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/loading/asset.h"
#include "framework/prelude.h"
#include "platform/resources/resources.h"

namespace KDX {

/// An opened bundle: a zip archive of files under their full asset paths. Paths are compared without regard to case.
class AssetBundle {
public:
    /// `resources` serves what the bundle's templates and atlases refer to, and must outlive the bundle.
    AssetBundle(std::string name, std::shared_ptr<const AssetSource> files, Resources& resources);

    const std::string& Name() const { return name_; }

    std::optional<std::string> ReadFile(std::string_view path) const;

    /// None when there is no such file. Throws for a malformed template or atlas.
    Asset LoadAsset(std::string_view path) const;
    /// Each atlas is followed by its sprites.
    std::vector<Asset> LoadAllAssets() const;
    std::vector<SpriteAtlasPtr> LoadAtlases() const;

private:
    std::string name_;
    std::shared_ptr<const AssetSource> files_;
    Resources& resources_;
    std::map<std::string, std::string> pathsByLowerCase_;
};

}  // namespace KDX
