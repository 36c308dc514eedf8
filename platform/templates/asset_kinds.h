#pragma once

#include <memory>
#include <string>
#include <typeinfo>

namespace platform {

class Resources;

/// Loads the asset that a template names for a member of type `shared_ptr<const kind>`. Null when there is
/// no such asset; throws for a type that is no kind of asset.
std::shared_ptr<const void> LoadAssetOfKind(Resources& resources, const std::string& path, const std::type_info& kind);

}  // namespace platform
