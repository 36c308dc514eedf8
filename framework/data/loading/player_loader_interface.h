#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/core/view/view_interface.h"
#include "framework/data/envelope/version.h"
#include "framework/data/loading/asset.h"
#include "platform/reflection/reflect.h"
#include "platform/tasks/task.h"

namespace KDX {

/// The service through which the framework reaches all packaged content. An asset's name is its whole path with the
/// extension; asset.h lists the kinds. What is missing comes back as null. For the main thread only.
class IPlayerLoader : public virtual Object {
public:
    /// The manifest of the files that are installed.
    virtual std::optional<BetterAssets::Version> GetLocalVersion() = 0;

    template <class T>
    std::shared_ptr<const T> LoadAsset(const std::string& name) {
        return LoadAssetOfKind(name, typeid(T)).template As<T>();
    }

    template <class T>
    Task<std::shared_ptr<const T>> LoadAssetAsync(std::string name, bool isPreLoad = false) {
        const Asset asset = co_await LoadAssetOfKindAsync(std::move(name), typeid(T), isPreLoad);
        co_return asset.As<T>();
    }

    /// Every `T` in the bundle that holds the named asset.
    template <class T>
    std::vector<std::shared_ptr<const T>> LoadAllAsset(const std::string& name) {
        std::vector<std::shared_ptr<const T>> matches;
        for (const Asset& asset : LoadAssetsBeside(name)) {
            if (auto match = asset.As<T>()) matches.push_back(std::move(match));
        }
        return matches;
    }

    /// Builds the template as a root and gives its `T`. With `dontInstance` it is only read, and the result is null.
    template <class T>
    Handle<T> LoadView(const std::string& name, bool dontInstance = false) {
        return dynamic_cast<T*>(LoadViewOfType(name, TypeOf<T>(), dontInstance).Get());
    }

    template <class T>
    Task<Handle<T>> LoadViewAsync(std::string name, bool dontInstance = false, bool isPreLoad = false) {
        const Handle<IView> view = co_await LoadViewOfTypeAsync(std::move(name), TypeOf<T>(), dontInstance, isPreLoad);
        co_return dynamic_cast<T*>(view.Get());
    }

    /// Loads a bundle with all that it depends on.
    virtual Task<> LoadABAsync(std::string abName, bool isPreload) = 0;
    /// Appends the bundles that this one depends on, directly or not. The name of a view's template stands for its
    /// bundle.
    virtual void GetDepAB(const std::string& abName, std::vector<std::string>& depABs) = 0;
    /// A patch has changed the files.
    virtual void OnPatchApplied() {}

    // What the templates above stand on.
    virtual Asset LoadAssetOfKind(const std::string& name, std::type_index kind) = 0;
    virtual Task<Asset> LoadAssetOfKindAsync(std::string name, std::type_index kind, bool isPreLoad) = 0;
    virtual std::vector<Asset> LoadAssetsBeside(const std::string& name) = 0;
    virtual Handle<IView> LoadViewOfType(const std::string& name, const Type& type, bool dontInstance) = 0;
    virtual Task<Handle<IView>> LoadViewOfTypeAsync(std::string name, const Type& type, bool dontInstance,
                                                    bool isPreLoad) = 0;
};

}  // namespace KDX
