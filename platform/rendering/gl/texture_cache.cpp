#include "platform/rendering/gl/texture_cache.h"

#include <stdexcept>

#include "platform/base/console.h"

namespace platform::gl {
namespace {

/// Atlas pages are padded for no more than this.
constexpr GLint kMipLevels = 2;

/// The reduced levels are made here rather than by the GL: a software driver compiles its mipmap pass on first use,
/// which took a frame 150 ms, and this runs on the decoding thread.
std::optional<std::vector<Bitmap>> ReadLevels(const Texture& texture) {
    std::optional<Bitmap> pixels = texture.ReadPixels();
    if (!pixels) return std::nullopt;
    std::vector<Bitmap> levels;
    levels.push_back(std::move(*pixels));
    try {
        while (texture.Options().mipmaps && std::ssize(levels) <= kMipLevels) levels.push_back(levels.back().Halved());
    } catch (const std::runtime_error&) {
        levels.resize(1);  // Then it is drawn without mipmaps.
    }
    return levels;
}

/// Returns how many levels there are.
GLint Upload(std::optional<std::vector<Bitmap>> levels) {
    if (!levels) {
        console::Error("A picture is damaged and will not be drawn");
        levels.emplace(1, Bitmap(PixelSize{1, 1}));
    }
    for (GLint level = 0; level < std::ssize(*levels); ++level) {
        const Bitmap& pixels = (*levels)[level];
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, pixels.Width(), pixels.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.Pixels().data());
    }
    return static_cast<GLint>(levels->size());
}

void Upload(const Texture::Patch& patch) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.pixels.Width(), patch.pixels.Height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, patch.pixels.Pixels().data());
}

}  // namespace

TextureName CreateTexture(TextureWrap wrap) {
    TextureName name(Generate(glGenTextures));
    glBindTexture(GL_TEXTURE_2D, name);
    const GLint mode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kMipLevels);
    return name;
}

void TextureCache::Preload(const TexturePtr& texture) {
    if (texture) EntryOf(texture);
}

TextureCache::Entry& TextureCache::EntryOf(const TexturePtr& texture) {
    const auto [place, isNew] = entries_.try_emplace(texture);
    if (isNew) {
        // A future keeps its task, so a strong reference in there would keep a texture that is never drawn.
        place->second.levels = std::async(std::launch::async, [weak = place->first]() -> Levels {
            const TexturePtr alive = weak.lock();
            return alive ? ReadLevels(*alive) : std::nullopt;
        });
    }
    return place->second;
}

void TextureCache::Bind(const TexturePtr& texture, bool withMipmaps) {
    Entry& entry = EntryOf(texture);
    if (entry.levels.valid()) {
        entry.name = CreateTexture(texture->Options().wrap);
        entry.levelCount = Upload(entry.levels.get());
    }
    glBindTexture(GL_TEXTURE_2D, entry.name);

    // Patches reach the full size only: blank pages, which take them, have no mipmaps.
    for (const Texture::Patch& patch : texture->Patches().subspan(entry.patchCount)) Upload(patch);
    entry.patchCount = texture->Patches().size();

    const bool reduced = withMipmaps && entry.levelCount > 1;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, reduced ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void TextureCache::Sweep() {
    std::erase_if(entries_, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace platform::gl
