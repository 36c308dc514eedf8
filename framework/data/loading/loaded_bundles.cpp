#include "framework/data/loading/loaded_bundles.h"

#include <filesystem>

#include "framework/core/view/window_names.h"
#include "framework/data/settings/app_setting.h"
#include "platform/host/services.h"
#include "platform/resources/zip_source.h"

namespace KDX {
namespace {

class BundleFiles final : public AssetSource {
public:
    explicit BundleFiles(const std::map<std::string, AssetBundle>& bundles) : bundles_(bundles) {}

    std::optional<std::string> ReadFile(std::string_view path) const override {
        auto bytes = ReadBundled(path);
        if (!bytes && path.ends_with(".json")) {
            bytes = ReadBundled(std::filesystem::path(path).replace_extension(kTemplateExtension).string());
        }
        return bytes ? bytes : Assets().Files().ReadFile(path);
    }

    /// Nothing in a template lists a folder.
    std::vector<std::string> List(std::string_view /*folder*/) const override { return {}; }

private:
    std::optional<std::string> ReadBundled(std::string_view path) const {
        const std::string fullPath = AppSetting::GameDynamicsResDir().append(path);
        for (const auto& [name, bundle] : bundles_) {
            if (auto bytes = bundle.ReadFile(path)) return bytes;
            if (auto bytes = bundle.ReadFile(fullPath)) return bytes;
        }
        return std::nullopt;
    }

    const std::map<std::string, AssetBundle>& bundles_;
};

}  // namespace

LoadedBundles::LoadedBundles() : resources_(std::make_shared<BundleFiles>(bundles_)) {}

const AssetBundle* LoadedBundles::Open(const std::string& name, std::string bytes) {
    if (const AssetBundle* const open = Find(name)) return open;
    auto files = ZipSource::FromBytes(std::move(bytes));
    if (!files) return nullptr;

    resources_.SetPixelDensity(Assets().PixelDensity());
    return &bundles_.try_emplace(name, name, std::move(files), resources_).first->second;
}

const AssetBundle* LoadedBundles::Find(const std::string& name) const {
    const auto found = bundles_.find(name);
    return found == bundles_.end() ? nullptr : &found->second;
}

}  // namespace KDX
