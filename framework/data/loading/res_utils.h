#pragma once

#include <string_view>

#include "framework/core/services/ioc.h"
#include "framework/data/loading/player_loader_interface.h"
#include "framework/data/settings/app_setting.h"

/// The container's `IPlayerLoader`, by paths below the dynamic-resources folder: "UITextures/common/icon.png".
namespace KDX::ResUtils {

template <class T>
std::shared_ptr<const T> LoadAsset(std::string_view path) {
    return IoC::Resolve<IPlayerLoader>()->LoadAsset<T>(AppSetting::GameDynamicsResDir().append(path));
}

template <class T>
std::vector<std::shared_ptr<const T>> LoadAllAsset(std::string_view path) {
    return IoC::Resolve<IPlayerLoader>()->LoadAllAsset<T>(AppSetting::GameDynamicsResDir().append(path));
}

template <class T>
Task<std::shared_ptr<const T>> LoadAssetAsync(std::string_view path) {
    return IoC::Resolve<IPlayerLoader>()->LoadAssetAsync<T>(AppSetting::GameDynamicsResDir().append(path));
}

}  // namespace KDX::ResUtils
