#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/data/loading/bundle_manifest.h"
#include "framework/data/loading/loaded_bundles.h"
#include "framework/data/loading/player_loader_interface.h"
#include "platform/templates/template.h"

namespace KDX {

/// Loads from the bundles of the "dres" folders, and keeps whatever it has loaded. Hold it by `shared_ptr`.
class PlayerLoader : public IPlayerLoader, public std::enable_shared_from_this<PlayerLoader> {
public:
    /// Reads the platform's manifest. Throws on a platform that has no bundles.
    PlayerLoader();

    static std::filesystem::path DresInPlayer();
    /// False only in the editor, before any bundles have been built.
    static bool IsPlayerModel();
    /// The name of the bundle that holds the manifest. Throws a `KDXEngineException` on a platform without one.
    static std::string GetMainfestABName();

    std::optional<BetterAssets::Version> GetLocalVersion() override;
    Task<> LoadABAsync(std::string abName, bool isPreload) override;
    void GetDepAB(const std::string& abName, std::vector<std::string>& depABs) override;
    /// Reads the manifest again. Bundles that are open stay as they were.
    void OnPatchApplied() override;

    Asset LoadAssetOfKind(const std::string& name, std::type_index kind) override;
    Task<Asset> LoadAssetOfKindAsync(std::string name, std::type_index kind, bool isPreLoad) override;
    std::vector<Asset> LoadAssetsBeside(const std::string& name) override;
    Handle<IView> LoadViewOfType(const std::string& name, const Type& type, bool dontInstance) override;
    Task<Handle<IView>> LoadViewOfTypeAsync(std::string name, const Type& type, bool dontInstance,
                                            bool isPreLoad) override;

    /// A bundle with its dependencies; one of those that fails does not stop it.
    const AssetBundle* LoadAssetbundle(const std::string& abName, bool onLoadFailPrintError);
    /// Requests for a bundle whose file is being read wait for that one reading.
    Task<const AssetBundle*> LoadAssetbundleAsync(std::string abName, bool onLoadFailPrintError, bool isPreLoad);
    const AssetBundle* GetABLoaded(const std::string& abName) const { return bundles_.Find(abName); }

    /// The bundle of the asset's folder, or else of the asset itself, or else of its atlas.
    const AssetBundle* LoadABWithAssetsName(const std::string& assetName);
    Task<const AssetBundle*> LoadABWithAssetsNameAsync(std::string assetName, bool isPreload);

    /// For loaders that release what a view needed. This one releases nothing.
    virtual void UnAssetsLoad(IView& /*view*/) {}
    /// Reads the manifest unless it has one.
    virtual void OnInitLoader();
    /// `atlasName` is that of the atlas's bundle, with an extension.
    virtual void LoadSpriteAtlas(const std::string& atlasName, const Resources::AtlasReceiver& onLoadSuccess);

private:
    struct ABCachItem {
        const AssetBundle* AB;
        bool IsPreLoad;
    };

    struct ObjectCache {
        Asset Object;
        std::string ABName;
        bool IsPreLoad = false;
    };

    std::string ToBundleName(const std::string& name) const;
    std::vector<std::string> DependenciesOf(const std::string& abName) const;
    const AssetBundle* Open(const std::string& abName, bool onLoadFailPrintError);
    Task<const AssetBundle*> OpenAsync(std::string abName, bool onLoadFailPrintError, bool isPreLoad);

    Asset TakeAsset(const AssetBundle& bundle, const std::string& name, std::type_index kind);
    TemplatePtr TakeTemplate(const AssetBundle* bundle, const std::string& name, bool isPreLoad);
    void AtlasHandler(std::string_view atlasName, const Resources::AtlasReceiver& onLoadSuccess);

    std::optional<AssetBundleManifest> mainMenifest_;
    LoadedBundles bundles_;
    std::map<std::string, ABCachItem> assetsBundleCache_;  // What the asynchronous loads have opened.
    std::set<std::string> asyncLoading_;
    std::map<std::string, ObjectCache> cacheObjects_;
    std::map<std::string, std::vector<Asset>> objectsCache_;  // For `LoadAllAsset`.
};

}  // namespace KDX
