// The assets, views and atlases of `PlayerLoader`.

#include "framework/core/log/log.h"
#include "framework/data/loading/bundle_names.h"
#include "framework/data/loading/player_loader.h"
#include "framework/data/settings/app_setting.h"
#include "framework/views/application.h"
#include "platform/tasks/waits.h"

namespace KDX {
namespace {

using BundleNames::ToAssetName;

constexpr const char* kAtlasAssetExtension = ".spriteatlasv2";

struct Candidate {
    std::string bundleName;
    bool isMissLogged;
};

/// The bundles that may hold the asset, in the order in which they are tried.
std::vector<Candidate> CandidatesFor(const std::string& assetName) {
    std::vector<Candidate> candidates;
    for (const std::string& name : {BundleNames::OfFolder(assetName), BundleNames::OfPath(assetName)}) {
        if (!BundleNames::IsUITexture(name)) candidates.push_back({name, true});
    }
    if (const auto atlases = BundleNames::OfUITexture(assetName)) {
        if (BundleNames::HasNestedUITextures(assetName)) {
            Log::Error("the number of '{0}' is more than two", AppSetting::UITextureDirName);
        }
        candidates.push_back({atlases->ofFolder, false});
        candidates.push_back({atlases->ofFile, false});
    }
    return candidates;
}

SpritePtr FindSprite(const std::vector<SpriteAtlasPtr>& atlases, const std::string& spriteName) {
    for (const SpriteAtlasPtr& atlas : atlases) {
        if (SpritePtr sprite = atlas->GetSprite(spriteName)) return sprite;
        if (!Application::EnableLog()) continue;

        std::string names;
        for (const std::string& name : atlas->SpriteNames()) names += name + ",";
        Log::Error("not found [{0}] from [{1}] , has Names:{2}", spriteName,
                   std::filesystem::path(atlas->Path()).filename().string(), names);
    }
    return nullptr;
}

/// `missLine` is logged, and the instance stays in the scene, when it has no view of the type.
Handle<IView> InstantiateView(const Template& source, const std::string& name, const Type& type,
                              std::string_view missLine) {
    Node& instance = source.Instantiate();
    instance.SetName(name);
    for (IView* view : instance.GetComponents<IView>()) {
        if (type.IsInstance(*view)) return view;
    }
    Log::Error(missLine, name, type.FullName());
    return nullptr;
}

}  // namespace

const AssetBundle* PlayerLoader::LoadABWithAssetsName(const std::string& assetName) {
    for (const auto& [bundleName, isMissLogged] : CandidatesFor(assetName)) {
        if (const AssetBundle* const bundle = LoadAssetbundle(bundleName, isMissLogged)) return bundle;
    }
    return nullptr;
}

Task<const AssetBundle*> PlayerLoader::LoadABWithAssetsNameAsync(std::string assetName, bool isPreload) {
    const auto keepAlive = shared_from_this();
    for (const auto& [bundleName, isMissLogged] : CandidatesFor(assetName)) {
        if (const auto* const bundle = co_await LoadAssetbundleAsync(bundleName, isMissLogged, isPreload))
            co_return bundle;
    }
    co_return nullptr;
}

Asset PlayerLoader::LoadAssetOfKind(const std::string& name, std::type_index kind) {
    if (const auto cached = cacheObjects_.find(ToAssetName(name)); cached != cacheObjects_.end()) {
        return cached->second.Object;
    }
    const AssetBundle* const bundle = LoadABWithAssetsName(name);
    return bundle ? TakeAsset(*bundle, name, kind) : Asset();
}

Task<Asset> PlayerLoader::LoadAssetOfKindAsync(std::string name, std::type_index kind, bool /*isPreLoad*/) {
    const auto keepAlive = shared_from_this();
    if (!cacheObjects_.contains(ToAssetName(name))) {
        if (!LoadABWithAssetsName(name)) co_return Asset();
        co_await WaitNextFrame();  // Reading the bundle was enough for this frame.
    }
    co_return LoadAssetOfKind(name, kind);
}

Asset PlayerLoader::TakeAsset(const AssetBundle& bundle, const std::string& name, std::type_index kind) {
    const std::string key = ToAssetName(name);
    Asset asset = bundle.LoadAsset(key);
    if (!asset.Is(kind) || kind == typeid(Sprite)) {
        const std::vector<SpriteAtlasPtr> atlases = bundle.LoadAtlases();
        if (atlases.size() != 1) Log::Warn("atlas必须只能包含一个图集，可能会导致性能问题:{0}", name);
        if (!atlases.empty()) asset = FindSprite(atlases, std::filesystem::path(key).stem());
    }
    if (!asset.Is(kind)) {
        Log::Error("Load {0} fail.", name);
        return {};
    }
    cacheObjects_[key] = {asset, key};
    return asset;
}

std::vector<Asset> PlayerLoader::LoadAssetsBeside(const std::string& name) {
    const std::string key = ToAssetName(name);
    if (const auto cached = objectsCache_.find(key); cached != objectsCache_.end()) return cached->second;

    const AssetBundle* const bundle = LoadABWithAssetsName(name);
    if (!bundle) return {};
    return objectsCache_.emplace(key, bundle->LoadAllAssets()).first->second;
}

Handle<IView> PlayerLoader::LoadViewOfType(const std::string& name, const Type& type, bool dontInstance) {
    const AssetBundle* const bundle = cacheObjects_.contains(name) ? nullptr : LoadABWithAssetsName(name);
    const TemplatePtr source = TakeTemplate(bundle, name, false);
    return source && !dontInstance ? InstantiateView(*source, name, type, "{0} is not {1}") : nullptr;
}

Task<Handle<IView>> PlayerLoader::LoadViewOfTypeAsync(std::string name, const Type& type, bool dontInstance,
                                                      bool isPreLoad) {
    const auto keepAlive = shared_from_this();
    const AssetBundle* bundle = nullptr;
    if (!cacheObjects_.contains(name)) bundle = co_await LoadABWithAssetsNameAsync(name, isPreLoad);
    const TemplatePtr source = TakeTemplate(bundle, name, isPreLoad);
    co_return source && !dontInstance ? InstantiateView(*source, name, type, "{0} 不包含组件 {1}") : nullptr;
}

TemplatePtr PlayerLoader::TakeTemplate(const AssetBundle* bundle, const std::string& name, bool isPreLoad) {
    if (const auto cached = cacheObjects_.find(name); cached != cacheObjects_.end()) {
        return cached->second.Object.As<Template>();
    }
    TemplatePtr source = bundle ? bundle->LoadAsset(ToAssetName(name)).As<Template>() : nullptr;
    if (source) {
        cacheObjects_[name] = {source, bundle->Name(), isPreLoad};
    } else {
        Log::Error("load {0} fail.", name);
    }
    return source;
}

void PlayerLoader::AtlasHandler(std::string_view atlasName, const Resources::AtlasReceiver& onLoadSuccess) {
    const std::string path =
        ToAssetName(Format("{0}/{1}/{2}", AppSetting::UITextureRoot(), AppSetting::GenerateSpriteAtlasDir, atlasName));
    const std::string bundleName = IsPlayerModel() ? BundleNames::OfPath(path) : path;
    LoadSpriteAtlas(bundleName + kAtlasAssetExtension, onLoadSuccess);
}

void PlayerLoader::LoadSpriteAtlas(const std::string& atlasName, const Resources::AtlasReceiver& onLoadSuccess) {
    const std::string bundleName = atlasName.substr(0, atlasName.rfind('.'));
    const AssetBundle* const bundle = LoadAssetbundle(bundleName, true);
    const auto atlases = bundle ? bundle->LoadAtlases() : std::vector<SpriteAtlasPtr>();
    if (atlases.empty()) {
        Log::Error("load assetbundle fail:{0}", bundleName);
    } else if (onLoadSuccess) {
        onLoadSuccess(atlases.front());
    }
}

}  // namespace KDX
