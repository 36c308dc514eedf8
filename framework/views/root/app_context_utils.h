#pragma once

#include "framework/core/objects/mvcvm_object_manager.h"

namespace KDX::AppContextUtils {

/// Call it once the app's resources are loaded: the data that waited for them is then initialised.
inline void SetPreloadComplete() {
    MvcvmObjectManager::Instance().SetPreloadComplete();
}

}  // namespace KDX::AppContextUtils
