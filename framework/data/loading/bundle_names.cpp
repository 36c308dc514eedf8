#include "framework/data/loading/bundle_names.h"

#include <filesystem>
#include <vector>

#include "framework/data/settings/app_setting.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace KDX::BundleNames {
namespace {

std::vector<std::string> SplitAtUITextures(std::string_view assetName) {
    return Split(ToLower(ToAssetName(assetName)), ToLower(Format("/{0}/", AppSetting::UITextureDirName)));
}

}  // namespace

std::string ToAssetName(std::string_view name) {
    return Replace(name, "\\", "/");
}

std::string OfPath(std::string_view path) {
    return ToLower(Replace(ToAssetName(path), "/", "."));
}

std::string OfFolder(std::string_view assetName) {
    return OfPath(std::filesystem::path(ToAssetName(assetName)).parent_path().string());
}

bool IsUITexture(std::string_view bundleName) {
    return Contains(ToLower(bundleName), ToLower(Format(".{0}.", AppSetting::UITextureDirName)));
}

std::optional<AtlasBundles> OfUITexture(std::string_view assetName) {
    const std::vector<std::string> parts = SplitAtUITextures(assetName);
    if (parts.size() < 2) return std::nullopt;

    const auto bundle = [&](std::string_view prefix, const std::filesystem::path& inner) {
        return OfPath(Format("{0}/{1}/{2}/{3}{4}", parts[0], AppSetting::UITextureDirName,
                             AppSetting::GenerateSpriteAtlasDir, prefix, Replace(inner.string(), "/", "_")));
    };
    const std::filesystem::path inner = parts[1];
    return AtlasBundles{bundle("d_", inner.parent_path()), bundle("f_", inner.parent_path() / inner.stem())};
}

bool HasNestedUITextures(std::string_view assetName) {
    return SplitAtUITextures(assetName).size() > 2;
}

}  // namespace KDX::BundleNames
