/*
 * Hands out sprites that share the pages of one density variant, and moves the living ones when
 * the density changes. The constructor reads the sprites first, then a frame of each for every
 * variant, and last picks a variant. Entries and pages hold only weak pointers, so the sprites in
 * use keep their pages alive. `Place` is the one step that ties a sprite to a page, both for a new
 * sprite and after a change of density.
 */
#include "platform/rendering/sprite_atlas.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace platform {
namespace {

/// Sprites seldom sit exactly on the pixel grid, where a texture of just the screen's density would blur.
constexpr float kOversampling = 1.1F;

/// A JPEG is a backdrop: soft, and so large that the next density costs much memory and time.
constexpr float kBackdropOversampling = 0.9F;

}  // namespace

SpriteAtlas::SpriteAtlas(std::string path, const Json& description, std::shared_ptr<const AssetSource> files,
                         float pixelDensity)
    : path_(std::move(path)), files_(std::move(files)) {
    for (const auto& [name, sprite] : description.at("sprites").items()) {
        const auto [width, height] = sprite.at("size").get<std::array<float, 2>>();
        const auto [left, bottom, right, top] = sprite.value("border", std::array<float, 4>{});
        entries_[name] = {.size = {width, height}, .border = {left, bottom, right, top}};
    }
    // The entries must be complete by now, since each variant adds one frame to every entry.
    for (const Json& variant : description.at("variants")) ReadVariant(variant);
    if (variants_.empty()) throw std::runtime_error("the atlas has no variants");
    SetPixelDensity(pixelDensity);
}

void SpriteAtlas::ReadVariant(const Json& description) {
    Variant& variant = variants_.emplace_back();
    variant.density = description.at("density").get<float>();

    const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
    for (const Json& page : description.at("pages")) variant.pages.push_back({folder / page.get<std::string>()});

    // Frames are appended in the order of the variants, so one index serves both `variants_` and
    // `frames`. A sprite without a frame here throws, which keeps the two in step.
    for (auto& [name, entry] : entries_) {
        const Json& frame = description.at("frames").at(name);
        const auto page = frame.at("page").get<std::size_t>();
        if (page >= variant.pages.size()) throw std::runtime_error("no such page for the sprite " + name);
        const auto [x, y, width, height] = frame.at("rect").get<std::array<float, 4>>();
        entry.frames.push_back({page, {x, y, width, height}});
    }
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const auto& [name, entry] : entries_) names.push_back(name);
    return names;
}

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
    const auto found = entries_.find(name);
    if (found == entries_.end()) return nullptr;

    const Entry& entry = found->second;
    if (SpritePtr alive = entry.sprite.lock()) return alive;

    // Made non-const, though callers get a const pointer, so that `SetPixelDensity` can later
    // change the same object in place.
    auto sprite = std::make_shared<Sprite>(Sprite{.name = found->first, .size = entry.size, .border = entry.border});
    Place(*sprite, entry);
    entry.sprite = sprite;
    return sprite;
}

void SpriteAtlas::SetPixelDensity(float density) {
    const auto isSharp = [density](const Variant& variant) {
        // The first page decides for the whole variant.
        const bool isBackdrop = !variant.pages.empty() && variant.pages.front().file.ends_with(".jpg");
        return variant.density >= density * (isBackdrop ? kBackdropOversampling : kOversampling);
    };
    // The search stops before the last variant, so the densest is the fallback when none is sharp
    // enough. With densities 0.5, 1 and 2, a screen density of 1 asks for 1.1 and gets 2, while a
    // backdrop asks for 0.9 and gets 1. It needs at least one variant, which the constructor
    // checks.
    currentVariant_ = std::find_if(variants_.begin(), variants_.end() - 1, isSharp) - variants_.begin();

    for (const auto& [name, entry] : entries_) {
        if (const auto sprite = entry.sprite.lock()) Place(*sprite, entry);
    }
}

TexturePtr SpriteAtlas::LoadPage(const Page& page) const {
    if (TexturePtr alive = page.texture.lock()) return alive;

    // A file that cannot be read becomes empty bytes, so both failures end in the one error below.
    TexturePtr texture = Texture::FromEncoded(files_->ReadFile(page.file).value_or(""));
    if (!texture) throw std::runtime_error(page.file + ": the atlas page is missing or no picture");
    page.texture = texture;
    return texture;
}

void SpriteAtlas::Place(Sprite& sprite, const Entry& entry) const {
    const auto& [page, pixels] = entry.frames[currentVariant_];
    sprite.texture = LoadPage(variants_[currentVariant_].pages[page]);

    const Vec2 pageSize(sprite.texture->Size().width, sprite.texture->Size().height);
    // Turns a rectangle measured from the top left into one from the bottom left. On a page 256
    // high, y 10 and height 20 give a bottom edge at 226 and a top edge at 246.
    const Vec2 bottomLeft(pixels.x, pageSize.y - pixels.y - pixels.height);
    sprite.uv = Rect::FromMinMax(bottomLeft / pageSize, (bottomLeft + pixels.Size()) / pageSize);
}

}  // namespace platform
