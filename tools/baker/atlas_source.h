#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace baker {

/// One sprite's SVG text, with a recipe's values already filled in.
struct SpriteSource {
    std::string name;
    std::filesystem::path file;
    std::string svg;
};

/// What a folder with an atlas.json asks for; docs/art.md describes the format.
struct AtlasSource {
    /// Throws Error on a bad manifest, an unknown placeholder or two sprites of one name.
    static AtlasSource Load(const std::filesystem::path& folder);

    std::string name;
    std::filesystem::path manifest;
    std::filesystem::path piece_folder;
    /// Pixels per table unit, ascending.
    std::vector<double> densities;
    /// Large opaque pictures: each is a JPEG page of its own.
    bool backdrops = false;
    /// Each sprite is a page of its own, so that showing one decodes no others.
    bool pagePerSprite = false;
    /// Sorted by name.
    std::vector<SpriteSource> sprites;
};

}  // namespace baker
