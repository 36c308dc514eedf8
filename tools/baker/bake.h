#pragma once

#include <filesystem>
#include <set>

#include "tools/baker/atlas_source.h"

namespace baker {

/// The file that describes the baked atlas and names its pages.
std::filesystem::path IndexFile(const AtlasSource& atlas, const std::filesystem::path& output_folder);

/// Writes the atlas's pages and then its index, in place of any earlier ones. Returns every file that went into them.
std::set<std::filesystem::path> Bake(const AtlasSource& atlas, const std::filesystem::path& output_folder);

}  // namespace baker
