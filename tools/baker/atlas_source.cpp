/*
 * Turns an atlas folder into a sorted list of named SVG texts. Load reads the manifest first,
 * whose recipes fill a template once per combination of values, and then walks the folder for the
 * remaining SVG files. That order matters, because the walk skips the files that the recipes'
 * sprites came from. Sorting comes last, so that sprites of one name end up side by side and can
 * be refused.
 */
#include "tools/baker/atlas_source.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "tools/baker/error.h"
#include "tools/baker/files.h"

namespace baker {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Values = std::map<std::string, std::string>;

/// Replaces every ${name} in a text that comes from `file`.
std::string Fill(std::string text, const Values& values, const fs::path& file) {
    // The search resumes behind the inserted value, so a value that itself contains ${...} is not
    // expanded again.
    for (size_t start = 0; (start = text.find("${", start)) != std::string::npos;) {
        const size_t end = text.find('}', start);
        const std::string name = text.substr(start + 2, end - start - 2);
        const auto value = values.find(name);
        if (value == values.end()) throw Error(file, fmt::format("the recipe has no value for \"{}\"", name));
        text.replace(start, end + 1 - start, value->second);
        start += value->second.size();
    }
    return text;
}

/// Every way to pick one value from each of the named lists.
std::vector<Values> Combinations(const Json& lists) {
    // Starting from one empty combination gives the first list something to extend, and gives an
    // empty object a single sprite without values. Lists of 2 and 3 values grow it from 1 to 2 to
    // 6; an empty list brings it down to none.
    std::vector<Values> combinations(1);
    for (const auto& [name, list] : lists.items()) {
        std::vector<Values> extended;
        for (Values values : combinations) {
            for (const Json& value : list) {
                // Calling dump() on a string would put quotes around it, so it serves the other
                // types: the number 7 becomes the text 7.
                values[name] = value.is_string() ? value.get<std::string>() : value.dump();
                extended.push_back(values);
            }
        }
        combinations = std::move(extended);
    }
    return combinations;
}

void ReadManifest(AtlasSource& atlas) {
    const Json manifest = Json::parse(ReadFile(atlas.manifest));
    for (const auto& [key, value] : manifest.items()) {
        // Without this check, a misspelt optional member would silently leave its default in
        // force.
        if (key != "densities" && key != "backdrops" && key != "pagePerSprite" && key != "recipes") {
            throw Error(atlas.manifest, fmt::format("unknown member \"{}\"", key));
        }
    }

    // The set sorts the densities and drops repeats, so checking the first covers them all, and no
    // density is baked twice under the same page names.
    const auto densities = manifest.at("densities").get<std::set<double>>();
    if (densities.empty() || *densities.begin() <= 0) throw Error(atlas.manifest, "needs densities above zero");
    atlas.densities.assign(densities.begin(), densities.end());
    atlas.backdrops = manifest.value("backdrops", false);
    atlas.pagePerSprite = atlas.backdrops || manifest.value("pagePerSprite", false);

    for (const Json& recipe : manifest.value("recipes", Json::array())) {
        // In normal form, a template written as "./card.svg" equals the path that the folder walk
        // in AddPlainSprites yields for it.
        const fs::path file = (atlas.manifest.parent_path() / recipe.at("template")).lexically_normal();
        const std::string svg = ReadFile(file);
        for (const Values& values : Combinations(recipe.at("each"))) {
            atlas.sprites.push_back({Fill(recipe.at("name"), values, atlas.manifest), file, Fill(svg, values, file)});
        }
    }
}

/// Adds the SVG files that no recipe has taken as its template.
void AddPlainSprites(AtlasSource& atlas) {
    std::set<fs::path> templates;
    for (const SpriteSource& sprite : atlas.sprites) templates.insert(sprite.file);

    for (const fs::path& file : fs::recursive_directory_iterator(atlas.manifest.parent_path())) {
        if (file.extension() != ".svg" || templates.contains(file)) continue;
        atlas.sprites.push_back({file.stem(), file, ReadFile(file)});
    }
}

}  // namespace

AtlasSource AtlasSource::Load(const fs::path& folder) {
    AtlasSource atlas;
    // Made absolute first, even the folder "." gives the atlas a real name and a parent in which
    // to look for pieces.
    atlas.manifest = fs::absolute(folder / "atlas.json").lexically_normal();
    atlas.name = atlas.manifest.parent_path().filename();
    atlas.piece_folder = atlas.manifest.parent_path().parent_path() / "pieces";

    // Syntax errors, missing members and wrong types arrive as Json exceptions, which do not name
    // the manifest. Error is no Json exception, so those thrown inside pass through unchanged.
    try {
        ReadManifest(atlas);
    } catch (const Json::exception& error) {
        throw Error(atlas.manifest, error.what());
    }
    AddPlainSprites(atlas);

    std::ranges::sort(atlas.sprites, {}, &SpriteSource::name);
    const auto twin = std::ranges::adjacent_find(atlas.sprites, {}, &SpriteSource::name);
    if (twin != atlas.sprites.end()) {
        throw Error(twin->file, fmt::format("sprite \"{}\" also comes from {}", twin->name, twin[1].file.string()));
    }
    return atlas;
}

}  // namespace baker
