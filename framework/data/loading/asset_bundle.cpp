#include "framework/data/loading/asset_bundle.h"

#include <filesystem>

#include "framework/core/view/window_names.h"
#include "framework/data/loading/bundle_names.h"
#include "platform/reflection/json_text.h"
#include "platform/templates/template.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"

namespace KDX {
namespace {

using BundleNames::kAtlasExtension;

/// A node and its list of children are two levels, so this allows 64 nodes one inside the other, four times what the
/// deepest window has. A bundle may come with a patch, and what expands a template walks it on the stack.
constexpr int kDeepestTemplateLevel = 128;

/// The baker names an atlas's pages "<atlas>@<density>.<page>.png".
bool IsAtlasPage(const std::filesystem::path& path) {
    return Contains(path.filename().string(), "@");
}

}  // namespace

AssetBundle::AssetBundle(std::string name, std::shared_ptr<const AssetSource> files, Resources& resources)
    : name_(std::move(name)), files_(std::move(files)), resources_(resources) {
    for (const std::string& path : files_->List("")) pathsByLowerCase_.emplace(ToLower(path), path);
}

std::optional<std::string> AssetBundle::ReadFile(std::string_view path) const {
    const auto found = pathsByLowerCase_.find(ToLower(path));
    return found == pathsByLowerCase_.end() ? std::nullopt : files_->ReadFile(found->second);
}

Asset AssetBundle::LoadAsset(std::string_view path) const {
    auto bytes = ReadFile(path);
    if (!bytes) return {};
    if (path.ends_with(kAtlasExtension))
        return resources_.LoadAtlas(path.substr(0, path.size() - kAtlasExtension.size()));

    const std::filesystem::path file = path;
    const std::string extension = ToLower(file.extension().string());
    const std::string withoutExtension = file.parent_path() / file.stem();
    if (extension == kTemplateExtension)
        return std::make_shared<Template>(resources_, withoutExtension, ParseJson(*bytes, kDeepestTemplateLevel));
    if (extension == ".png" || extension == ".jpg") return Sprite::FromImageBytes(*bytes, file.stem());
    if (extension == ".wav" || extension == ".ogg") return std::make_shared<SoundClip>(file.stem(), std::move(*bytes));
    return std::make_shared<TextAsset>(withoutExtension, std::string(WithoutByteOrderMark(*bytes)));
}

std::vector<Asset> AssetBundle::LoadAllAssets() const {
    std::vector<Asset> assets;
    for (const auto& [lowerCase, path] : pathsByLowerCase_) {
        if (IsAtlasPage(path)) continue;
        if (const auto atlas = assets.emplace_back(LoadAsset(path)).As<SpriteAtlas>()) {
            for (const std::string& sprite : atlas->SpriteNames()) assets.emplace_back(atlas->GetSprite(sprite));
        }
    }
    return assets;
}

std::vector<SpriteAtlasPtr> AssetBundle::LoadAtlases() const {
    std::vector<SpriteAtlasPtr> atlases;
    for (const auto& [lowerCase, path] : pathsByLowerCase_) {
        if (!path.ends_with(kAtlasExtension)) continue;
        if (auto atlas = LoadAsset(path).As<SpriteAtlas>()) atlases.push_back(std::move(atlas));
    }
    return atlases;
}

}  // namespace KDX
