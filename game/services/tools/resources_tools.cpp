/*
 * Loads sprites, texts and lists of paths from the game's assets. The card and thumbnail loaders
 * pick an atlas and all go through one lookup, which keeps atlases in a cache for the run.
 * Backgrounds are loaded as sprites of their own and pass that cache by.
 */
#include "game/services/tools/resources_tools.h"

#include <map>

#include <fmt/format.h>

#include "platform/host/services.h"
#include "platform/resources/resources.h"
#include "sdk/base/qk_log.h"

namespace game::ResourcesTools {
namespace {

/// The atlases looked into so far, by path.
struct AtlasCache {
    // `std::less<>` lets `find` take a string view without building a string. A path whose atlas
    // failed to load is held too, with null.
    std::map<std::string, SpriteAtlasPtr, std::less<>> atlases;
};

// A null atlas and an unknown name end alike, with one warning and null.
SpritePtr FindSprite(const SpriteAtlasPtr& atlas, std::string_view spriteName) {
    SpritePtr sprite = atlas ? atlas->GetSprite(spriteName) : nullptr;
    if (!sprite) QKLog::Warning(fmt::format("{} not found !", spriteName));
    return sprite;
}

}  // namespace

std::vector<std::string> ListAll(std::string_view path) {
    std::vector<std::string> paths;
    // A path that is both an atlas and a folder gives the sprites first and then the files.
    if (const SpriteAtlasPtr atlas = Assets().LoadAtlas(path)) {
        for (const std::string& name : atlas->SpriteNames()) paths.push_back(fmt::format("{}/{}", path, name));
    }
    for (const std::string& file : Assets().Files().List(path)) {
        // Without its extension the entry can be given to `Load`, as `LoadAll` does: "a/b.png"
        // becomes "a/b".
        paths.push_back(std::filesystem::path(file).replace_extension());
    }
    return paths;
}

std::optional<std::string> ReadTextFile(std::string_view name) {
    std::optional<std::string> text = Assets().LoadText(name);
    if (!text) QKLog::Warning(fmt::format("ReadTextFile not find {}", name));
    return text;
}

SpritePtr LoadCardFrontStyle(int style, std::string_view spriteName) {
    // An empty name, like an unknown style below, gives null without a warning.
    if (spriteName.empty()) return nullptr;
    switch (style) {
        case 1: return LoadAtlasSprite(CARD_FRONT_STYLE_ATLAS_1, spriteName);
        case 2: return LoadAtlasSprite(CARD_FRONT_STYLE_ATLAS_2, spriteName);
        case 3: return LoadAtlasSprite(CARD_FRONT_STYLE_ATLAS_3, spriteName);
        default: return nullptr;
    }
}

SpritePtr LoadCardBackStyle(std::string_view spriteName) {
    return LoadAtlasSprite(CARD_BACK_STYLE_ATLAS, spriteName);
}

SpritePtr LoadBackground(std::string_view res) {
    return Load<Sprite>(fmt::format("Textures/Background/{}", res));
}

SpritePtr LoadThemeStyle(std::string_view spriteName) {
    return LoadAtlasSprite(THEME_THUMBNAIL, spriteName);
}

SpritePtr LoadAtlasSprite(std::string_view atlasPath, std::string_view spriteName) {
    // A sprite that the kept atlas lacks is looked for in a new load as well, and so reported twice.
    auto& atlases = PerRun<AtlasCache>().atlases;
    const auto cached = atlases.find(atlasPath);
    if (cached != atlases.end()) {
        if (SpritePtr sprite = FindSprite(cached->second, spriteName)) return sprite;
    }
    const SpriteAtlasPtr atlas = Assets().LoadAtlas(atlasPath);
    // `cached` still tells whether the path was known, as nothing has been inserted since `find`.
    // An atlas loaded again after a miss serves this call only and does not replace the kept one.
    if (cached == atlases.end()) atlases.emplace(atlasPath, atlas);
    return FindSprite(atlas, spriteName);
}

}  // namespace game::ResourcesTools
