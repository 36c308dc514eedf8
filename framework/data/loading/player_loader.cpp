// The bundles of `PlayerLoader`. What comes out of them is in player_loader_assets.cpp.

#include "framework/data/loading/player_loader.h"

#include "framework/core/helpers/json_utils.h"
#include "framework/core/tasks/engine_thread.h"
#include "framework/core/tasks/on_worker.h"
#include "framework/data/loading/bundle_names.h"
#include "framework/data/loading/dres_files.h"
#include "framework/data/settings/app_setting.h"
#include "framework/views/application.h"
#include "platform/host/device.h"
#include "platform/resources/zip_source.h"

namespace KDX {
namespace {

using BetterAssets::Version;

constexpr std::string_view kReadLine = "同步加载AB:{0} ({1:F2}K)";
constexpr std::string_view kAsyncReadLine = "异步加载AB: {0} ({1:F2}K)";
constexpr std::string_view kMissingReason = "no such file";
constexpr double kBytesPerKilobyte = 1024;

std::optional<std::string> UnwrapAndLog(std::optional<std::string> file, const std::string& name,
                                        bool onLoadFailPrintError, std::string_view line) {
    if (!file) {
        if (onLoadFailPrintError) Log::Error("{0}:{1} => fail.", name, kMissingReason);
        return std::nullopt;
    }
    std::string bytes = Version::Unwrap(std::move(*file));
    Log::Info(line, name, static_cast<double>(bytes.size()) / kBytesPerKilobyte);
    return bytes;
}

std::optional<std::string> LoadAssetbundelData(const std::string& name, bool onLoadFailPrintError) {
    return UnwrapAndLog(DresFiles::Read(name), name, onLoadFailPrintError, kReadLine);
}

Task<std::optional<std::string>> LoadAssetbundelDataAsync(std::string name, bool onLoadFailPrintError) {
    auto file = co_await OnWorker([name] { return DresFiles::Read(name); });
    co_return UnwrapAndLog(std::move(file), name, onLoadFailPrintError, kAsyncReadLine);
}

std::optional<AssetBundleManifest> LoadMainMenifest() {
    auto bytes = LoadAssetbundelData(PlayerLoader::GetMainfestABName(), true);
    const auto bundle = bytes ? ZipSource::FromBytes(std::move(*bytes)) : nullptr;
    const auto text = bundle ? bundle->ReadFile(AssetBundleManifest::kFileName) : std::nullopt;
    if (!text) return std::nullopt;

    AssetBundleManifest manifest;
    JsonUtils::Populate(manifest.directDependencies, ParseJson(*text));
    return manifest;
}

}  // namespace

PlayerLoader::PlayerLoader() {
    Assets().atlasRequested.Add(*this, &PlayerLoader::AtlasHandler);
    bundles_.GetResources().atlasRequested.Add(*this, &PlayerLoader::AtlasHandler);
    PlayerLoader::OnInitLoader();
}

std::filesystem::path PlayerLoader::DresInPlayer() {
    return DresFiles::ShippedFolder();
}

bool PlayerLoader::IsPlayerModel() {
    struct Answer {
        const bool value = !Application::IsEditor() || DresFiles::HasShippedFolder();
    };
    return PerRun<Answer>().value;
}

std::string PlayerLoader::GetMainfestABName() {
    switch (Device().system) {
        case OperatingSystem::Android: return "Android";
        case OperatingSystem::Desktop:
        case OperatingSystem::Editor: return "StandaloneWindows64";
        case OperatingSystem::Ios: break;
    }
    throw KDXEngineException(Format("not found main ab for {0}", NameOf(Device().system)));
}

void PlayerLoader::OnInitLoader() {
    if (!mainMenifest_) mainMenifest_ = LoadMainMenifest();
}

void PlayerLoader::OnPatchApplied() {
    mainMenifest_.reset();
    OnInitLoader();
}

std::optional<Version> PlayerLoader::GetLocalVersion() {
    if (auto file = DresFiles::Read(Version::Name)) return Version::FromJsonBytes(std::move(*file));
    Log::Error("not found file:{0} {1}", Version::Name, kMissingReason);
    return std::nullopt;
}

std::vector<std::string> PlayerLoader::DependenciesOf(const std::string& abName) const {
    return mainMenifest_ ? mainMenifest_->GetAllDependencies(abName) : std::vector<std::string>();
}

void PlayerLoader::GetDepAB(const std::string& abName, std::vector<std::string>& depABs) {
    std::ranges::move(DependenciesOf(ToBundleName(abName)), std::back_inserter(depABs));
}

std::string PlayerLoader::ToBundleName(const std::string& name) const {
    const auto isBundle = [this](const std::string& candidate) {
        return mainMenifest_ && mainMenifest_->directDependencies.contains(candidate);
    };
    if (isBundle(name)) return name;

    const std::string root = AppSetting::UIViewsViewsRoot();
    const std::string path = name.starts_with(root) ? name : root + name;
    return isBundle(BundleNames::OfFolder(path)) ? BundleNames::OfFolder(path) : BundleNames::OfPath(path);
}

// The list of dependencies includes the indirect ones, so neither load recurses, and none can wait for itself.

const AssetBundle* PlayerLoader::LoadAssetbundle(const std::string& abName, bool onLoadFailPrintError) {
    const AssetBundle* const bundle = Open(abName, onLoadFailPrintError);
    if (!bundle) return nullptr;
    for (const std::string& dependency : DependenciesOf(abName)) Open(dependency, onLoadFailPrintError);
    return bundle;
}

Task<const AssetBundle*> PlayerLoader::LoadAssetbundleAsync(std::string abName, bool onLoadFailPrintError,
                                                            bool isPreLoad) {
    const auto keepAlive = shared_from_this();
    const AssetBundle* const bundle = co_await OpenAsync(abName, onLoadFailPrintError, isPreLoad);
    if (!bundle) co_return nullptr;
    for (const std::string& dependency : DependenciesOf(abName)) {
        co_await OpenAsync(dependency, onLoadFailPrintError, isPreLoad);
    }
    co_return bundle;
}

Task<> PlayerLoader::LoadABAsync(std::string abName, bool isPreload) {
    co_await LoadAssetbundleAsync(std::move(abName), true, isPreload);
}

const AssetBundle* PlayerLoader::Open(const std::string& abName, bool onLoadFailPrintError) {
    if (const AssetBundle* const loaded = GetABLoaded(abName)) return loaded;
    auto bytes = LoadAssetbundelData(abName, onLoadFailPrintError);
    return bytes ? bundles_.Open(abName, std::move(*bytes)) : nullptr;
}

Task<const AssetBundle*> PlayerLoader::OpenAsync(std::string abName, bool onLoadFailPrintError, bool isPreLoad) {
    if (const auto cached = assetsBundleCache_.find(abName); cached != assetsBundleCache_.end()) {
        co_return cached->second.AB;
    }
    if (!asyncLoading_.insert(abName).second) {
        co_await EngineThread::WaitUntil([&] { return !asyncLoading_.contains(abName); });
        if (!GetABLoaded(abName)) Log::Error("load ab fail:{0}", abName);
        co_return GetABLoaded(abName);
    }

    const Subscription inFlight([&] { asyncLoading_.erase(abName); });
    auto bytes = co_await LoadAssetbundelDataAsync(abName, onLoadFailPrintError);
    const AssetBundle* const bundle = bytes ? bundles_.Open(abName, std::move(*bytes)) : nullptr;
    if (bundle) assetsBundleCache_.emplace(abName, ABCachItem{bundle, isPreLoad});
    co_return bundle;
}

}  // namespace KDX
