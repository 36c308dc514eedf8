/*
 * Bakes an atlas into page images for each density, plus one JSON index that describes them. Bake
 * first builds a Drawing of each sprite, which checks the art, and only then touches the output
 * folder. It removes the earlier bake, writes the pages density by density, and writes the index
 * last, so a bake that throws while writing pages leaves no index behind. Sprites, drawings, sizes
 * and places are parallel lists: one position means the same sprite in all of them.
 */
#include "tools/baker/bake.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "tools/baker/drawing.h"
#include "tools/baker/error.h"
#include "tools/baker/files.h"
#include "tools/baker/packer.h"

namespace baker {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// An earlier bake may have had more pages, other densities or another image format, so overwriting
// alone could leave stale files. The '@' belongs to the prefix: baking "cards" must not delete the
// pages of "cards-large".
void RemoveEarlierBake(const AtlasSource& atlas, const fs::path& output_folder) {
    fs::remove(IndexFile(atlas, output_folder));
    for (const fs::path& file : fs::directory_iterator(output_folder)) {
        if (file.filename().string().starts_with(atlas.name + '@')) fs::remove(file);
    }
}

Packing PagePerSprite(const std::vector<Size>& sizes) {
    // Page i is exactly as large as sprite i and holds it at 0, 0, without padding.
    Packing packing{.pages = sizes};
    for (int page = 0; page < std::ssize(sizes); ++page) packing.places.push_back({.page = page});
    return packing;
}

/// Writes the pages of one density, and returns their entry in the index.
Json BakeVariant(const AtlasSource& atlas, const std::vector<Drawing>& drawings, double density,
                 const fs::path& output_folder) {
    std::vector<Size> sizes;
    for (size_t i = 0; i < drawings.size(); ++i) {
        sizes.push_back(drawings[i].PixelSize(density));
        // Pack relies on this check. It also holds for sprites with a page of their own, and
        // counts the padding: a side of 4088 pixels just fits, as 4088 + 8 = 4096.
        if (!FitsOnPage(sizes.back())) {
            throw Error(atlas.sprites[i].file, fmt::format("is too large for a page at density {}", density));
        }
    }
    const Packing packing = atlas.pagePerSprite ? PagePerSprite(sizes) : Pack(sizes);

    Json variant{{"density", density}, {"pages", Json::array()}, {"frames", Json::object()}};
    // Going page by page keeps a single page in memory, at the price of passing over all the
    // drawings for each one.
    for (int number = 0; number < std::ssize(packing.pages); ++number) {
        Picture page(packing.pages[number].width, packing.pages[number].height);
        for (size_t i = 0; i < drawings.size(); ++i) {
            const Place& place = packing.places[i];
            if (place.page != number) continue;
            // The sprite's edge is extended into its padding, while the rect in the index covers
            // the sprite alone. On a page that holds one sprite, the extension falls outside the
            // page and is clipped.
            page.Paste(drawings[i].Render(density), place.x, place.y, kPadding);
            variant["frames"][atlas.sprites[i].name] = {{"page", number},
                                                        {"rect", {place.x, place.y, sizes[i].width, sizes[i].height}}};
        }
        if (atlas.backdrops) page.Dither();

        const std::string name =
            fmt::format("{}@{}.{}.{}", atlas.name, density, number, atlas.backdrops ? "jpg" : "png");
        page.Save(output_folder / name);
        variant["pages"].push_back(name);
    }
    return variant;
}

}  // namespace

fs::path IndexFile(const AtlasSource& atlas, const fs::path& output_folder) {
    return output_folder / (atlas.name + ".atlas.json");
}

std::set<fs::path> Bake(const AtlasSource& atlas, const fs::path& output_folder) {
    Json index{{"sprites", Json::object()}, {"variants", Json::array()}};
    std::set<fs::path> inputs{atlas.manifest};
    std::vector<Drawing> drawings;
    for (const SpriteSource& sprite : atlas.sprites) {
        // The reference lasts only until the next emplace_back, which may move the drawings.
        const Drawing& drawing = drawings.emplace_back(sprite, atlas.piece_folder);
        index["sprites"][sprite.name] = {{"size", {drawing.Width(), drawing.Height()}}, {"border", drawing.Border()}};
        inputs.insert(drawing.Files().begin(), drawing.Files().end());
    }

    fs::create_directories(output_folder);
    RemoveEarlierBake(atlas, output_folder);
    for (const double density : atlas.densities) {
        index["variants"].push_back(BakeVariant(atlas, drawings, density, output_folder));
    }
    WriteFile(IndexFile(atlas, output_folder), index.dump() + '\n');
    return inputs;
}

}  // namespace baker
