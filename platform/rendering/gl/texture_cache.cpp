#include "platform/rendering/gl/texture_cache.h"

#include "platform/base/console.h"

namespace platform::gl {
namespace {

/// Atlas pages are padded for no more than this.
constexpr GLint kMipLevels = 2;

void Upload(std::optional<Bitmap> pixels) {
    if (!pixels) {
        console::Error("A picture is damaged and will not be drawn");
        pixels.emplace(PixelSize{1, 1});
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels->Width(), pixels->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels->Pixels().data());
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
        place->second.pixels = std::async(std::launch::async, [weak = place->first]() -> std::optional<Bitmap> {
            const TexturePtr alive = weak.lock();
            return alive ? alive->ReadPixels() : std::nullopt;
        });
    }
    return place->second;
}

void TextureCache::Bind(const TexturePtr& texture, bool withMipmaps) {
    Entry& entry = EntryOf(texture);
    if (entry.pixels.valid()) {
        entry.name = CreateTexture(texture->Options().wrap);
        Upload(entry.pixels.get());
    }
    glBindTexture(GL_TEXTURE_2D, entry.name);

    for (const Texture::Patch& patch : texture->Patches().subspan(entry.patchCount)) Upload(patch);
    entry.patchCount = texture->Patches().size();

    if (withMipmaps && !std::exchange(entry.hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, withMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void TextureCache::Sweep() {
    std::erase_if(entries_, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace platform::gl
